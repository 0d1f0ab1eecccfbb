/*
 * Presents the outcome of the day's execution and the mafia's daytime actions, then hands control
 * back through a callback. show fills the headline and the row of actions, turns the panel on and
 * starts reveal, a task that goes on after show has returned. reveal plays either the quiet
 * animation or a death scene on one of two kill panels, passing on the callback that show stored.
 * Both endings lead to finishExecute, which turns the panel off, and hide takes the same way out.
 * create has to run first, since it builds the frame, kill panels and sounds that the rest relies
 * on.
 */
#include "match/panels/PanelResultDay.h"
#include "match/panels/ResultPanelFrame.h"

#include "core/sprites/SPRITES.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "match/logs/LogText_3.h"
#include "match/model/AllCitizens.h"
#include "match/model/Citizen.h"
#include "match/model/IGameController.h"
#include "match/model/RoomStuff.h"
#include "match/panels/IKillPanel.h"
#include "match/widgets/PanelKit.h"
#include "match/widgets/ScreenShaker.h"
#include "roles/IRole.h"

namespace {
// A value that is no list counts as empty, so such input takes the same path as a day without an
// execution.
std::size_t sizeOf(const json::Value& list) { return list.isArray() ? list.size() : 0; }
}  // namespace

// The sprites and the game controller are kept as plain pointers and read again by reveal, so both
// must outlive the scene. The callback waits in _callback until reveal takes it.
void PanelResultDay::show(const json::Value& arCitizensNumber, const json::Value& arCitizensRole,
                          const std::vector<StepRecord>& arMafiaSteps, SPRITES& sprites,
                          IGameController& gameController, Callback callback) {
  const std::size_t n = sizeOf(arCitizensNumber);
  _text->setText(n == 0 ? txt::nobodyExecute() : txt::executeCitizen());
  _callback = std::move(callback);
  _SPRITES = &sprites;
  _gameController = &gameController;
  for (const auto& citizen : gameController.getAllCitizens().citizens())
    if (citizen) citizen->recieveAction(nullptr, 0);

  // The row is emptied first, or the actions of an earlier day would stay beside the new ones.
  if (engine::GameObject* row = _panelMafiaActingRow.get()) {
    panelkit::destroyChildren(*row);
    RoomStuff* roomStuff = gameController.getRoomStuff();
    for (const StepRecord& step : arMafiaSteps) {
      // A step without a result gives just the icon of the role that acted; one with a result
      // gives a log row made from an array holding that single step. Three steps, one of them with
      // a result, leave two icons and one log row, in the order of the steps.
      if (step.result.empty()) {
        // The room's own role object is preferred; without a room, or when it has no such role,
        // one is created from the name.
        std::shared_ptr<IRole> role = roomStuff ? roomStuff->getRole(step.actingCitizen) : nullptr;
        if (!role) role = IRole::createRole(step.actingCitizen);
        if (_prefRoleOfAction) _prefRoleOfAction->instantiate(row).init(role, sprites, true);
      } else if (_log3) {
        _log3->instantiate(row).create("", json::Value::array().append(step.toJson()), {}, sprites);
      }
    }
  }
  if (engine::GameObject* o = _panelMafiaActing.get()) o->setActive(!arMafiaSteps.empty());
  if (engine::Text* t = _txtDayActingRole.get()) t->gameObject().setActive(!arMafiaSteps.empty());

  gameObject().setActive(true);
  startTask(reveal(arCitizensNumber, arCitizensRole));

  if (n == 0) {
    if (engine::AudioSource* source = _audioSourceAppearense.get()) source->play();
  } else if (engine::AudioSource* source = _audioSourceBaraban.get()) {
    playDrumRoll(*source, engine().random(), _clipBaraban1, _clipBaraban2);
  }
}

// Both lists are taken by value: the task outlives the call that started it, and references would
// dangle after the first wait.
engine::Task PanelResultDay::reveal(json::Value numbers, json::Value roles) {
  const std::size_t n = sizeOf(numbers);
  // Zero or one executed uses _killPanel, two or more _killPanel_2. The other one is switched off,
  // as it may still be on from an earlier day.
  IKillPanel* kill = (n < 2 ? _killPanel : _killPanel_2).get();
  IKillPanel* other = (n < 2 ? _killPanel_2 : _killPanel).get();
  if (other) other->gameObject().setActive(false);
  if (kill) kill->gameObject().setActive(true);
  if (n == 0) {
    if (engine::Animation* animation = _animation.get()) animation->play("Kill_0_Day");
    co_await engine::waitSeconds(5);
    // The callback is moved out and the member cleared before the call, so it runs once per show,
    // and a callback that starts a new show does not have its new value wiped afterwards.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback({});
    finishExecute();
    co_return;
  }
  // Just the first role decides the side text and the closing hint, even when several are
  // executed. The explicit fallback name gives createRole something to work with when the list is
  // empty or the field is no text.
  const auto firstRole = sizeOf(roles) > 0 ? roles.elements()[0].field("role").tryText() : std::nullopt;
  if (!firstRole) engine::Log::warning("The executed citizen's role is not given; it reads \"unknown\"");
  const std::shared_ptr<IRole> role = IRole::createRole(firstRole ? std::string(*firstRole) : std::string("unknown"));
  if (engine::GameObject* back = _backGround.get()) back->setActive(true);
  if (engine::Animation* animation = _animation.get()) animation->play("PrepareForDie");
  // Started without being awaited, so its six seconds run alongside the death scene instead of
  // delaying it.
  if (MyParametrs::mmr <= 1) startTask(showSideText(role->isMafia()));
  Callback callback = std::move(_callback);
  _callback = nullptr;
  if (kill && _SPRITES) {
    // The callback now belongs to the scene, which decides when to call it. Without a kill panel
    // or sprites the branch below calls it with an empty list, so the phase is still told.
    engine::Task scene = kill->showDie(numbers, roles, *_gameController, std::move(callback), _screenShaker.get(),
                                       *_SPRITES, true, false);
    co_await std::move(scene);
  } else if (callback) callback({});
  // The panel is closed from the callback given to showEducation, not right after the scene.
  if (role->isMafia()) _gameController->showEducation(txt::help_16(), 16, [this] { finishExecute(); });
  else _gameController->showEducation(txt::help_17(), 17, [this] { finishExecute(); });
}

