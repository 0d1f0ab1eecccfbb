/*
 * Presents the outcome of a night: the opponent's roles that acted, citizens brought back, and the
 * dead in batches of up to three. show fills the static parts, turns the panel on and starts
 * showBatches, which plays one death scene after another and gathers the dead citizens from each.
 * When the batches or the quiet-night hint are over, goToGame hands the gathered list to the
 * stored callback and hides the panel. Hiding a visible panel is also what moves the game
 * controller on to preparing the day. create must come first, and the order in which it adds the
 * kill panels matters to showBatches.
 */
#include "match/panels/PanelResultNight.h"
#include "match/panels/ResultPanelFrame.h"

#include "core/sprites/SPRITES.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "match/model/AllCitizens.h"
#include "match/model/Citizen.h"
#include "match/model/IGameController.h"
#include "match/model/RoomStuff.h"
#include "match/panels/IKillPanel.h"
#include "match/table/IconCitizenUI.h"
#include "match/table/Model.h"
#include "match/widgets/IconRole.h"
#include "match/widgets/PanelKit.h"
#include "match/widgets/ScreenShaker.h"
#include "roles/IRole.h"

namespace {
// Does nothing when the handle is empty, so callers need no check of their own.
void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->setActive(shown);
}
// Entries [from, from + count) of a list (fewer at its end); a value that is no list gives none.
json::Value slice(const json::Value& list, std::size_t from, std::size_t count) {
  json::Value part = json::Value::array();
  if (!list.isArray()) return part;
  // A start at or past the end gives an empty list, which showBatches relies on to notice that the
  // dead have run out. With 7 entries, a start of 6 and a count of 3, only index 6 is copied.
  for (std::size_t i = from; i < list.size() && i < from + count; ++i) part.append(list.elements()[i]);
  return part;
}
std::size_t sizeOf(const json::Value& list) { return list.isArray() ? list.size() : 0; }
}  // namespace

// Picks the word form by count: cit1 for 1, cit2 for 2 to 4, cit3 from 5 on. The opening differs
// only between one and several, so 3 gives dieAtAtNight, "3" and cit2, while 1 gives
// dieAtAtNight2, "1" and cit1.
std::string PanelResultNight::headline(std::size_t n) {
  if (n == 0) return txt::nobodyDieAtNight();
  const std::string& word = n <= 1 ? txt::cit1() : n <= 4 ? txt::cit2() : txt::cit3();
  return (n < 2 ? txt::dieAtAtNight2() : txt::dieAtAtNight()) + std::to_string(n) + word;
}

