/*
 * Shows the match result in two steps and takes the new profile values into MyParametrs. init
 * stores the result, shows the first panel with the chat and starts the timed part; Next calls
 * openSecondPanel, which applies the update kept in _updatePlayer and hands the figures to
 * panel2EndGame::show; Exit then loads the menu. create builds everything hidden and leaves
 * _gameController null, so that pointer must be set, and init must have run, before the second
 * panel opens.
 */
#include "match/end/EndGame.h"
#include "match/widgets/PanelKit.h"

#include "core/files/FileReader.h"
#include "core/files/MyDebug.h"
#include "core/link/SocketIOComponent.h"
#include "core/screens/Need.h"
#include "core/state/MyParametrs.h"
#include "core/state/Player.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/task.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/end/ChatAfterEnd.h"
#include "match/end/panel2EndGame.h"

// The local player wins with teamWin 1 on the mafia side or teamWin 2 on the other side. The text
// names the winning team and is the same for both sides, while colour and emblem follow _isIWin:
// teamWin 2 gives the mirnieWin text to everyone, in _colorWin for a non-mafia player and in
// _colorLoose for a mafia player.
void EndGame::init(int teamWin, json::Value updatePlayer, SPRITES* sprites, std::function<void()> callbackAfterAnim) {
  _callbackAfterAnim = std::move(callbackAfterAnim);
  _updatePlayer = std::move(updatePlayer);
  _SPRITES = sprites;
  _isIWin = false;
  const bool mafia = panelkit::localIsMafia();
  if ((teamWin == 1 && mafia) || (teamWin == 2 && !mafia)) _isIWin = true;
  _text->color = _isIWin ? _colorWin : _colorLoose;
  _text->setText(teamWin == 1 ? txt::mafiaWin() : txt::mirnieWin());
  _emblem->setSprite(_isIWin ? "UI/emblem_win" : "UI/emblem_lose");
  gameObject().setActive(true);
  _panel1->setActive(true);
  _panelChat->gameObject().setActive(true);
  _panel2EndGame->gameObject().setActive(false);
  // The waits add up: the callback runs 4 s after init and the winner's sound starts at 4 + 3 = 7
  // s; a loser gets no sound here. The callback is tested first because calling an empty
  // std::function throws.
  startTask([this]() -> engine::Task {
    co_await engine::waitSeconds(4);
    if (_callbackAfterAnim) _callbackAfterAnim();
    co_await engine::waitSeconds(3);
    if (_isIWin) {
      _audioAmbient->setClip(_clipWin);
      _audioAmbient->setVolume(1);
      _audioAmbient->play();
    }
  });
}

void EndGame::openSecondPanel() {
  const json::Value& u = _updatePlayer;
  // Keeps leaveRoom and the friend's count from being repeated: the profile values are plain
  // overwrites, but the friend's result is an increment, and a second pass would count the same
  // match twice. With no socket the exception leaves before anything is changed, so a later press
  // starts from the beginning.
  if (!_isProfileUpdated) {
    if (!MyParametrs::socket) throw std::logic_error("EndGame: no server link");
    MyParametrs::socket->Emit("leaveRoom");
    MyDebug::MyLog("updatePlayer " + u.write(), MyDebug::shownLayer);
    MyParametrs::mafiaWin = u.field("mafiaWin").toInt();
    MyParametrs::mafiaLoose = u.field("mafiaLoose").toInt();
    MyParametrs::mirnieWin = u.field("mirnieWin").toInt();
    MyParametrs::mirnieLoose = u.field("mirnieLoose").toInt();
    MyParametrs::howManyEducationGameShouldBe = u.field("isFirstGameEnd").toInt();
    // Written to storage as well as to MyParametrs, so the two copies of the count stay equal.
    FileReader::WriteString("isFirstGameEnd", std::to_string(MyParametrs::howManyEducationGameShouldBe));
    if (MyParametrs::howManyEducationGameShouldBe == 3) {
      MyParametrs::isMakeAllTutorials = true;
      FileReader::WriteString("isMakeAllTutorials", "ready");
    }
    // This part is optional: a payload without "updateFriend" leaves the friend list as it is.
    if (u.has("updateFriend")) {
      const json::Value& friendUpdate = u.field("updateFriend");
      const std::string& friendNick = friendUpdate.field("friendNick").text();
      const bool isIWin = friendUpdate.field("isIWin").boolean();
      // Adds 1 to the friend's result in the local list. An old "wins" of 4 becomes 5, and a value
      // that is not a number counts as 0 and becomes 1. The loop does not stop at a match, so each
      // record with that nick is raised.
      if (MyParametrs::friends.isArray())
        for (std::size_t i = 0; i < MyParametrs::friends.size(); ++i) {
          json::Value& record = MyParametrs::friends.at(i);
          // The order of the tests matters: the nick is looked up only in an object, and compared
          // only once it is known to be text.
          if (!record.isObject() || !record.field("nick").isText() || record.field("nick").text() != friendNick)
            continue;
          // The key follows the flag inside the friend update, not the member _isIWin.
          const char* key = isIWin ? "wins" : "loose";
          const json::Value& old = record.field(key);
          record.set(key, (old.isNumber() ? old.toInt() : 0) + 1);
          MyDebug::MyLog("friend update " + record.write(), MyDebug::shownLayer);
        }
    }
    // Raised last, once the steps above have gone through.
    _isProfileUpdated = true;
  }
  _panel1->setActive(false);
  _panelChat->gameObject().setActive(false);
  _panel2EndGame->show(_isIWin, u.field("plusmmr").toInt(), u.field("mmr").toInt(), u.field("plusmoney").toInt(),
                       u.field("money").toInt(), u.field("boxes").toInt(), _SPRITES,
                       need(_gameController, "GameController"));
}

