/*
 * Moves a role's figure with tasks that advance it a step per frame. moveToDoor chooses side,
 * floor and stopping point, then starts moveTo, which walks, acts and goes on to the next target,
 * or moveWithoutTarget, which paces from edge to edge. The animator's "walk" flag also controls
 * moveTo: its walking loop stops when the flag goes off. All figures share one list of targets,
 * whose counts set where they stand at a door. init comes first, because without a role no figure
 * is placed on a floor.
 */
#include "match/table/Model.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "match/model/Citizen.h"
#include "match/table/IconCitizen.h"
#include "roles/IRole.h"

namespace {

// Compares squared distance, so points within 0.00001 units count as equal. That is enough because
// the last step lands exactly on the point.
bool arrived(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < 1e-10f;
}

// Doors on one line can be reached by walking.
int lineOfSlot(int slot) {
  if (slot >= 10 && slot <= 14) return 1;
  if (slot == 9 || slot == 15) return 2;
  if (slot == 1 || slot == 8) return 3;
  if (slot >= 2 && slot <= 7) return 4;
  return 0;
}

}  // namespace

// The list is shared by all figures and holds its citizens by shared_ptr, so they stay alive while
// listed.
std::vector<std::shared_ptr<Citizen>>& Model::arTargetsOfNight() {
  static std::vector<std::shared_ptr<Citizen>> targets;
  return targets;
}

IconCitizen* Model::doorOf(const Citizen& citizen) { return dynamic_cast<IconCitizen*>(citizen._iconCitizen); }

void Model::setBool(const char* name, bool value) {
  if (_animator) _animator->setBool(name, value);
}

void Model::init(std::shared_ptr<IRole> role, const std::string& layer, std::function<void()> callbackForAudioShoot,
                 int) {
  _callbackForAudioShoot = std::move(callbackForAudioShoot);
  _role = std::move(role);
  setlayer(layer);
  if (_role && _role->getNameOfAction().find('2') != std::string::npos) setBool("secondAct", true);
}

void Model::setlayer(const std::string& layer, int) {
  for (const auto& sprite : allSprites)
    if (sprite) sprite->setSortingLayerName(layer);
}

// Counts list entries by citizen number. moveToDoor adds its targets before counting, so the first
// figure at a door gets 1 and the second gets 2.
int Model::checkNumberOfActOnCitizen(const Citizen& citizen) {
  int count = 0;
  for (const auto& target : arTargetsOfNight())
    if (target && target->_number == citizen._number) ++count;
  return count;
}

float Model::standOffset(const IRole& role, int n) {
  if (n == 2) return 0;
  return role.serverName() == "vor" ? 1.25f : 0.9f;
}

// Floors count from 1, so floor 2 uses florBaseY[1], -2.457, plus the role's own extra height.
// Another floor number, such as the 0 passed for a citizen without a door, leaves the figure where
// it is.
void Model::initModelOnFlor(int flor) {
  if (flor < 1 || flor > 4 || !_role) return;
  transform().setPosition({isLeft ? leftXAppear : rightXAppear, florBaseY[flor - 1] + _role->yOnSeneExtra(), 0});
}

float Model::moveToXofCitizen(const Citizen& citizen, int n) const {
  const IconCitizen* door = doorOf(citizen);
  const float x = door ? door->transform().position().x : 0;
  const float offset = _role ? standOffset(*_role, n) : 0.9f;
  return isLeft ? x - offset : x + offset;
}

bool Model::isOneLine(const Citizen& a, const Citizen& b) {
  const IconCitizen* da = doorOf(a);
  const IconCitizen* db = doorOf(b);
  if (!da || !db) return false;
  const int la = lineOfSlot(da->_numberOfSlot);
  return la != 0 && la == lineOfSlot(db->_numberOfSlot);
}

void Model::face(bool right) {
  engine::Vec3 euler = transform().localEulerAngles();
  euler.y = right ? 0.0f : 180.0f;
  transform().setLocalEulerAngles(euler);
}

