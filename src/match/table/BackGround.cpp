#include "match/table/BackGround.h"

#include <algorithm>
#include <array>

#include "core/sprites/SPRITES.h"
#include "core/state/MyParametrs.h"
#include "core/templates/DekorAssets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "match/model/AllCitizens.h"
#include "match/model/Citizen.h"
#include "match/table/IconCitizen.h"
#include "match/table/PanelAccept.h"
#include "roles/IRole.h"

BackGround::Floor BackGround::floorOfSlot(int slot) {
  if (slot == 1) return {3, true};
  if (slot >= 2 && slot <= 4) return {4, true};
  if (slot >= 5 && slot <= 7) return {4, false};
  if (slot == 8) return {3, false};
  if (slot == 9) return {2, false};
  if (slot == 10 || slot == 11) return {1, false};
  if (slot >= 12 && slot <= 14) return {1, true};
  if (slot == 15) return {2, true};
  return {0, true};
}

std::vector<int> BackGround::placesFor(std::size_t count) {
  std::vector<int> places;
  // A table of the scene's size, or a larger one (its first 15 doors), takes the places in order.
  if (count >= placeCount) {
    for (int k = 0; k < placeCount; ++k) places.push_back(k);
    return places;
  }
  int p = 0;
  for (std::size_t k = 0; k < count; ++k) {
    if (p == 1 || p == 3 || p == 5 || p == 7 || p == 10 || p == 12) ++p;
    if (p >= placeCount) break;
    places.push_back(p);
    ++p;
  }
  return places;
}

std::vector<int> BackGround::lampPlacesFor(std::size_t count, std::size_t lampCount) {
  // The full house: over the middle doors of the rows of three, the doors of the second floor and
  // the inner doors of the ground floor; the table of 8: over six of its doors, on all four floors.
  constexpr std::array<int, 6> fullHouse{2, 12, 5, 14, 8, 10};
  constexpr std::array<int, 6> smallTable{2, 11, 4, 0, 8, 9};
  const std::vector<int> shown = placesFor(count);
  std::vector<int> lamps;
  if (shown.empty()) return lamps;
  const auto& wanted = count >= placeCount ? fullHouse : smallTable;
  for (std::size_t i = 0; i < lampCount; ++i) {
    const int place = i < wanted.size() ? wanted[i] : shown[i % shown.size()];
    // A table that shows none of that place's doors hangs the lamp over one of its own.
    lamps.push_back(std::find(shown.begin(), shown.end(), place) != shown.end() ? place : shown[i % shown.size()]);
  }
  return lamps;
}

void BackGround::setFlorParametr(IconCitizen& iconCitizen, int numberOfSlot) {
  const Floor floor = floorOfSlot(numberOfSlot);
  iconCitizen.setFlorParametr(floor.flor, floor.isLeft, numberOfSlot);
}

void BackGround::initBackGround(const json::Value& jsonDekor) {
  if (engine::GameObject* tagged = engine().findWithTag("SPRITES")) SPRITES_ = tagged->getComponent<SPRITES>();
  if (_back1) _startHeightOfBack = _back1->worldBounds().size().y;
  if (_mainBack) _startSizeOfMainBack = _mainBack->size;

  RoomDecor::Limits limits;
  if (SPRITES_) {
    limits.doorCount = static_cast<int>(SPRITES_->allSprite_doors.size());
    limits.lightCount = static_cast<int>(SPRITES_->allLights.size());
  }
  for (const auto& back : DekorAssets::loadBacks(engine().assets())) limits.backNames.push_back(back.serverName);
  limits.lampCount = static_cast<int>(_arLamps.size());
  decor_ = RoomDecor::read(jsonDekor, MyParametrs::roomFromServer, limits, RoomDecor::Styles);

  if (SPRITES_ && !SPRITES_->allLights.empty()) _lightofRoom = SPRITES_->getLight(decor_.dekorLight);
  if (_mainBack) _mainBack->setSprite("Backs/Back" + decor_.dekorBack);
  init();
}

