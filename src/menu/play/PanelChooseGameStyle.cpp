/*
 * Runs the game-style chooser from opening to closing. show resets it to the style view; a rating
 * or tournament choice hides it and goes to the stored callback, while a duel choice switches to
 * the list view and announces the search to the server. The server's answers then come in through
 * playersInFindCome, recieveInvite and declineInvite, and the player's actions go out through
 * emit. Outgoing messages use the socket stored by show, so show has to run first. create builds
 * the whole widget tree once and leaves it hidden.
 */
#include "menu/play/PanelChooseGameStyle.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/files/MyDebug.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text_case.h"

namespace {

// One record of the server's list, read out completely so that sorting and row building no longer
// touch the JSON.
struct Seeker {
  std::string name;
  int mmr;
  int percent;
};

// Descending by name, by the collation rules of the current language (code points when ICU has none).
void sortByNameDescending(std::vector<Seeker>& seekers) {
  // ICU calls do nothing when they are given a status that already holds a failure, so each status
  // starts at U_ZERO_ERROR.
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(
      icu::Collator::createInstance(icu::Locale(engine::currentLanguage().c_str()), status));
  if (U_FAILURE(status) || !collator) {
    // std::string compares bytes as unsigned values, which for UTF-8 gives the code point order.
    std::stable_sort(seekers.begin(), seekers.end(), [](const Seeker& a, const Seeker& b) { return a.name > b.name; });
    return;
  }
  // The arguments are swapped to get the descending order: for a = "Boris" and b = "Anna", "Anna"
  // compares less than "Boris", so Boris goes first. The sort is stable, so players whose names
  // compare equal keep the server's order.
  std::stable_sort(seekers.begin(), seekers.end(), [&](const Seeker& a, const Seeker& b) {
    UErrorCode s = U_ZERO_ERROR;
    return collator->compareUTF8(b.name, a.name, s) == UCOL_LESS;
  });
}

}  // namespace

// Every opening starts from the style view, whatever view or waiting overlay was left by the
// previous one. A null sprites is accepted here and leaves the rank badge as it was, but
// playersInFindCome cannot build rows without it.
void PanelChooseGameStyle::show(std::function<void(int)> callbackTostartRating, SPRITES* sprites) {
  _SPRITES = sprites;
  if (sprites) _rang->setRang(*sprites, MyParametrs::mmr);
  // Taken anew at each opening; a later change of MyParametrs::socket does not reach this panel
  // until the next show.
  _socket = MyParametrs::socket;
  _callbackTostartRating = std::move(callbackTostartRating);
  _panelChooseGameStyle->setActive(true);
  _panelFindPlayer->setActive(false);
  _waitAnswerPanel->setActive(false);
  gameObject().setActive(true);

  // The tournament progress: nothing, or [{number: played}, {number: allowed}].
  const json::Value& progress = MyParametrs::tournamentGameShouldPlay;
  // Stays false for an empty or unreadable progress, which hides the tournament card.
  bool canPlay = false;
  _numberOfTournamentGames->setText("");
  if (progress.isArray() && progress.size() > 0) {
    try {
      // Both numbers are read before the flag or the text changes, so an exception from a bad
      // record leaves the card hidden and its counter empty. With 2 played of 5 allowed the
      // counter reads "2/5" and the card is shown; with 5 of 5 the card is hidden.
      const int played = progress.elements().at(0).field("number").toInt();
      const int allowed = progress.elements().at(1).field("number").toInt();
      canPlay = played < allowed;
      _numberOfTournamentGames->setText(std::to_string(played) + "/" + std::to_string(allowed));
    } catch (const std::exception& e) {
      MyDebug::Log(std::string("tournamentGameShouldPlay is not valid: ") + e.what());
    }
  }
  _buttonTournament->gameObject().setActive(canPlay);
}

// A duel keeps the chooser open and swaps its view; the other two styles close it before the
// callback runs, so the callback finds it already hidden. Any other value is ignored.
void PanelChooseGameStyle::OnChooseGameStyle(int style) {
  if (style == styleDuel) {
    _panelFindPlayer->setActive(true);
    _panelChooseGameStyle->setActive(false);
    // The request data comes from the function given to create; without one an empty object is
    // sent.
    emit("enterfindPlayerToDuel", _menuController ? _menuController(styleDuel) : json::Value::object());
    _wait->setActive(true);
    // Rows of an earlier search are removed at once, so the player sees the waiting sign and
    // cannot tap an outdated entry before the new list arrives.
    clearRows();
  } else if (style == styleRating || style == styleTournament) {
    gameObject().setActive(false);
    if (_callbackTostartRating) _callbackTostartRating(style);
  }
}