// Returns true only when the figure already stands on the point at the start of the call, so the
// step that lands there still returns false. With speed 2 and a 0.1 second frame the step is 0.2;
// if 0.15 is left, the figure is set on the point instead of overshooting.
bool Model::stepTowards(engine::Vec3 point, float speed) {
  const engine::Vec3 at = transform().position();
  if (arrived(at, point)) return true;
  const engine::Vec3 d = point - at;
  const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const float step = speed * static_cast<float>(engine().time().deltaTime);
  transform().setPosition(step >= distance ? point : at + d * (step / distance));
  return false;
}

void Model::moveToDoor(std::shared_ptr<Citizen> citizen, std::shared_ptr<Citizen> anotherCitizen,
                       std::shared_ptr<Citizen> moreCitizen, bool isAddAsTarget) {
  // A figure sent again from the screen edge passes false here, otherwise its targets would be
  // counted twice.
  if (citizen && isAddAsTarget) {
    arTargetsOfNight().push_back(citizen);
    if (anotherCitizen) arTargetsOfNight().push_back(anotherCitizen);
    if (moreCitizen) arTargetsOfNight().push_back(moreCitizen);
    numberActOnCitizen = checkNumberOfActOnCitizen(*citizen);
  }
  if (const engine::Camera* camera = engine::Camera::main(engine()); camera && camera->showsAnything()) {
    leftXAppear = camera->screenToWorld({0, 0}).x;
    rightXAppear = camera->screenToWorld({static_cast<float>(engine().backend().screenSize().width), 0}).x;
  }
  if (_role) transform().setLocalScale(_role->sizeOnScene());
  if (citizen) {
    const IconCitizen* door = doorOf(*citizen);
    isLeft = door ? door->_isLeft : true;
    initModelOnFlor(door ? door->_florNumber : 0);
    face(isLeft);
    setBool("walk", true);
    // The height is read after initModelOnFlor has placed the figure, which keeps the walk level.
    const engine::Vec3 point{moveToXofCitizen(*citizen, numberActOnCitizen), transform().position().y, 0};
    startTask([this, point, citizen, anotherCitizen, moreCitizen]() -> engine::Task {
      return moveTo(point, citizen, anotherCitizen, moreCitizen, false);
    });
  } else {
    isLeft = engine().random().value() >= 0.5f;
    initModelOnFlor(engine().random().range(1, 4));
    face(isLeft);
    setBool("walk", true);
    const engine::Vec3 point{isLeft ? rightXAppear : leftXAppear, transform().position().y, 0};
    startTask([this, point]() -> engine::Task { return moveWithoutTarget(point); });
  }
}