// The sprites and the game controller are kept as pointers for the task and must outlive it, while
// the lists it needs later are copied. The callback is held until goToGame.
void PanelResultNight::show(const json::Value& arCitizensNumber, const json::Value& arCitizensRole,
                            const std::vector<StepRecord>& arMafiaSteps, const std::vector<StepRecord>& arMirnieSteps,
                            const std::vector<CitizenRoleRecord>& arResurected, SPRITES& sprites,
                            IGameController& gameController, Callback callback) {
  Model::arTargetsOfNight().clear();
  _callback = std::move(callback);
  // Copied because showBatches reads these steps only after a five-second wait, when the caller's
  // vector may no longer exist.
  _arMirnieSteps = arMirnieSteps;
  _SPRITES = &sprites;
  _gameController = &gameController;
  // Leftovers of an earlier night are removed before new icons are added.
  for (auto* container : {&_panelMafiaActing, &_panelMirnieActing, &_panelDie})
    if (engine::GameObject* o = container->get()) panelkit::destroyChildren(*o);

  // The opponent's roles that acted.
  const std::vector<StepRecord>& opponentSteps = panelkit::mafiaIfKnown() ? arMirnieSteps : arMafiaSteps;
  RoomStuff* roomStuff = gameController.getRoomStuff();
  for (const StepRecord& step : opponentSteps) {
    // Falls back to a role created by name when there is no room or the room does not hold that
    // role.
    std::shared_ptr<IRole> role = roomStuff ? roomStuff->getRole(step.actingCitizen) : nullptr;
    if (!role) role = IRole::createRole(step.actingCitizen);
    if (_prefIconRole && _panelMafiaActing)
      _prefIconRole->instantiate(_panelMafiaActing.get()).init(role, sprites, true);
  }
  setShown(_parentPanelMafiaActing, !opponentSteps.empty());

  if (!arCitizensNumber.isArray() || !arCitizensRole.isArray())
    engine::Log::warning("The night's dead or their roles are not a list; nobody is shown dead");
  const std::size_t n = sizeOf(arCitizensNumber);
  _textResultNight->setText(headline(n));

  // Up to two brought back; 99 names no door, only the role is shown.
  setShown(_parentResureted, !arResurected.empty());
  // One record shows the first slot, two or more show both; with none, the whole block is already
  // hidden above.
  if (IconCitizenUI* slot = _resuretedCitizen.get()) slot->gameObject().setActive(arResurected.size() >= 1);
  if (IconCitizenUI* slot = _resuretedCitizen2.get()) slot->gameObject().setActive(arResurected.size() >= 2);
  for (std::size_t k = 0; k < arResurected.size() && k < 2; ++k) {
    const CitizenRoleRecord& entry = arResurected[k];
    std::shared_ptr<Citizen> citizen;
    // Without a door number, or with one not found on the table, `citizen` stays null and the slot
    // is still filled from the record's role.
    if (entry.namesCitizen()) {
      citizen = gameController.getAllCitizens().getCitizenByNumber(entry.number);
      if (citizen) citizen->setDie(nullptr, false, true);
      else engine::Log::warning("A citizen brought back has no door on the table: " + std::to_string(entry.number));
    }
    IconCitizenUI* slot = (k == 0 ? _resuretedCitizen : _resuretedCitizen2).get();
    if (slot) slot->init(citizen, entry.role, sprites);
  }

  gameObject().setActive(true);
  if (n > 0) {
    // Reading element 0 is allowed only because n is above zero, which also proves that the value
    // is a list. A number of 7 puts "7" into the hint, and anything that is not a number becomes
    // "?".
    const json::Value& first = arCitizensNumber.elements()[0].field("number");
    const std::string number = first.isNumber() ? std::to_string(first.toInt()) : std::string("?");
    gameController.showEducation(txt::help_4() + number + txt::help_4_1(), 4, [] {});
  }
  gameController.showEducation(txt::help_6(), 6, [] {});

  // Panels left on by an earlier night are switched off before the task starts; done afterwards,
  // this could hide the panel of the first batch.
  for (const auto& kill : arAllKillPanels)
    if (IKillPanel* k = kill.get()) k->gameObject().setActive(false);
  showAllDie = startTask(showBatches(arCitizensNumber, arCitizensRole));

  if (n == 0) {
    if (engine::AudioSource* source = _audioSourceOfAppearense.get()) {
      // Clip and volume are set here rather than in create, which adds this source bare.
      source->setClip(_clipDie_0);
      source->setVolume(0.35f);
      source->play();
    }
  } else if (engine::AudioSource* source = _audioSourceBaraban.get()) {
    playDrumRoll(*source, engine().random(), _clipBaraban1, _clipBaraban2);
  }
}

