#pragma once
// The client with its own "Menu" and "Game" scenes on any engine, its server link offline, signed in
// through the sign-in screen; events are handed to the link as its network thread would.
#include <memory>
#include <stdexcept>
#include <string>

#include "app/scenes.h"
#include "core/link/SocketIOComponent.h"
#include "core/sprites/SPRITES.h"
#include "core/sprites/SpritesLoader.h"
#include "core/state/AppSettings.h"
#include "core/state/Main.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "engine/engine.h"
#include "engine/ui/text_case.h"
#include "json/json.h"
#include "match/flow/GameScene.h"
#include "match/flow/PanelEducation.h"
#include "match/model/AllCitizens.h"
#include "match/model/Citizen.h"
#include "match/table/BackGround.h"
#include "match/table/FigureBuilder.h"
#include "match/table/IconCitizen.h"
#include "match/table/MarkPictures.h"
#include "match/table/Model.h"
#include "match/table/TableBuilder.h"
#include "roles/IRole.h"
#include "roles/RolePictures.h"
#include "services/settings.h"
#include "services/string_tables.h"
#include "support/sample_match.h"

namespace bench {

using sample::profile;
using sample::room;

// The server's events of one whole match on that room, in order.
inline const char* const matchEvents[][2] = {
    {"nightStart", R"({"actingRole":[{"serverName":"sherif"}],"isMafiaKillUnstoppable":false})"},
    {"nightTimerTic", R"({"time":20})"},
    {"smileCome", R"({"indexOfSmile":3,"name":"Alice"})"},
    {"finishNight",
     R"({"arNightDie":[{"number":5}],"arNightDieRole":[{"role":"mirnie"}],"stepsMafia":[{"actingCitizen":"don","result":"","resultType":1}],)"
     R"("stepsMirnie":[{"actingCitizen":"sherif","result":"4 is mafia","resultType":2}],"newRoleKnow":[{"number":4,"role":"don"}],)"
     R"("allActForAllVision":[{"target":3,"role":"doc"}],"newAliveCitizens":[{"number":99,"role":"doc"}]})"},
    {"dayStart", R"({"actingRole":[],"numberActForMafia":0})"},
    {"dayTimerTic", R"({"time":20})"},
    {"finishDay",
     R"({"arDayDie":[{"number":7}],"arDayDieRole":[{"role":"vor"}],"stepsMafia":[],"targetOfGolos":7,"isExecuteRedirect":{"to":6,"from":4}})"},
    {"messageCome", R"({"name":"Alice","message":"good game","colorNick":"#3CB371"})"},
};

inline std::string gameFinish() {
  return std::string(R"({"room":)") + room +
         R"(,"enemyLogs":[{}],"resultOfEnd":2,"updatePlayer":{"mafiaWin":1,"mafiaLoose":2,"mirnieWin":3,"mirnieLoose":4,)"
         R"("isFirstGameEnd":0,"updateFriend":{"friendNick":"Alice","isIWin":true},"plusmmr":1,"mmr":6,"plusmoney":40,"money":540,"boxes":1}})";
}

// Installs settings, texts and the start-up object with an offline link; registers the scenes.
inline SocketIOComponent& installClient(engine::Engine& game) {
  json::setLogSink(engine::Log::sink());
  services::Settings settings;
  settings.set("autoConnect", "false");
  settings.set("autoReconnect", "false");
  AppSettings::set(settings);
  MyParametrs::resetAll();
  txt::resetForTests();
  engine::setCurrentLanguage("en");
  Texts::use(std::make_shared<services::FileStringTables>(game.assets().root(), "en", logging::LogSink{}));
  engine::GameObject& main = game.createObject("Main");
  main.addComponent<Main>();
  auto& link = main.addComponent<SocketIOComponent>();
  link.offline = true;
  registerScenes(game, [](engine::Engine& e) { buildGameScene(e); });
  return link;
}

// Hands "gameStart" to the menu and plays frames until the match scene has taken the room,
// tapping away the hint panel that a first match opens, as a player would. Returns the frames it
// took; throws after maxFrames.
template <class PlayFrame>
int startMatch(engine::Engine& game, SocketIOComponent& link, PlayFrame playFrame, int maxFrames = 600) {
  link.receive("gameStart", room);
  for (int frames = 1; frames <= maxFrames; ++frames) {
    playFrame();
    for (PanelEducation* hint : game.findObjectsOfType<PanelEducation>()) hint->onClick();
    if (game.activeSceneName() == "Game" && !MyParametrs::roomFromServer.isObject()) return frames;
  }
  throw std::runtime_error("the match did not start within " + std::to_string(maxFrames) + " frames (scene \"" +
                           game.activeSceneName() + "\")");
}

inline std::string resultLogin() {
  return std::string(R"({"err":0,"errorText":"","userInfo":)") + profile +
         R"(,"news1":"a","news2":"b","news3":"c","news4":"d","mainRole":"don","arCandidatesToVote":[],"oldChat":[]})";
}

// The table in the scene loaded now, as a night shows it: the house with its lights and blinking
// lamp, 15 doors with marks and act icons, and 15 role figures walking to their targets' doors.
// (The "Game" scene plugs the table in itself once its scene wiring lands.)
inline void addNightTable(engine::Engine& game, AllCitizens& citizens) {
  BackGround* back = nullptr;
  SPRITES* figures = nullptr;
  game.build([&] {
    // The scene's registry gets the table's pictures, as the match set-up gives them.
    engine::GameObject* registry = game.findWithTag("SPRITES");
    if (!registry) {
      registry = &game.createObject("SPRITES");
      registry->setTag("SPRITES");
      SpritesLoader::load(registry->addComponent<SPRITES>(), game);
    }
    SPRITES& sprites = *registry->getComponent<SPRITES>();
    RolePictures::load(sprites, SpritesLoader::picturesOf(game));
    MarkPictures::load(sprites, SpritesLoader::picturesOf(game));
    FigureBuilder::load(sprites);
    figures = &sprites;
    back = &TableBuilder::buildBackGround(game.createObject("Scene"));
  });
  back->initBackGround(json::Value::object().add("DekorBack", "3").add("DekorDoor", "504").add("DekorLight", "701"));
  for (int n = 1; n <= 15; ++n)
    citizens.add(std::make_shared<Citizen>(n, IRole::createRole(n % 3 ? "mirnie" : "don"), "504"));
  back->initCitizens(citizens, nullptr);
  back->setNight(true);
  for (int k = 0; k < 15; ++k) {
    back->arAllIcons[k]->recieveAction(IRole::createRole("sherif"), 1);
    back->arAllIcons[k]->addIconOfAct(*IRole::createRole("miner"));
    const char* role = k % 2 ? "doc" : "killer";
    Model& model = *figures->getModel(role)->instantiate(nullptr).getComponent<Model>();
    model.init(IRole::createRole(role), "Model", nullptr);
    model.moveToDoor(citizens.citizens()[k], citizens.citizens()[(k + 5) % 15], nullptr, true);
  }
}

}  // namespace bench
