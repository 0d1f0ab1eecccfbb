/*
 * Plays a death scene as a timed coroutine. create() builds the hidden stage and fills the handles
 * that showDie() relies on: spawn points, scenery, door prefab and audio source. showDie() pairs
 * numbers with roles, hides the roles and places the doors, then showRole() opens them and starts
 * each door's own death task. Those tasks call back into audioShoot() and reveal(), which updates
 * the match model. The stored callback is emptied before it runs, so it fires at most once per
 * scene, on the first reveal or at once when nobody died.
 */
#include "match/panels/IKillPanel.h"

#include "core/sprites/SPRITES.h"
#include "core/widgets/Theme.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/ui/build.h"
#include "match/model/AllCitizens.h"
#include "match/model/Citizen.h"
#include "match/model/IGameController.h"
#include "match/model/RoomStuff.h"
#include "match/table/IconCitizenUI.h"
#include "match/widgets/PanelKit.h"
#include "match/widgets/ScreenShaker.h"
#include "roles/IRole.h"

// The JSON lists are taken by value because a coroutine can outlive its caller's arguments. The
// controller is kept as a plain pointer for reveal(), so it must outlive the scene.
engine::Task IKillPanel::showDie(json::Value arCitizensNumber, json::Value arCitizensRole,
                                 IGameController& gameController, Callback callback, ScreenShaker* screenShaker,
                                 SPRITES& sprites, bool isDay, bool isDestroyAfterEnd) {
  _isDestroyAfterEnd = isDestroyAfterEnd;
  _screenShaker = screenShaker;
  _callback = std::move(callback);
  _gameController = &gameController;
  // Drops the handles of an earlier run, so showRole() works only on this scene's doors.
  arDieCitizens.clear();
  // Each piece of scenery is shown or hidden by its own even toss, so the backdrop varies between
  // scenes.
  for (const auto& object : arObjectsOnScene)
    if (engine::GameObject* o = object.get()) o->setActive(engine().random().range(0.0f, 1.0f) >= 0.5f);
  std::vector<Dead> dead;
  // Anything that is not an array counts as empty, which leads to a scene without dead.
  const std::size_t numbers = arCitizensNumber.isArray() ? arCitizensNumber.size() : 0;
  const std::size_t roles = arCitizensRole.isArray() ? arCitizensRole.size() : 0;
  if (numbers != roles)
    engine::Log::warning("The dead and their roles differ in count (" + std::to_string(numbers) + " and " +
                         std::to_string(roles) + "); only pairs are shown");
  AllCitizens& all = gameController.getAllCitizens();
  for (std::size_t i = 0; i < std::min(numbers, roles); ++i) {
    const json::Value& number = arCitizensNumber.elements()[i].field("number");
    std::shared_ptr<Citizen> citizen = number.isNumber() ? all.getCitizenByNumber(number.toInt()) : nullptr;
    if (!citizen) {
      engine::Log::warning("A dead citizen without a door on the table is left out");
      continue;
    }
    const auto role = arCitizensRole.elements()[i].field("role").tryText();
    if (!role)
      engine::Log::warning("The role of dead citizen " + std::to_string(citizen->_number) +
                           " is not a text; it reads \"unknown\"");
    dead.push_back({citizen, role ? std::string(*role) : std::string("unknown")});
  }
  for (std::size_t i = 0; i < dead.size(); ++i) {
    // The role is hidden before the door receives the citizen, and also for those who get no door,
    // which is why this comes ahead of the checks that skip an entry.
    dead[i].citizen->setRole(IRole::createRole("unknown"));
    if (i >= arPositionOfSpawn.size() || !_prefDieCitizen) continue;  // no place for its door
    engine::GameObject* spawn = arPositionOfSpawn[i].get();
    if (!spawn) continue;
    engine::GameObject* parent = spawn->parent();
    IconCitizenUI& door = _prefDieCitizen->instantiate(parent);
    // The door shares the spawn point's parent, so copying the local position and angles puts it
    // exactly there.
    engine::RectTransform::of(door.gameObject())
        .setAnchoredPosition(engine::RectTransform::of(*spawn).anchoredPosition());
    door.transform().setLocalEulerAngles(spawn->transform().localEulerAngles());
    door.init(dead[i].citizen, std::nullopt, sprites);
    arDieCitizens.emplace_back(&door);
  }
  co_await showRole(std::move(dead), isDay);
}

// Takes the list by value so that it lives in the coroutine's frame across the waits. The waits
// add up to 1 + 3.25 + 5 = 9.25 seconds.
engine::Task IKillPanel::showRole(std::vector<Dead> dead, bool isDay) {
  co_await engine::waitSeconds(1);
  // Handles are resolved again after each wait, because a door may have been destroyed in the
  // meantime.
  for (const auto& door : arDieCitizens)
    if (IconCitizenUI* d = door.get()) d->startOpenDoor();
  co_await engine::waitSeconds(3.25);
  // Switching off first makes the second call a real change of state even when the shaker was
  // already enabled.
  if (_screenShaker) {
    _screenShaker->setEnabled(false);
    _screenShaker->setEnabled(true);
  }
  // The full list is built before any door task starts, so whichever reveal comes first hands the
  // callback all the dead and not just its own citizen.
  std::vector<std::shared_ptr<Citizen>> batch;
  for (const Dead& d : dead) batch.push_back(d.citizen);
  for (const Dead& d : dead) {
    for (const auto& handle : arDieCitizens) {
      IconCitizenUI* door = handle.get();
      // Doors are matched by citizen number and not by index, since skipped spawn points leave
      // arDieCitizens shorter than the list of dead.
      if (!door || door->_number != d.citizen->_number || !door->gameObject().activeInHierarchy()) continue;
      std::shared_ptr<Citizen> citizen = d.citizen;
      // The tasks are started, not awaited, so all the deaths play side by side. The lambdas copy
      // citizen and batch because they run after this loop has ended, while this must stay alive
      // until they do.
      door->startTask(door->showDie(
          isDay, d.role, [this] { audioShoot(); },
          [this, citizen, batch](const std::string& role) { reveal(citizen, role, batch); }));
    }
  }
  // With no dead no door will ever call reveal(), so the callback is run here with an empty list.
  if (dead.empty() && _callback) {
    Callback run = std::move(_callback);
    _callback = nullptr;
    run({});
  }
  co_await engine::waitSeconds(5);
  if (_isDestroyAfterEnd) destroyAfterEnd();
}