// Walks through the dead three at a time; a batch of fewer than three is the last. Seven dead give
// batches of 3, 3 and 1. Six give 3, 3 and an empty one, which ends the loop through the check on
// `total`. With nobody dead the first batch is already empty and the quiet-night part runs. The
// lists are taken by value because the task outlives its caller's arguments.
engine::Task PanelResultNight::showBatches(json::Value numbers, json::Value roles) {
  // Shared, because the last hint's callback may run after this task has finished and its locals
  // are gone.
  auto returned = std::make_shared<std::vector<std::shared_ptr<Citizen>>>();
  std::size_t p = 0;
  bool finished = false;
  const std::size_t total = sizeOf(numbers);
  while (true) {
    const json::Value batchNumbers = slice(numbers, p, 3);
    const json::Value batchRoles = slice(roles, p, 3);
    const std::size_t size = batchNumbers.size();
    // The start moves on only after a full batch, since a shorter one is not followed by another.
    if (size < 3) finished = true;
    else p += 3;
    // Index of the panel with as many places as the batch has dead: 1 uses entry 0, 2 entry 1, 3
    // entry 2. An empty batch also maps to entry 0, which avoids wrapping the unsigned size below
    // zero.
    const std::size_t entry = size == 0 ? 0 : size - 1;
    IKillPanel* kill = entry < arAllKillPanels.size() ? arAllKillPanels[entry].get() : nullptr;
    if (kill) kill->gameObject().setActive(true);
    if (size > 0) {
      setShown(_backGround, true);
      if (engine::Animation* animation = _animation.get()) animation->play("PrepareForKill");
      // Without a panel or sprites the scene is skipped, yet the loop still advances and ends;
      // that batch then adds nobody to the returned list.
      if (kill && _SPRITES) {
        // Built outside the co_await expression: its temporaries are not to live across the wait.
        IKillPanel::Callback addToReturned = [returned](const std::vector<std::shared_ptr<Citizen>>& dead) {
          returned->insert(returned->end(), dead.begin(), dead.end());
        };
        engine::Task scene = kill->showDie(batchNumbers, batchRoles, *_gameController, std::move(addToReturned),
                                           _screenShaker.get(), *_SPRITES, false, true);
        co_await std::move(scene);
      }
      // A full batch goes round again even if it was the last one; the next pass finds an empty
      // slice and finishes.
      if (!finished) continue;
      goToGame(*returned);
      co_return;
    }
    if (total > 0) {  // the deaths were a multiple of three
      goToGame(*returned);
      co_return;
    }
    // A quiet night.
    if (engine::Animation* animation = _animation.get()) animation->play("Kill_0");
    co_await engine::waitSeconds(5);
    std::string selected;
    bool thief = false;
    // "vor" wins over "doc" in either order: it overwrites a text already chosen, and `thief`
    // stops a later "doc" from replacing it. With neither, help_21 stands alone and is shown under
    // number 22.
    for (const StepRecord& step : _arMirnieSteps) {
      if (step.actingCitizen == "vor") {
        selected = txt::help_21_2();
        thief = true;
      } else if (step.actingCitizen == "doc" && !thief) {
        selected = txt::help_22();
      }
    }
    // The return to the game waits for this hint's callback; the lambda holds its own share of the
    // list.
    _gameController->showEducation(txt::help_21() + selected, thief ? 21 : 22,
                                   [this, returned] { goToGame(*returned); });
    co_return;
  }
}

// Final step of both kinds of night. The callback is taken out and cleared before the call, so it
// runs at most once per show. The phase gets the dead first, and only then does hide let the
// controller prepare the day. Should the callback have hidden the panel itself, hide returns early
// and the preparation is not started twice.
void PanelResultNight::goToGame(const std::vector<std::shared_ptr<Citizen>>& arCitizensReturnForLogs) {
  Callback callback = std::move(_callback);
  _callback = nullptr;
  if (callback) callback(arCitizensReturnForLogs);
  if (_gameController) _gameController->closeEducationIfOpen();
  hide();
  showAllDie = {};
}