void BackGround::init() {
  randomLampForAnimate = decor_.randomLampForAnimate;
  targetIntensity = maxIntensity;
  startTask([this]() -> engine::Task { return Blink(); });
}

engine::Task BackGround::Blink() {
  while (true) {
    const bool wasOn = isLightOn;
    isLightOn = !isLightOn;
    targetIntensity = wasOn ? minIntensity : maxIntensity;
    blinkSpeed = engine().random().range(minBlinkSpeed, maxBlinkSpeed);
    co_await engine::waitSeconds(blinkSpeed);
  }
}

void BackGround::update() {
  const engine::ScreenSize screen = engine().backend().screenSize();
  if (static_cast<float>(screen.width) != _actualWidth || static_cast<float>(screen.height) != _actualHeight) locate();
  if (randomLampForAnimate >= 0 && randomLampForAnimate < static_cast<int>(_arLamps.size()) &&
      _arLamps[randomLampForAnimate])
    _arLamps[randomLampForAnimate]->intensity = targetIntensity;
}

void BackGround::locate() {
  const engine::ScreenSize screen = engine().backend().screenSize();
  _actualWidth = static_cast<float>(screen.width);
  _actualHeight = static_cast<float>(screen.height);
  action.stop();
  action = startTask([this]() -> engine::Task { return setPositions(); });
}

engine::Task BackGround::setPositions() {
  co_await engine::waitSeconds(1);
  layOut();
}

void BackGround::layOut() {
  engine::Camera* camera = engine::Camera::main(engine());
  if (!camera || _startHeightOfBack <= 0) return;
  // The house's height fills the screen; a screen too narrow for the outer doors and the corner
  // buttons beside them (narrower than 5 : 3) sees more above and below instead, so that every door
  // stays on it, clear of the buttons.
  constexpr float houseHalfHeight = 5.4f, doorsHalfWidth = 9.0f;
  camera->orthographicSize = std::max(houseHalfHeight, doorsHalfWidth / camera->aspect());
  const float H = camera->orthographicSize;
  const float W = H * camera->aspect();
  const float s = 10 / _startHeightOfBack;
  std::array<engine::SpriteRenderer*, 7> piece{_back1.get(), _back2.get(), _back3.get(), _back4.get(),
                                               _back5.get(), _back6.get(), _back7.get()};
  for (auto* p : piece)
    if (!p) return;
  for (auto* p : piece) {
    p->gameObject().setActive(true);
    p->transform().setLocalScale({s, s, 0});
  }
  std::array<float, 7> w{}, h{};
  const auto measure = [&] {
    for (std::size_t i = 0; i < 7; ++i) {
      const engine::Vec3 size = piece[i]->worldBounds().size();
      w[i] = size.x / 2;
      h[i] = size.y / 2;
    }
  };
  measure();
  // The pictures fit a view of any width, so that no dark stripe or broken beam shows on a wide
  // screen: the room's picture is widened to cover it (not scaled: its floors stay where the figures
  // walk), the bottom piece spans it, and the two top beams share what the four posts leave,
  // meeting with a small overlap at the centre.
  if (engine::SpriteRenderer* room = _mainBack.get())
    room->size = {std::max(_startSizeOfMainBack.x, 2 * W), std::max(_startSizeOfMainBack.y, 2 * H)};
  constexpr float beamOverlap = 0.1f;
  const float beam = std::max(0.0f, (2 * W - 2 * (w[0] + w[1] + w[4] + w[5]) + 5 * beamOverlap) / 4);
  piece[2]->size.x = 2 * beam / s;
  piece[3]->size.x = 2 * beam / s;
  piece[6]->size.x = 2 * W / s;
  measure();
  const float g = (2 * W - 2 * w[0] - 2 * w[1] - 2 * w[2] - 2 * w[3] - 2 * w[4] - 2 * w[5]) / 5;
  piece[0]->transform().setLocalPosition({w[0] - W, 0, 0});
  piece[5]->transform().setLocalPosition({W - w[5], 0, 0});
  piece[6]->transform().setLocalPosition({0, h[6] - H, 0});
  piece[1]->transform().setLocalPosition({g + 2 * w[0] - W + w[1], 0, 0});
  piece[2]->transform().setLocalPosition({-g / 2 - w[2], H - h[2], 0});
  piece[3]->transform().setLocalPosition({g / 2 + w[3], H - h[3], 0});
  piece[4]->transform().setLocalPosition({g / 2 + 2 * w[3] + g + w[4], 0, 0});
  locatePlayers();
}

