#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/task.h"
#include "match/table/IModel.h"

class Citizen;
class IconCitizen;
class IRole;

// A role's walking figure: sent to its target doors it enters at the screen edge on the door's
// floor, walks there, acts 7 seconds, and moves on to its further targets; without a target it
// paces the lower floors; in a death view it plays the role's death.
class Model : public engine::Component, public IModel {
 public:
  static constexpr float actSeconds = 7;
  static constexpr float seasonSpeedFactor = 48;
  // Base height of each floor, bottom to top.
  static constexpr float florBaseY[4] = {-4.961f, -2.457f, 0.043f, 2.51f};

  std::vector<engine::Handle<engine::SpriteRenderer>> allSprites;
  engine::Handle<engine::Animator> _animator;
  bool isTestModel = false;
  std::function<void()> _callbackForAudioShoot;
  bool isLeft = true;
  std::shared_ptr<IRole> _role;
  float leftXAppear = -15.55f, rightXAppear = 15.55f;
  int numberActOnCitizen = 1;

  // Every target door of the figures sent since the night results last renewed it.
  static std::vector<std::shared_ptr<Citizen>>& arTargetsOfNight();

  void init(std::shared_ptr<IRole> role, const std::string& layer, std::function<void()> callbackForAudioShoot,
            int plusOrderLayer = 0);
  void setlayer(const std::string& layer, int orderLayer = 0);
  void moveToDoor(std::shared_ptr<Citizen> citizen, std::shared_ptr<Citizen> anotherCitizen,
                  std::shared_ptr<Citizen> moreCitizen, bool isAddAsTarget);
  void showDie(const IRole& role, bool isDay);
  // The season screen's run: faces right when isCreateLeft (else left) and runs towards the point,
  // at seasonSpeedFactor times its speed in the units of its parent area, until it arrives or its
  // "walk" is set false; it does not act there.
  void moveToRangInSeason(engine::Vec3 pointToMove, bool isCreateLeft);
  const std::shared_ptr<IRole>& getRole() const { return _role; }
  // The match flow's view of the figure (IModel).
  std::shared_ptr<IRole> role() const override { return _role; }
  void destroyModel() override;
  engine::Animator* getAnimator() const { return _animator.get(); }
  void eventShoot();
  void eventFall() {}

  static int checkNumberOfActOnCitizen(const Citizen& citizen);
  // The stand offset beside a door for a role and a count of figures at that door.
  static float standOffset(const IRole& role, int numberActOnCitizen);
  void initModelOnFlor(int flor);
  float moveToXofCitizen(const Citizen& citizen, int n) const;
  static bool isOneLine(const Citizen& citizen, const Citizen& anotherCitizen);

 protected:
  void update() override;

 private:
  static IconCitizen* doorOf(const Citizen& citizen);
  void face(bool right);
  bool stepTowards(engine::Vec3 point, float speed);
  engine::Task moveTo(engine::Vec3 point, std::shared_ptr<Citizen> citizen, std::shared_ptr<Citizen> anotherCitizen,
                      std::shared_ptr<Citizen> moreCitizen, bool isOnNewSeason);
  engine::Task moveWithoutTarget(engine::Vec3 point);
  void setBool(const char* name, bool value);
};
