/*
 * Asks the server to open one tournament box and plays the reveal of what it held. open() decides
 * between the no-box view and openBox(), which sends the request and starts the timeout in
 * waitForAnswer(). waiting_ ties these together: it is set when the request goes out and cleared
 * by a shown answer, by giveUp() or by hiding the panel. The balances do not change during the
 * reveal: their callback rests in _callback and runs from onDisable(), so every way of closing the
 * panel applies them. create() builds the views and the clip, whose paths rely on the object names
 * given there.
 */
#include "menu/tournament/BoxOpenPanel.h"

#include <stdexcept>
#include <string>

#include "core/files/MyDebug.h"
#include "core/link/SocketIOComponent.h"
#include "core/state/MyParametrs.h"
#include "core/text/NumberText.h"
#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/render/render_system.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/common/CommunityWidgets.h"

namespace {

// Five widgets of 260 with gaps of 20 take 1380, which fits the row of 1400 built in create().
constexpr int rewardWidgets = 5;
constexpr float rewardStep = 280;  // from one reward's middle to the next one's
constexpr const char* openClip = "OpenBox";

// True means only that a link existed and the event was handed to it, not that the server got it.
bool send(const std::string& ev) {
  if (SocketIOComponent* socket = MyParametrs::socket.get()) {
    socket->Emit(ev);
    return true;
  }
  MyDebug::Log("no server link: \"" + ev + "\" not sent");
  return false;
}

}  // namespace

void BoxOpenPanel::open() {
  engine::RenderSystem& render = engine::RenderSystem::of(engine());
  for (int n = firstBoxSmile; n <= lastBoxSmile; ++n) {
    // The picture list starts at the first box smile: smile 6 goes to index 0 and smile 12 to
    // index 6, the same shift that Reward::init uses to look a picture up.
    const std::size_t i = static_cast<std::size_t>(n - firstBoxSmile);
    if (i < _arImagesOfSmiles.size() && _arImagesOfSmiles[i])
      _arImagesOfSmiles[i]->setSprite(render.picture("Smiles/smile_" + std::to_string(n)));
  }
  gameObject().setActive(true);
  const bool noBox = MyParametrs::boxTournament == 0;
  _informationPanel->setActive(noBox);
  // Hidden first in both cases, so a view left from an earlier opening does not show behind the
  // no-box text; openBox() turns it on again.
  _openBoxPanel->setActive(false);
  if (!noBox) openBox();
}

void BoxOpenPanel::openBox() {
  _openBoxPanel->setActive(true);
  // The wait starts only if the request could be sent; without a link there is no answer to time
  // out, so the panel closes right away.
  waiting_ = send("openBoxTournament");
  if (waiting_) {
    startTask(waitForAnswer());
    return;
  }
  giveUp();
  if (ErrorMessage* toast = _errrorMessage.get()) toast->show(Texts::get("Menu_Code", "ServerAnswerError"));
}

engine::Task BoxOpenPanel::waitForAnswer() {
  co_await engine::waitSeconds(answerSeconds);
  // The answer was shown or the panel was hidden in the meantime, so there is nothing left to give
  // up and no toast is due.
  if (!waiting_) co_return;
  MyDebug::Log("openBoxTournamentResult did not come in " + std::to_string(static_cast<int>(answerSeconds)) + " s");
  giveUp();
  if (ErrorMessage* toast = _errrorMessage.get()) toast->show(Texts::get("Menu_Code", "ServerAnswerError"));
}

void BoxOpenPanel::giveUp() {
  waiting_ = false;
  gameObject().setActive(false);
}

// Walks the whole list before any widget is touched, so one bad reward refuses the box as a whole.
// The count of a smile is its number: 6 and 12 pass, 5 and 13 throw. Other kinds need only a
// readable type and count.
void BoxOpenPanel::checkRewards(const json::Value& reawards) {
  for (const json::Value& reward : reawards.elements()) {
    const std::string& type = reward.field("type").text();
    const double count = reward.field("count").number();
    const int smile = json::toInt(count);
    if (type == "smile" && (smile < firstBoxSmile || smile > lastBoxSmile))
      throw std::out_of_range("no picture for the reward smile " + NumberText::of(count));
  }
}

