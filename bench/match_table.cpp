// Engine update of a full table: 15 doors with marks and effects, the house with its blinking lamp
// at night, and 15 figures walking to and acting at their doors.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/sprites/SPRITES.h"
#include "core/sprites/SpritesLoader.h"
#include "core/state/MyParametrs.h"
#include "engine/backend/headless_backend.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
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
#include "support.h"

namespace {

// Times an engine step over a fully populated table. Setup runs in a fixed order: shared room
// state, then the camera, picture registry and background inside build, then decor, citizens and
// night, and last the marks and walking figures. The timed loop resets nothing, so each frame
// carries on from where the one before left the figures.
void matchTable(benchmark::State& state) {
  auto backend = std::make_unique<engine::HeadlessBackend>();
  engine::HeadlessBackend& clock = *backend;
  const bench::TempDir data("mafia-bench-match-table");
  engine::EngineConfig config;
  config.randomSeed = 1;
  config.dataDir = data.path();
  engine::Engine game(std::move(backend), config);
  MyParametrs::roomFromServer = json::Value::object().add("randomLampForAnimate", 1);
  AllCitizens citizens;
  // Both pointers are filled inside the build callback and used after it, so build has to run
  // before any of the table setup below.
  BackGround* back = nullptr;
  SPRITES* figures = nullptr;
  game.build([&] {
    game.createObject("Camera").addComponent<engine::Camera>();
    engine::GameObject& registry = game.createObject("SPRITES");
    registry.setTag("SPRITES");
    SPRITES& sprites = registry.addComponent<SPRITES>();
    // The loaders fill the registry that getModel reads later, when the figures are instantiated.
    SpritesLoader::load(sprites, game);
    RolePictures::load(sprites, SpritesLoader::picturesOf(game));
    MarkPictures::load(sprites, SpritesLoader::picturesOf(game));
    FigureBuilder::load(sprites);
    figures = &sprites;
    back = &TableBuilder::buildBackGround(game.createObject("Scene"));
  });
  back->initBackGround(json::Value::object().add("DekorBack", "1000").add("DekorDoor", "504").add("DekorLight", "700"));
  // Numbers divisible by 3 become "don", the others "mirnie": 5 and 10 of the 15.
  for (int n = 1; n <= 15; ++n)
    citizens.add(std::make_shared<Citizen>(n, IRole::createRole(n % 3 ? "mirnie" : "don"), "504"));
  back->initCitizens(citizens, nullptr);
  back->setNight(true);
  // Even k makes a "killer" and odd k a "doc", so 8 and 7 figures. Each goes from its own citizen
  // to the one five places on, wrapping at the end: k = 12 targets index 17 % 15 = 2.
  for (int k = 0; k < 15; ++k) {
    back->arAllIcons[k]->recieveAction(IRole::createRole("sherif"), 1);
    back->arAllIcons[k]->addIconOfAct(*IRole::createRole("miner"));
    const char* role = k % 2 ? "doc" : "killer";
    Model& model = *figures->getModel(role)->instantiate(nullptr).getComponent<Model>();
    model.init(IRole::createRole(role), "Model", nullptr);
    model.moveToDoor(citizens.citizens()[k], citizens.citizens()[(k + 5) % 15], nullptr, true);
  }
  for (auto _ : state) {
    clock.advanceClock(1.0 / 60.0);
    game.step();
  }
  // This list is static and outlives the function, which runs again for each repetition; clearing
  // it keeps one run's targets out of the next.
  Model::arTargetsOfNight().clear();
}
BENCHMARK(matchTable)->Unit(benchmark::kMicrosecond)->Repetitions(bench::rounds(5, 1))->ReportAggregatesOnly(true);

}  // namespace