// The targets rotate with each leg: (A, B, C) is followed by (B, C, A), then (C, A, B), so a
// figure with several targets keeps going round them. With a single target the task ends after one
// act.
engine::Task Model::moveTo(engine::Vec3 point, std::shared_ptr<Citizen> citizen,
                           std::shared_ptr<Citizen> anotherCitizen, std::shared_ptr<Citizen> moreCitizen,
                           bool isOnNewSeason) {
  float speed = _role ? _role->getSppedOfModelMove() : 2.0f;
  if (isOnNewSeason) {
    // The season screen's figures run in the units of the area they stand in.
    const engine::GameObject* area = gameObject().parent();
    // A speed of 2 in an area scaled to 0.01 becomes 2 * 48 * 0.01 = 0.96. The absolute value
    // keeps the speed positive in a mirrored area.
    speed *= seasonSpeedFactor * (area ? std::abs(area->transform().lossyScale().x) : 1.0f);
  }
  // Without an animator only arrival ends the walk; with one, switching "walk" off ends it early.
  while (!(_animator && !_animator->getBool("walk"))) {
    if (stepTowards(point, speed)) break;
    co_await engine::nextFrame();
  }
  setBool("walk", false);
  if (isOnNewSeason) co_return;
  setBool("act", true);
  co_await engine::waitSeconds(actSeconds);
  if (anotherCitizen) {
    // "walk" must be on again before the nested moveTo, whose loop would otherwise stop at once.
    setBool("walk", true);
    setBool("act", false);
    if (!citizen || !isOneLine(*citizen, *anotherCitizen)) {
      // isLeft stays unchanged here because it still names the edge to leave by; moveToDoor sets
      // it anew for the next door.
      face(!isLeft);
      const float speedOut = _role ? _role->getSppedOfModelMove() : 2.0f;
      const engine::Vec3 edge{isLeft ? leftXAppear : rightXAppear, transform().position().y, 0};
      while (!stepTowards(edge, speedOut)) co_await engine::nextFrame();
      // Sent again from the edge: a new task walks in, this one ends.
      moveToDoor(anotherCitizen, moreCitizen, citizen, false);
      co_return;
    }
    const IconCitizen* here = doorOf(*citizen);
    const IconCitizen* next = doorOf(*anotherCitizen);
    const bool nextIsLeft = here && next && next->transform().position().x < here->transform().position().x;
    // isLeft means coming from the left and walking right, so it flips when the next door lies
    // behind. This must precede moveToXofCitizen, which picks the side from it: for a next door at
    // -1 the figure then stops at -0.1, not -1.9.
    if (nextIsLeft && isLeft) {
      face(false);
      isLeft = !isLeft;
    } else if (!nextIsLeft && !isLeft) {
      face(true);
      isLeft = !isLeft;
    }
    const engine::Vec3 at = transform().position();
    const engine::Vec3 target{moveToXofCitizen(*anotherCitizen, checkNumberOfActOnCitizen(*anotherCitizen)), at.y,
                              at.z};
    co_await moveTo(target, anotherCitizen, moreCitizen, citizen, false);
    co_return;
  }
  // Moves the remaining target into the next place, so (B, none, A) becomes (B, A, none). "walk"
  // is still off, so a figure with an animator stays and acts once more before it leaves for A.
  if (moreCitizen && citizen) {
    const engine::Vec3 at = transform().position();
    const engine::Vec3 target{moveToXofCitizen(*citizen, checkNumberOfActOnCitizen(*citizen)), at.y, at.z};
    co_await moveTo(target, citizen, moreCitizen, nullptr, false);
  }
}

engine::Task Model::moveWithoutTarget(engine::Vec3 point) {
  const float speed = _role ? _role->getSppedOfModelMove() : 2.0f;
  while (true) {
    if (arrived(transform().position(), point)) {
      face(!isLeft);
      // After the flip isLeft names the edge the figure has just reached, so initModelOnFlor
      // changes its floor there and the new point is the opposite edge.
      isLeft = !isLeft;
      initModelOnFlor(engine().random().range(1, 4));
      point = {isLeft ? rightXAppear : leftXAppear, transform().position().y, 0};
    } else {
      stepTowards(point, speed);
    }
    co_await engine::nextFrame();
  }
}

void Model::showDie(const IRole& role, bool isDay) {
  if (_role) transform().setLocalScale(_role->sizeOnUIdie());
  // Only "mirnie" has a second death, picked about half the time; other roles always get variant
  // 1.
  const int variant = (role.serverName() == "mirnie" && engine().random().value() < 0.5f) ? 2 : 1;
  if (_animator) _animator->setInteger(isDay ? "dieDay" : "dieNight", variant);
}

void Model::moveToRangInSeason(engine::Vec3 pointToMove, bool isCreateLeft) {
  face(isCreateLeft);
  setBool("walk", true);
  startTask([this, pointToMove]() -> engine::Task { return moveTo(pointToMove, nullptr, nullptr, nullptr, true); });
}

void Model::eventShoot() {
  if (_callbackForAudioShoot) _callbackForAudioShoot();
}

void Model::update() {
  if (!isTestModel) return;
  if (engine::InputSystem::of(engine()).anyKeyDown()) setBool("actVideo", true);
}

void Model::destroyModel() { engine().destroy(gameObject()); }
