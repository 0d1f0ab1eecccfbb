#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/templates/IDekorLight.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/task.h"
#include "json/json.h"
#include "match/model/RoomDecor.h"
#include "match/table/IBackGround.h"
#include "match/table/IconCitizen.h"

class AllCitizens;
#include "match/table/BackGroundObjects.h"
class PanelAccept;
class SPRITES;

// The house of a match: the room's background with seven frame pieces fitted to the screen, the
// room's light style with one blinking lamp, and the doors on their places on the four floors.
class BackGround : public engine::Component, public IBackGround {
 public:
  static constexpr int placeCount = 15;

  engine::Handle<engine::SpriteRenderer> _back1, _back2, _back3, _back4, _back5, _back6, _back7;
  engine::Handle<engine::SpriteRenderer> _mainBack;
  engine::Handle<engine::GlobalLight2D> _globalLight;
  std::vector<engine::Handle<engine::PointLight2D>> _arLamps;
  std::vector<engine::Handle<engine::GameObject>> arPlaceseForCitizens;
  // The door template (TableBuilder::iconCitizen()); it outlives the scene.
  const engine::Prefab<IconCitizen>* _prefCitizen = nullptr;
  // The room's decor slots (set by the builder; the match set-up starts their task).
  engine::Handle<BackGroundObjects> _objects;

  float minIntensity = 0;
  float maxIntensity = 0.7f;
  float minBlinkSpeed = 0.1f;
  float maxBlinkSpeed = 5;

  int randomLampForAnimate = -1;
  bool isLightOn = true;
  float targetIntensity = 0;
  float blinkSpeed = 0;
  float _actualWidth = 0, _actualHeight = 0;
  std::shared_ptr<IDekorLight> _lightofRoom;
  float _startWidthOfIconCitizen = 0, _startHeightOfIconCitizen = 0;
  float _startHeightOfBack = 0;
  // The room picture's own size, before the layout makes it cover a wider view.
  engine::Vec2 _startSizeOfMainBack;
  SPRITES* SPRITES_ = nullptr;
  std::vector<IconCitizen*> arAllIcons;
  bool hasIcons = false;
  engine::TaskHandle action;

  void initBackGround(const json::Value& jsonDekor) override;
  // A tap on a door opens panelAccept when it is the citizen card (PanelAccept).
  void initCitizens(AllCitizens& citizens, IPanelAccept* panelAccept) override;
  void setNight(bool isNight) override;
  // The marks through the citizen's door.
  void deleteIconOfAct(const Citizen& citizen) override;
  void addIconOfAct(const Citizen& citizen, const std::shared_ptr<IRole>& role) override;
  bool _isNight() const { return isNight_; }
  // The checked decor of the room (after initBackGround).
  const RoomDecor& decor() const { return decor_; }

  // Floor (1 bottom .. 4 top) and side of a door slot (1..15); {0, true} for another number.
  struct Floor {
    int flor;
    bool isLeft;
    friend bool operator==(Floor, Floor) = default;
  };
  static Floor floorOfSlot(int numberOfSlot);
  // The place index of each door of a table of that many citizens (at most 15 are placed).
  static std::vector<int> placesFor(std::size_t citizenCount);
  // The door place each lamp hangs over, by lamp number, on a table of that many citizens: every
  // place is one of placesFor(citizenCount); empty when no door is shown.
  static std::vector<int> lampPlacesFor(std::size_t citizenCount, std::size_t lampCount);
  // How high above its door's centre a lamp hangs (world units): under the ceiling of the door's floor.
  static constexpr float lampAboveDoor = 1.3f;
  void setFlorParametr(IconCitizen& iconCitizen, int numberOfSlot);
  void locate();
  void locatePlayers();
  void layOut();

 protected:
  void update() override;

 private:
  void init();
  engine::Task Blink();
  engine::Task setPositions();

  bool isNight_ = false;
  RoomDecor decor_;
};