// With a room the citizen gets a living role object from it, so its death counts there; without
// one the factory makes a separate role. The role is set before setDie(), so the citizen already
// holds it when marked dead.
void IKillPanel::reveal(const std::shared_ptr<Citizen>& citizen, const std::string& serverName,
                        const std::vector<std::shared_ptr<Citizen>>& all) {
  if (RoomStuff* roomStuff = _gameController ? _gameController->getRoomStuff() : nullptr)
    citizen->setRole(roomStuff->getAliveRole(serverName));
  else citizen->setRole(IRole::createRole(serverName));
  citizen->setDie(nullptr, true, false);
  if (_callback) {
    // Moved out and cleared before the call, so later reveals skip it and a callback that stores a
    // new one does not have it wiped.
    Callback run = std::move(_callback);
    _callback = nullptr;
    run(all);
  }
}

void IKillPanel::destroyAfterEnd() {
  for (const auto& door : arDieCitizens)
    if (IconCitizenUI* d = door.get()) {
      // An exception from one door is swallowed so that the remaining doors are still handled and
      // the panel is still hidden.
      try {
        if (d->enabled()) engine().destroy(d->gameObject());
      } catch (...) {
      }
    }
  gameObject().setActive(false);
}

void IKillPanel::audioShoot() {
  engine::AudioSource* source = _audioSource.get();
  if (!source) return;
  // One toss per shot picks between the two sounds.
  source->setClip(engine().random().range(0.0f, 1.0f) > 0.5f ? _shoot1 : _shoot2);
  source->play();
}

IKillPanel& IKillPanel::create(engine::GameObject& parent, const std::string& name, int places, bool isDay) {
  namespace ui = engine::ui;
  // Static, so every panel shares one prefab and the pointer kept in _prefDieCitizen stays valid
  // after this function returns.
  static const engine::Prefab<IconCitizenUI> door("DieCitizen", [](engine::GameObject& root) -> IconCitizenUI& {
    engine::RectTransform::of(root).sizeDelta = {220, 300};
    IconCitizenUI& widget = root.addComponent<IconCitizenUI>();
    IconRole::buildParts(root, widget);
    engine::GameObject& badge =
        ui::panel(root, "NumberBadge",
                  {.anchor = {0.5f, 0}, .position = {0, -10}, .size = {120, 56}, .pivot = {0.5f, 1}}, theme::panel);
    widget._textNumber =
        ui::text(badge, "Number", {.size = {120, 56}}, {.fontSize = theme::font::body, .color = theme::text});
    return widget;
  });
  engine::GameObject& root = parent.addChild(name);
  engine::RectTransform::of(root).stretch();
  auto& panel = root.addComponent<IKillPanel>();
  panel._prefDieCitizen = &door;
  engine::GameObject& stage = root.addChild("Stage");
  engine::RectTransform::of(stage).stretch();
  // The dead's cards in a row; the scenery flanks that row, two pieces on each side, standing on
  // the cards' bottom line.
  constexpr float cardPitch = 360, cardY = -20, cardHalfWidth = 110, cardHalfHeight = 150, scenerySize = 140;
  // Half the width of the row of cards: for three places 2 / 2 * 360 + 110 = 470.
  const float rowHalfWidth = static_cast<float>(places - 1) / 2 * cardPitch + cardHalfWidth;
  const char* scenery[] = {"Effects/ghost", "Effects/skull", "Effects/slash", "UI/death_skull"};
  for (int i = 0; i < 4; ++i) {
    // Pieces 0 and 1 go left, 2 and 3 right. The offsets beyond the row are 130 and 310, so with
    // three places they stand at x = -600, -780, 600 and 780.
    const float side = i < 2 ? -1.0f : 1.0f;
    const float out = 60 + scenerySize / 2 + static_cast<float>(i % 2) * (scenerySize + 40);
    engine::Image& object =
        panelkit::picture(stage, std::string("Scenery") + std::to_string(i),
                          {.position = {side * (rowHalfWidth + out), cardY - cardHalfHeight + scenerySize / 2},
                           .size = {scenerySize, scenerySize}});
    object.setSprite(scenery[i]);
    object.color = isDay ? theme::dayLight : theme::nightLight;
    panel.arObjectsOnScene.emplace_back(&object.gameObject());
  }
  for (int i = 0; i < places; ++i) {
    engine::GameObject& spawn = stage.addChild("Spawn" + std::to_string(i));
    // Centres the row on zero: three places give -360, 0 and 360, two give -180 and 180.
    const float x = (static_cast<float>(i) - static_cast<float>(places - 1) / 2) * cardPitch;
    engine::RectTransform::of(spawn).place({.position = {x, cardY}, .size = {10, 10}});
    panel.arPositionOfSpawn.emplace_back(&spawn);
  }
  panel._audioSource = root.addComponent<engine::AudioSource>();
  root.setActive(false);
  return panel;
}