void BoxOpenPanel::takeLateResult(const json::Value& reawards, std::function<void()> callback) {
  checkRewards(reawards);
  // The older callback is dropped without being run. That loses nothing with the callbacks
  // TOURNAMENT passes, as they assign whole balances instead of adding to them, so the newer one
  // covers both boxes.
  if (gameObject().activeSelf() && _callback) {
    _callback = std::move(callback);
    return;
  }
  MyDebug::Log("openBoxTournamentResult after the box panel closed: the balances are taken at once");
  if (callback) callback();
}

// Replaces the waiting state with the reveal. If anything throws here, waiting_ is still true, so
// TOURNAMENT::rewardFromBoxFailed() or the timeout can still close the panel.
void BoxOpenPanel::openBoxResultFromServer(const json::Value& reawards, std::function<void()> callback) {
  checkRewards(reawards);
  const std::vector<json::Value>& rewards = reawards.elements();
  // Only the drawn widgets are shown again by init(), so the rest must be off or they would keep
  // the rewards of an earlier box.
  for (const auto& widget : arPossibleRewards)
    if (widget) widget->gameObject().setActive(false);
  if (_animation) _animation->play(openClip);
  if (_audio) _audio->play();
  // A box holding more rewards than there are widgets shows as many as fit.
  const int shown = static_cast<int>(std::min(rewards.size(), arPossibleRewards.size()));
  if (shown < static_cast<int>(rewards.size()))
    MyDebug::Log("box with " + std::to_string(rewards.size()) + " rewards: " + std::to_string(shown) + " shown");
  const std::vector<engine::Handle<Reward>> chosen = getRandomElementsFromArray(arPossibleRewards, shown);
  // The shown rewards stand side by side in the middle of the row, in the order they came.
  for (int k = 0; k < shown; ++k) {
    chosen[k]->init(rewards[k], _arImagesOfSmiles);
    // Centres the row whatever its length: three rewards stand at -280, 0 and 280, two at -140 and
    // 140, a single one at 0.
    engine::RectTransform::of(chosen[k]->gameObject()).setAnchoredPosition({rewardStep * (k - (shown - 1) / 2.0f), 0});
  }
  // Kept only once every reward could be shown: a box answer refused half-way changes no balance.
  _callback = std::move(callback);
  // From here a further answer counts as late and goes through takeLateResult().
  waiting_ = false;
}

// The common end of every closing. Clearing waiting_ ends the timeout quietly and sends an answer
// still on its way to takeLateResult(), which then applies its balances at once.
void BoxOpenPanel::onDisable() {
  waiting_ = false;
  for (const auto& widget : arPossibleRewards)
    if (widget) widget->gameObject().setActive(false);
  if (_buttonExit) _buttonExit->setActive(false);
  if (_callback) {
    // Taken out of the member before the call, so the callback cannot run twice even if it leads
    // back here. A moved-from std::function has no specified content, hence the explicit null.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    callback();
  }
}

// Shared by the collect, OK and close buttons; the balances follow through onDisable().
void BoxOpenPanel::onExitClick() { gameObject().setActive(false); }