engine::Task PanelResultDay::showSideText(bool isMafia) {
  co_await engine::waitSeconds(6);
  // The handle is resolved after the wait, as the text may be gone by then.
  engine::Text* text = _txtOfTeamHelp.get();
  if (!text) co_return;
  text->gameObject().setActive(false);
  text->setText(isMafia ? txt::mafia() : txt::mirnie1());
  text->color = isMafia ? _colorMafia : engine::Color{1, 1, 1, 1};
  text->gameObject().setActive(true);
}

// Ends the display for the quiet day, the death scene and hide alike. Both kill panels are told to
// clean up, whichever was used, and the side text is switched off so that it does not greet the
// next execution.
void PanelResultDay::finishExecute() {
  gameObject().setActive(false);
  if (engine::Text* text = _txtOfTeamHelp.get()) text->gameObject().setActive(false);
  if (IKillPanel* k = _killPanel.get()) k->destroyAfterEnd();
  if (IKillPanel* k = _killPanel_2.get()) k->destroyAfterEnd();
}

// Turns the sprites pointer into a reference, which is what selects the other overload here;
// passing the pointer on would call this method again without end.
void PanelResultDay::show(const json::Value& arDayDie, const json::Value& arDayDieRole,
                          const std::vector<StepRecord>& stepsMafia, SPRITES* sprites, IGameController& gameController,
                          Callback callback) {
  show(arDayDie, arDayDieRole, stepsMafia, panelkit::spritesOf(sprites, engine()), gameController, std::move(callback));
}

void PanelResultDay::hide() {
  if (gameObject().activeSelf()) finishExecute();
}

bool PanelResultDay::isShown() const { return gameObject().activeSelf(); }

PanelResultDay& PanelResultDay::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  // Static, because the panel stores the addresses of these prefabs and reads them at each show,
  // long after create has returned.
  static const engine::Prefab<IconRole> icon = iconRolePrefab(110);
  static const engine::Prefab<ILog> row = LogText_3::prefab(640);
  engine::GameObject& root = parent.addChild("PanelResultDay");
  auto& panel = root.addComponent<PanelResultDay>();
  // The two clip names must match the strings that reveal plays, "PrepareForDie" and "Kill_0_Day".
  const ResultPanelFrame frame = buildResultPanelFrame(root, {.dim = theme::dayDim,
                                                              .back = theme::dayBlood,
                                                              .backAlpha = 0.45f,
                                                              .actingWidth = 1300,
                                                              .prepareClip = "PrepareForDie",
                                                              .quietClip = "Kill_0_Day",
                                                              .actingTitle = Texts::get("Game_Code", "mafiaActedByDay"),
                                                              .stageTop = 156});
  panel._backGround = frame.back;
  panel._screenShaker = frame.shaker;
  panel._killPanel = IKillPanel::create(*frame.stage, "KillPanel", 1, true);
  panel._killPanel_2 = IKillPanel::create(*frame.stage, "KillPanel_2", 3, true);
  panel._text = frame.headline;
  // The executed's side, just under the card's number (its bottom 236 below the stage's middle),
  // above the mafia's day actions; the stage stands higher than by night to make room for it.
  panel._txtOfTeamHelp =
      panelkit::fitText(*frame.stage, "TeamHelp", {.position = {0, -240}, .size = {900, 56}, .pivot = {0.5f, 1}},
                        theme::font::title, theme::text, 30);
  panel._txtOfTeamHelp->gameObject().setActive(false);
  panel._txtDayActingRole = frame.actingTitle;
  panel._panelMafiaActing = frame.acting;
  panel._panelMafiaActingRow = frame.actingRow;
  panel._prefRoleOfAction = &icon;
  panel._log3 = &row;

  panel._audioSourceBaraban = frame.drums;
  // A second source, apart from the drums, so that the quiet sound keeps its own clip and volume;
  // show just starts it.
  engine::AudioSource& appear = root.addComponent<engine::AudioSource>();
  appear.setClip("Sounds/quiet_night");
  appear.setVolume(0.35f);
  panel._audioSourceAppearense = appear;
  panel._animation = frame.animation;
  // Hidden last, once everything is wired; isShown reports false until show turns the root on.
  root.setActive(false);
  return panel;
}