// Each call replaces the whole list; nothing is merged with the rows already shown.
void PanelChooseGameStyle::playersInFindCome(const json::Value& list) {
  _wait->setActive(false);
  clearRows();
  // Every record is read before any row is made, so a malformed list leaves the list empty.
  std::vector<Seeker> seekers;
  for (const json::Value& record : list.elements()) {
    // A record without a name could be neither shown nor invited, so it is passed over and the
    // rest of the list is still used.
    if (!record.has("name")) continue;
    seekers.push_back({record.field("name").text(), record.field("mmr").toInt(), record.field("percent").toInt()});
  }
  sortByNameDescending(seekers);
  for (const Seeker& seeker : seekers) {
    // The server's list may include this player, who must not be offered as an opponent.
    if (seeker.name == MyParametrs::nick) continue;
    // Checked only when a row is really needed, so an empty list, or one with just this player,
    // does not throw.
    if (!_SPRITES) throw std::logic_error("the duel list has no sprite registry");
    _linePrefab->instantiate(_contentOfScroll.get()).init(seeker.mmr, seeker.name, seeker.percent, *this, *_SPRITES);
  }
}

void PanelChooseGameStyle::sendInviteToPlayer(const std::string& name) {
  // An invitation that is still being asked about blocks sending one. Together with the opposite
  // check in recieveInvite this keeps the player from waiting for an answer and being asked for
  // one at the same time.
  if (_acceptPanel->gameObject().activeSelf()) return;
  // The overlay stays until declineInvite or the next show takes it down.
  _waitAnswerPanel->setActive(true);
  emit("sendInviteToPlayer", json::Value::object().add("name", name));
}

void PanelChooseGameStyle::recieveInvite(const std::string& name) {
  // While the player waits for an answer to their own invitation, an incoming one is ignored: no
  // sound, no question and no message to the server.
  if (_waitAnswerPanel->activeSelf()) return;
  if (_audioSource) _audioSource->play();
  engine::Device::of(engine()).vibrate();
  // The answer comes after this call has returned, so both callbacks hold their own copy of name
  // instead of the reference parameter.
  _acceptPanel->show(
      txt::player() + name + txt::inviteTOduel(),
      [this, name] { emit("acceptInvite", json::Value::object().add("name", name)); },
      [this, name] { emit("declineInvite", json::Value::object().add("name", name)); });
}

// The invited player's refusal only removes the overlay; the list below it is kept, so another
// player can be invited straight away.
void PanelChooseGameStyle::declineInvite() { _waitAnswerPanel->setActive(false); }

// The style view's exit button passes false and the duel list's passes true.
void PanelChooseGameStyle::OnButtonExitClick(bool isExitFronFindPlayer) {
  _wait->setActive(false);
  if (isExitFronFindPlayer) emit("exitfindPlayerToDuel");
  gameObject().setActive(false);
}

// Covers the ways of closing that do not go through an exit button, such as choosing a rating
// game. The check keeps it silent before the first show, when no socket has been set.
void PanelChooseGameStyle::onDisable() {
  if (_socket) emit("exitfindPlayerToDuel");
}

void PanelChooseGameStyle::clearRows() {
  // Destroyed immediately because playersInFindCome adds the new rows in the same call, and the
  // old ones must not share the content with them.
  for (engine::GameObject* child : _contentOfScroll->children()) engine().destroyImmediate(*child);
}

// With the socket gone the event is logged and dropped; it is not queued for a later connection.
void PanelChooseGameStyle::emit(const std::string& ev) {
  if (SocketIOComponent* socket = _socket.get()) socket->Emit(ev);
  else MyDebug::Log(ev + ": no server link, not sent");
}

void PanelChooseGameStyle::emit(const std::string& ev, const json::Value& data) {
  if (SocketIOComponent* socket = _socket.get()) socket->Emit(ev, data);
  else MyDebug::Log(ev + ": no server link, not sent");
}