BoxOpenPanel& BoxOpenPanel::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  engine::GameObject& root =
      ui::panel(parent, "BoxOpenPanel", {.anchor = {0.5f, 0.5f}, .size = {2000, 1080}}, theme::backdrop);
  engine::RectTransform::of(root).stretch();  // over the whole screen, a wide one too
  auto& panel = root.addComponent<BoxOpenPanel>();
  engine::GameObject& box = ui::panel(root, "Box", {.size = {1500, 860}}, theme::modal);

  // The opening view: its title, the chest and the row of rewards.
  engine::GameObject& opening = box.addChild("OpenBox");
  engine::RectTransform::of(opening).place({.anchor = {0.5f, 0.5f}, .size = {1500, 860}});
  panel._openBoxPanel = opening;
  engine::Text& title = ui::text(
      opening, "Title", {.anchor = {0.5f, 1}, .position = {0, -theme::padding}, .size = {1400, 80}, .pivot = {0.5f, 1}},
      {.fontSize = theme::font::title, .color = theme::accent});
  title.setText(Texts::get("Menu_Code", "boxTitle"));
  engine::GameObject& chest = opening.addChild("Chest");
  engine::RectTransform::of(chest).place(
      {.anchor = {0.5f, 1}, .position = {0, -130}, .size = {200, 200}, .pivot = {0.5f, 1}});
  ui::image(chest, engine::Color::white()).setSprite("UI/reward_box");
  engine::GameObject& row = opening.addChild("Rewards");
  engine::RectTransform::of(row).place({.anchor = {0.5f, 0.5f}, .position = {0, -90}, .size = {1400, 340}});
  for (int i = 0; i < rewardWidgets; ++i) {
    // The names Reward0 to Reward4 are part of the clip paths below and must change together with
    // them.
    Reward& reward = Reward::create(row, "Reward" + std::to_string(i));
    engine::RectTransform::of(reward.gameObject()).place({.size = {rewardStep - 20, 320}});
    panel.arPossibleRewards.emplace_back(reward);
  }
  // The seven box smiles, kept as hidden pictures that the smile rewards copy.
  engine::GameObject& smiles = opening.addChild("Smiles");
  smiles.setActive(false);
  // The order matters: the position in this list is the smile number less 6. The pictures
  // themselves are set in open().
  for (int n = firstBoxSmile; n <= lastBoxSmile; ++n)
    panel._arImagesOfSmiles.emplace_back(
        ui::image(smiles.addChild("Smile" + std::to_string(n)), engine::Color::white()));
  opening.setActive(false);

  engine::Button& exit = ui::button(
      box, "Exit", Texts::get("Menu_Code", "boxTake"),
      {.anchor = {0.5f, 0}, .position = {0, theme::padding}, .size = {420, theme::buttonHeight}, .pivot = {0.5f, 0}},
      {.color = theme::confirm, .label = {.fontSize = theme::font::button, .color = theme::text}});
  exit.onClick.connect(panel, &BoxOpenPanel::onExitClick);
  panel._buttonExit = exit.gameObject();
  // Stays hidden until the clip turns it on, so the rewards cannot be collected before they are
  // seen.
  exit.gameObject().setActive(false);

  // The no-box view stands alone in the box: the opening view is hidden while it shows.
  engine::GameObject& info = box.addChild("Information");
  engine::RectTransform::of(info).place({.anchor = {0.5f, 0.5f}, .size = {1500, 860}});
  engine::Text& none = ui::text(info, "Text", {.anchor = {0.5f, 0.5f}, .position = {0, 80}, .size = {1200, 300}},
                                {.fontSize = theme::font::title, .color = theme::text});
  none.bestFit = true;
  none.minFontSize = theme::font::body;
  none.setText(Texts::get("Menu_Code", "boxNoBoxes"));
  engine::Button& ok = ui::button(
      info, "OK", Texts::get("Menu_Code", "boxClose"),
      {.anchor = {0.5f, 0}, .position = {0, theme::padding}, .size = {420, theme::buttonHeight}, .pivot = {0.5f, 0}},
      {.color = theme::cancel, .label = {.fontSize = theme::font::button, .color = theme::text}});
  ok.onClick.connect(panel, &BoxOpenPanel::onExitClick);
  panel._informationPanel = info;
  info.setActive(false);

  // Over every view of the box, so that the panel can always be left.
  engine::Button& close = community::closeButton(box);
  close.onClick.connect(panel, &BoxOpenPanel::onExitClick);
  panel._buttonClose = close.gameObject();

  // The chest swells and bursts, the rewards pop up, then the button to collect them appears.
  engine::AnimationClip clip(openClip, 1.2f);
  // Paths start at the panel's root, because the Animation component sits there.
  clip.scale("Box/OpenBox/Chest",
             {{0, {1, 1, 1}}, {0.3f, {1.25f, 1.25f, 1}}, {0.45f, {0.9f, 0.9f, 1}}, {0.6f, {1, 1, 1}}});
  // The rewards stay at a fifth of their size until 0.5 s, while the chest moves, and reach full
  // size at 0.8 s.
  for (int i = 0; i < rewardWidgets; ++i)
    clip.scale("Box/OpenBox/Rewards/Reward" + std::to_string(i),
               {{0, {0.2f, 0.2f, 1}}, {0.5f, {0.2f, 0.2f, 1}}, {0.8f, {1, 1, 1}}});
  // The false key at 0 hides the button again when the clip is replayed for a later box.
  clip.active("Box/Exit", {{0, false}, {1.0f, true}});
  panel._animation = root.addComponent<engine::Animation>(std::vector<engine::AnimationClip>{clip});
  auto& audio = root.addComponent<engine::AudioSource>();
  audio.setClip("Sounds/rank_plus");
  panel._audio = audio;
  root.setActive(false);
  return panel;
}