// Resolves the sprites pointer to a reference, so that the call reaches the overload doing the
// work rather than this one again.
void PanelResultNight::show(const json::Value& arNightDie, const json::Value& arNightDieRole,
                            const std::vector<StepRecord>& stepsMafia, const std::vector<StepRecord>& stepsMirnie,
                            const std::vector<CitizenRoleRecord>& newAliveCitizens, SPRITES* sprites,
                            IGameController& gameController, Callback callback) {
  show(arNightDie, arNightDieRole, stepsMafia, stepsMirnie, newAliveCitizens, panelkit::spritesOf(sprites, engine()),
       gameController, std::move(callback));
}

void PanelResultNight::hide() {
  // Keeps showPrepareForDay to one call per showing, however many times hide is called. The panel
  // is switched off before that call, so isShown is already false while the controller reacts.
  if (!gameObject().activeSelf()) return;
  gameObject().setActive(false);
  if (_gameController) _gameController->showPrepareForDay();
}

bool PanelResultNight::isShown() const { return gameObject().activeSelf(); }

PanelResultNight& PanelResultNight::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  // Static, as the panel keeps its address for every later night.
  static const engine::Prefab<IconRole> icon = iconRolePrefab(110);
  engine::GameObject& root = parent.addChild("PanelResultNight");
  auto& panel = root.addComponent<PanelResultNight>();
  // "PrepareForKill" and "Kill_0" must stay equal to the names showBatches plays.
  const ResultPanelFrame frame = buildResultPanelFrame(root, {.dim = theme::nightDim,
                                                              .back = theme::nightBlood,
                                                              .backAlpha = 0.55f,
                                                              .actingWidth = 1100,
                                                              .prepareClip = "PrepareForKill",
                                                              .quietClip = "Kill_0",
                                                              .actingTitle = Texts::get("Game_Code", "opponentActed")});
  panel._backGround = frame.back;
  panel._screenShaker = frame.shaker;
  // Added in order of places, 1 to 3, because showBatches finds a panel by batch size minus one.
  for (int places = 1; places <= 3; ++places)
    panel.arAllKillPanels.emplace_back(
        &IKillPanel::create(*frame.stage, "KillPanel_" + std::to_string(places), places, false));
  panel._textResultNight = frame.headline;
  panel._parentPanelMafiaActing = frame.acting;
  panel._panelMafiaActing = frame.actingRow;
  panel._prefIconRole = &icon;
  engine::GameObject& mirnie = root.addChild("MirnieActing");
  engine::GameObject& die = root.addChild("Die");
  panel._panelMirnieActing = mirnie;
  panel._panelDie = die;

  engine::GameObject& back2 =
      ui::panel(root, "Resurected", {.anchor = {1, 0}, .position = {-30, 30}, .size = {560, 200}, .pivot = {1, 0}},
                theme::logRow::revived);
  panelkit::fitText(back2, "Title", {.anchor = {0.5f, 1}, .position = {0, -6}, .size = {520, 50}, .pivot = {0.5f, 1}},
                    theme::font::caption, theme::text)
      .setText(Texts::get("Game_Code", "resurrected"));
  panel._parentResureted = back2;
  back2.setActive(false);
  // The two slots are centred 90 to either side of the middle and are 100 wide, leaving 80 between
  // them. They reach from 56 to 142 above the block's bottom, just below the title, which ends at
  // 144.
  panel._resuretedCitizen =
      IconCitizenUI::create(back2, {.anchor = {0.5f, 0}, .position = {-90, 56}, .size = {100, 86}, .pivot = {0.5f, 0}});
  panel._resuretedCitizen2 =
      IconCitizenUI::create(back2, {.anchor = {0.5f, 0}, .position = {90, 56}, .size = {100, 86}, .pivot = {0.5f, 0}});
  panel._resuretedCitizen->gameObject().setActive(false);
  panel._resuretedCitizen2->gameObject().setActive(false);

  panel._audioSourceBaraban = frame.drums;
  panel._audioSourceOfAppearense = root.addComponent<engine::AudioSource>();
  panel._animation = frame.animation;
  // Built hidden; show is what turns the root on.
  root.setActive(false);
  return panel;
}