PanelChooseGameStyle& PanelChooseGameStyle::create(engine::GameObject& parent, AcceptMenuPanel& accept,
                                                   std::function<json::Value(int)> makeDataForStartGame) {
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild("PanelChooseGameStyle");
  engine::RectTransform::of(root).stretch();
  ui::image(root, theme::backdrop);
  auto& panel = root.addComponent<PanelChooseGameStyle>();
  panel._acceptPanel = accept;
  panel._menuController = std::move(makeDataForStartGame);
  panel._audioSource = root.addComponent<engine::AudioSource>();
  panel._audioSource->setClip("Sounds/door_knock");

  // The box keeps clear of the menu's top bar (130) and tab bar (150), which the backdrop dims, and
  // takes the height between them, so that it fits wide screens too (a shorter canvas).
  engine::GameObject& box = ui::panel(root, "Box", {.size = {1700, 0}}, theme::modal);
  {
    // Anchored to the full height, the box loses below + above and is then moved by half their
    // difference: (150 - 130) / 2 = 10 units up, as the gap cancels out.
    constexpr float below = 150 + theme::gap, above = 130 + theme::gap;
    engine::RectTransform& rect = engine::RectTransform::of(box);
    rect.anchorMin = {0.5f, 0};
    rect.anchorMax = {0.5f, 1};
    rect.sizeDelta = {1700, -(below + above)};
    rect.setAnchoredPosition({0, (below - above) / 2});
  }
  const ui::TextSpec label{.fontSize = theme::font::button, .color = theme::text};
  // Lets translations of any length shrink on one line, down to the caption size. It returns the
  // button so that a call can be chained to it.
  auto fitLabel = [](engine::Button& button) -> engine::Button& {
    if (auto* text = button.gameObject().getComponentInChildren<engine::Text>(true)) {
      text->bestFit = true;
      text->minFontSize = theme::font::caption;
      text->wrap = false;
    }
    return button;
  };
  auto heading = [](engine::GameObject& parent, const std::string& key) {
    engine::Text& t =
        ui::text(parent, "Title", {.anchor = {0.5f, 1}, .position = {0, -20}, .size = {1200, 90}, .pivot = {0.5f, 1}},
                 {.fontSize = theme::font::heading, .color = theme::text, .wrap = false});
    t.bestFit = true;
    t.minFontSize = theme::font::title;
    t.setText(Texts::get("Menu_Code", key));
  };

  // The style view: three cards and the player's rank, left of the title.
  engine::GameObject& styles = box.addChild("Styles");
  engine::RectTransform::of(styles).stretch();
  panel._panelChooseGameStyle = styles;
  heading(styles, "StyleTitle");
  Rang& rang = Rang::create(styles);
  engine::RectTransform::of(rang.gameObject())
      .place({.anchor = {0, 1}, .position = {110, -10}, .size = {160, 200}, .pivot = {0, 1}});
  // Scaled from its left edge the badge is 160 * 0.55 = 88 wide, from x 110 to 198. The 1200 wide
  // title centred in the 1700 wide box starts at 250, so they do not touch.
  rang.gameObject().transform().setLocalScale({0.55f, 0.55f, 1});
  panel._rang = rang;
  // title and about are text keys; style is the value passed to OnChooseGameStyle.
  struct Card {
    const char* name;
    const char* title;
    const char* about;
    int style;
    engine::Color color;
  };
  const Card cards[] = {{"Duel", "StyleDuel", "StyleDuelAbout", styleDuel, theme::cancel},
                        {"Rating", "StyleRating", "StyleRatingAbout", styleRating, theme::confirm},
                        {"Tournament", "StyleTournament", "StyleTournamentAbout", styleTournament, theme::accent}};
  // The cards fill the height between the title and the exit button; their texts keep the padding.
  constexpr float cardWidth = 460;
  for (int i = 0; i < 3; ++i) {
    const Card& card = cards[i];
    engine::Button& button = ui::button(styles, card.name, "", {}, {.color = card.color});
    {
      engine::RectTransform& rect = engine::RectTransform::of(button.gameObject());
      rect.anchorMin = {0.5f, 0};
      rect.anchorMax = {0.5f, 1};
      // 125 units are kept free above for the title and 135 below for the exit button, so the
      // centre moves up by (135 - 125) / 2 = 5.
      rect.sizeDelta = {cardWidth, -(125 + 135)};
      // The centres lie at -520, 0 and 520; with a width of 460 that leaves 60 between cards.
      rect.setAnchoredPosition({-520.0f + 520.0f * static_cast<float>(i), (135 - 125) / 2.0f});
    }
    // Copied because cards is gone when the click comes; panel refers to the component itself,
    // which outlives this function.
    const int style = card.style;
    button.onClick.connect(panel, [&panel, style] { panel.OnChooseGameStyle(style); });
    engine::Text& title = ui::text(
        button.gameObject(), "Name",
        {.anchor = {0.5f, 1}, .position = {0, -20}, .size = {cardWidth - 2 * theme::padding, 90}, .pivot = {0.5f, 1}},
        {.fontSize = theme::font::heading, .color = theme::text});
    title.bestFit = true;
    title.minFontSize = theme::font::button;
    title.setText(Texts::get("Menu_Code", card.title));
    engine::Text& about = ui::text(
        button.gameObject(), "About",
        {.anchor = {0.5f, 0}, .position = {0, 20}, .size = {cardWidth - 2 * theme::padding, 160}, .pivot = {0.5f, 0}},
        {.fontSize = theme::font::body, .color = theme::text});
    about.bestFit = true;
    about.minFontSize = theme::font::caption;
    about.setText(Texts::get("Menu_Code", card.about));
    // Only this card is remembered, since show hides it and rewrites its counter according to the
    // tournament progress.
    if (card.style == styleTournament) {
      panel._buttonTournament = button;
      panel._numberOfTournamentGames =
          ui::text(button.gameObject(), "Games",
                   {.anchor = {0.5f, 1}, .position = {0, -118}, .size = {400, 66}, .pivot = {0.5f, 1}},
                   {.fontSize = theme::font::title, .color = theme::text});
    }
  }
  ui::button(styles, "Exit", Texts::get("Menu_Code", "Exit"),
             {.anchor = {0.5f, 0}, .position = {0, 20}, .size = {400, theme::buttonHeight}, .pivot = {0.5f, 0}},
             {.color = theme::cancel, .label = label})
      .onClick.connect(panel, [&panel] { panel.OnButtonExitClick(false); });
  fitLabel(*styles.findChild("Exit")->getComponent<engine::Button>());

  // The duel list view.
  engine::GameObject& find = box.addChild("FindPlayer");
  engine::RectTransform::of(find).stretch();
  panel._panelFindPlayer = find;
  heading(find, "DuelTitle");
  engine::GameObject& list = find.addChild("List");
  engine::RectTransform::of(list).stretch(60, 60, 140, 130);
  engine::ScrollRect& scroll = engine::ScrollRect::create(list);
  scroll.wholeRows = true;
  // The shade is the viewport's, so it ends where the rows end.
  scroll.viewport->gameObject().getComponent<engine::Image>()->color = theme::faded(theme::black, 0.3f);
  // Rows go into the scroll's content object, and clearRows destroys all its children, so nothing
  // permanent may be placed there.
  panel._contentOfScroll = scroll.content->gameObject();
  engine::GameObject& wait = find.addChild("Wait");
  engine::RectTransform::of(wait).place({.size = {1200, 260}});
  engine::GameObject& spinner = wait.addChild("Spinner");
  engine::RectTransform::of(spinner).place({.anchor = {0.5f, 1}, .size = {130, 130}, .pivot = {0.5f, 1}});
  ui::image(spinner, engine::Color::white()).setSprite("UI/icon_wait");
  engine::Text& waitText = ui::text(wait, "Text", {.anchor = {0.5f, 0}, .size = {1200, 100}, .pivot = {0.5f, 0}},
                                    {.fontSize = theme::font::title, .color = theme::mutedText});
  waitText.bestFit = true;
  waitText.minFontSize = theme::font::body;
  waitText.setText(Texts::get("Menu_Code", "DuelEmpty"));
  panel._wait = wait;

  // Waiting for the invited player's answer: over the list, below the exit button.
  engine::GameObject& answer = ui::panel(find, "WaitAnswer", {}, theme::faded(theme::screenBackground, 0.92f));
  engine::RectTransform::of(answer).stretch();
  engine::GameObject& answerSpinner = answer.addChild("Spinner");
  engine::RectTransform::of(answerSpinner).place({.position = {0, 90}, .size = {160, 160}});
  ui::image(answerSpinner, engine::Color::white()).setSprite("UI/icon_wait");
  engine::Text& answerText = ui::text(answer, "Text", {.position = {0, -80}, .size = {1400, 140}},
                                      {.fontSize = theme::font::title, .color = theme::text});
  answerText.bestFit = true;
  answerText.minFontSize = theme::font::body;
  answerText.setText(Texts::get("Menu_Code", "DuelWait"));
  answer.setActive(false);
  panel._waitAnswerPanel = answer;

  // Made after the waiting overlay so that it stays on top of it and the player can still leave
  // while waiting for an answer.
  fitLabel(
      ui::button(find, "Exit", Texts::get("Menu_Code", "Exit"),
                 {.anchor = {0.5f, 0}, .position = {0, 20}, .size = {400, theme::buttonHeight}, .pivot = {0.5f, 0}},
                 {.color = theme::cancel, .label = label}))
      .onClick.connect(panel, [&panel] { panel.OnButtonExitClick(true); });
  find.setActive(false);
  root.setActive(false);
  return panel;
}