// The chat may already be visible beside the first panel; what changes is that the panel goes away
// and Back appears, the only way to return to it from here.
void EndGame::onButtonChatClick() {
  _panel1->setActive(false);
  _panelChat->gameObject().setActive(true);
  if (engine::GameObject* back = _chatBack.get()) back->setActive(true);
}

// The chat alone on the screen has its way back to the first panel and its Continue.
void EndGame::onButtonChatBackClick() {
  // The chat itself stays on, since it shares the screen with the first panel; only its Back is
  // hidden.
  _panel1->setActive(true);
  if (engine::GameObject* back = _chatBack.get()) back->setActive(false);
}

void EndGame::onButtonExit() {
  // The match parameters are reset before the menu scene is requested.
  MyParametrs::resetGameParams();
  engine().loadScene("Menu");
}

// Does not ask whether the chat is visible, so a message that comes while it is hidden is still
// added to its lines.
void EndGame::newMeesageCome(const std::string& nick, const std::string& message, const std::string& colorNick) {
  need(_panelChat, "ChatAfterEnd").newMessage(nick, message, colorNick);
}

bool EndGame::isShown() const { return gameObject().activeSelf(); }

EndGame& EndGame::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild("EndGame");
  engine::RectTransform::of(root).stretch();
  ui::image(root, theme::backdrop);
  auto& end = root.addComponent<EndGame>();
  const ui::TextSpec label{.fontSize = theme::font::button, .color = theme::text};
  // The end panels stand on the bottom margin, their tops clear of the match's roster and log buttons.
  engine::GameObject& panel1 = ui::panel(
      root, "Panel1", {.anchor = {0, 0}, .position = {60, 30}, .size = {980, 900}, .pivot = {0, 0}}, theme::panel);
  end._panel1 = &panel1;
  end._emblem =
      ui::panel(panel1, "Emblem", {.anchor = {0.5f, 1}, .position = {0, -50}, .size = {340, 340}, .pivot = {0.5f, 1}},
                engine::Color::white())
          .getComponent<engine::Image>();
  end._emblem->setSprite("UI/emblem_win");
  end._text = ui::text(panel1, "Text", {.anchor = {0.5f, 0.5f}, .position = {0, -60}, .size = {900, 150}},
                       {.fontSize = theme::font::heading, .color = theme::text});
  end._text->bestFit = true;
  ui::button(panel1, "Chat", Texts::get("Game_Code", "EndGame_Chat"),
             {.anchor = {0.5f, 0}, .position = {-250, 70}, .size = {420, theme::buttonHeight}, .pivot = {0.5f, 0}},
             {.color = theme::panelBorder, .label = label})
      .onClick.connect(end, &EndGame::onButtonChatClick);
  ui::button(panel1, "Next", Texts::get("Game_Code", "EndGame_Next"),
             {.anchor = {0.5f, 0}, .position = {250, 70}, .size = {420, theme::buttonHeight}, .pivot = {0.5f, 0}},
             {.color = theme::confirm, .label = label})
      .onClick.connect(end, &EndGame::openSecondPanel);
  end._panelChat = ChatAfterEnd::create(root);
  // Back is a child of the chat's object and so disappears with it, but its click goes to EndGame,
  // which owns the switch between chat and first panel. Exit below is placed in the second panel
  // in the same way.
  engine::Button& back =
      ui::button(end._panelChat->gameObject(), "Back", Texts::get("Game_Code", "back"),
                 {.anchor = {0, 1}, .position = {30, -20}, .size = {190, 70}, .pivot = {0, 1}},
                 {.color = theme::panelBorder, .label = {.fontSize = theme::font::body, .color = theme::text}});
  back.onClick.connect(end, &EndGame::onButtonChatBackClick);
  back.gameObject().setActive(false);
  end._chatBack = &back.gameObject();
  panel2EndGame& second = panel2EndGame::create(root);
  end._panel2EndGame = second;
  ui::button(second.gameObject(), "Exit", Texts::get("Game_Code", "EndGame_Exit"),
             {.anchor = {0.5f, 0}, .position = {0, 60}, .size = {460, theme::buttonHeight}, .pivot = {0.5f, 0}},
             {.color = theme::accent, .label = label})
      .onClick.connect(end, &EndGame::onButtonExit);
  end._audioAmbient = root.addComponent<engine::AudioSource>();
  // Stays hidden until init turns the object on; isShown reads this same flag.
  root.setActive(false);
  return end;
}