void BackGround::deleteIconOfAct(const Citizen& citizen) {
  if (auto* door = dynamic_cast<IconCitizen*>(citizen._iconCitizen)) door->deleteIconOfAct();
}

void BackGround::addIconOfAct(const Citizen& citizen, const std::shared_ptr<IRole>& role) {
  if (!role) return;
  if (auto* door = dynamic_cast<IconCitizen*>(citizen._iconCitizen)) door->addIconOfAct(*role);
}

void BackGround::initCitizens(AllCitizens& citizens, IPanelAccept* card) {
  auto* panelAccept = dynamic_cast<PanelAccept*>(card);
  arAllIcons.clear();
  hasIcons = true;
  if (!_prefCitizen) throw std::logic_error("BackGround: no door template");
  if (citizens.size() > placeCount)
    engine::Log::warning("BackGround: the table has " + std::to_string(citizens.size()) +
                         " citizens, the house shows the first " + std::to_string(placeCount));
  for (const auto& citizen : citizens.citizens()) {
    IconCitizen& icon = _prefCitizen->instantiate(&gameObject());
    icon.init(citizen, SPRITES_, panelAccept);
    arAllIcons.push_back(&icon);
  }
  if (!arAllIcons.empty()) {
    _startWidthOfIconCitizen = arAllIcons.front()->transform().localScale().x;
    _startHeightOfIconCitizen = arAllIcons.front()->transform().localScale().y;
  }
  locatePlayers();
}

void BackGround::locatePlayers() {
  if (!hasIcons) return;
  const float s = _startHeightOfBack > 0 ? 10 / _startHeightOfBack : 1;
  const std::vector<int> places = placesFor(arAllIcons.size());
  for (std::size_t k = 0; k < arAllIcons.size(); ++k) {
    IconCitizen& icon = *arAllIcons[k];
    if (k >= places.size()) {
      // Beyond the scene's places: the door exists for its citizen but is not shown.
      icon.gameObject().setActive(false);
      continue;
    }
    const int p = places[k];
    icon.transform().setLocalScale(
        {s * _startWidthOfIconCitizen, s * _startHeightOfIconCitizen, s * _startHeightOfIconCitizen});
    if (p < static_cast<int>(arPlaceseForCitizens.size()) && arPlaceseForCitizens[p])
      icon.transform().setPosition(arPlaceseForCitizens[p]->transform().position());
    setFlorParametr(icon, p + 1);
  }
  // Each lamp lights a door of this table.
  const std::vector<int> lamps = lampPlacesFor(arAllIcons.size(), _arLamps.size());
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    const auto place = static_cast<std::size_t>(lamps[i]);
    if (!_arLamps[i] || place >= arPlaceseForCitizens.size() || !arPlaceseForCitizens[place]) continue;
    const engine::Vec3 door = arPlaceseForCitizens[place]->transform().position();
    _arLamps[i]->transform().setPosition({door.x, door.y + lampAboveDoor, door.z});
  }
}

void BackGround::setNight(bool isNight) {
  if (isNight) {
    if (_globalLight && _lightofRoom) _globalLight->color = _lightofRoom->colorGlobal;
    const int angle = engine().random().range(35, 90);
    for (const auto& lamp : _arLamps) {
      if (!lamp) continue;
      lamp->setEnabled(true);
      lamp->innerAngle = static_cast<float>(angle);
      if (_lightofRoom) lamp->color = _lightofRoom->color;
    }
  } else {
    if (_globalLight) _globalLight->color = engine::Color::white();
    for (const auto& lamp : _arLamps)
      if (lamp) lamp->setEnabled(false);
  }
  isNight_ = isNight;
}
