#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/task.h"
#include "json/json.h"

class Citizen;
#include "match/table/IconCitizenUI.h"
class IGameController;
class ScreenShaker;
class SPRITES;

// One death reveal scene: the dead citizens' doors, their roles hidden, open; the screen shakes;
// each figure dies and its role is revealed, which is when the match model learns the role and marks
// the citizen dead.
class IKillPanel : public engine::Component {
 public:
  using Callback = std::function<void(const std::vector<std::shared_ptr<Citizen>>&)>;

  std::vector<engine::Handle<engine::GameObject>> arPositionOfSpawn;
  std::vector<engine::Handle<engine::GameObject>> arObjectsOnScene;
  const engine::Prefab<IconCitizenUI>* _prefDieCitizen = nullptr;
  engine::Handle<engine::AudioSource> _audioSource;
  std::string _shoot1 = "Sounds/shot_1";
  std::string _shoot2 = "Sounds/shot_2";

  std::vector<engine::Handle<IconCitizenUI>> arDieCitizens;
  IGameController* _gameController = nullptr;
  Callback _callback;
  ScreenShaker* _screenShaker = nullptr;
  bool _isDestroyAfterEnd = false;

  // The whole scene (9.25 s). Numbers and roles ({"number"} and {"role"} records) are paired up to
  // the shorter list; a role that is not a text reads "unknown", a number without a citizen is left
  // out with a warning; spawn points bound how many doors are shown.
  engine::Task showDie(json::Value arCitizensNumber, json::Value arCitizensRole, IGameController& gameController,
                       Callback callback, ScreenShaker* screenShaker, SPRITES& sprites, bool isDay,
                       bool isDestroyAfterEnd);
  void destroyAfterEnd();
  void audioShoot();

  // A kill scene with spawn points for `places` citizens, hidden.
  static IKillPanel& create(engine::GameObject& parent, const std::string& name, int places, bool isDay);

 private:
  struct Dead {
    std::shared_ptr<Citizen> citizen;
    std::string role;
  };
  engine::Task showRole(std::vector<Dead> dead, bool isDay);
  void reveal(const std::shared_ptr<Citizen>& citizen, const std::string& serverName,
              const std::vector<std::shared_ptr<Citizen>>& all);
};
