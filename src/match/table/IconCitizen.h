#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "match/model/CitizenDoor.h"
#include "match/table/PriviosActions.h"

class Citizen;
class PanelAccept;
class SPRITES;

// A citizen's door on the table: the door or role picture, frame and number, the action received
// this phase with its effects, the strip of earlier actions, the marks both players see, the
// player's paint and guess, the dead and disabled overlays and the tutorial pulse. A tap opens the
// citizen card with the action the phase armed.
class IconCitizen : public engine::Component, public CitizenDoor {
 public:
  // Drawn sizes (scene units) and the role picture's offset.
  static constexpr engine::Vec2 doorSize{1.669866f, 2.507761f};
  static constexpr engine::Vec2 roleSize{1.618729f, 2.430964f};
  static constexpr float roleY = -0.038f;
  static constexpr engine::Vec2 minerMarkSize{0.15f, 0.15f};
  static constexpr engine::Vec2 otherMarkSize{0.14f, 0.14f};
  static constexpr engine::Color deadTint{0.8f, 0.8f, 0.8f, 1.0f};

  // Parts, set by the template.
  engine::Handle<engine::Text> _textNumber;
  engine::Handle<engine::SpriteRenderer> _role;
  engine::Handle<engine::SpriteRenderer> _ramka;
  engine::Handle<engine::SpriteRenderer> _actionRecieve;
  engine::Handle<engine::SpriteRenderer> _iconOfAct;
  engine::Handle<engine::SpriteRenderer> _iconOfAct2;
  engine::Handle<PriviosActions> _priviosActions;
  std::vector<engine::Handle<engine::GameObject>> arAllParticlesOfEffect;
  engine::Handle<engine::GameObject> _particleOfRessurected;
  engine::Handle<engine::SpriteRenderer> _paint;
  engine::Handle<engine::Text> _textIdeaOfRole;
  // The band behind the guess text, shown with it (optional).
  engine::Handle<engine::GameObject> _ideaBand;
  engine::Handle<engine::GameObject> _disabled;
  engine::Handle<engine::GameObject> _died;
  engine::Handle<engine::Animation> _animationHelpToClickOnDoor;

  // Written by the background, read by the figures.
  int _florNumber = 0;
  bool _isLeft = true;
  int _numberOfSlot = 0;

  void init(std::shared_ptr<Citizen> citizen, SPRITES* sprites, PanelAccept* panelAccept);

  void setActionOnClick(CitizenAction action, const std::string& textOfAction) override;
  void setDisabled(bool isDisabled) override;
  void recieveAction(const std::shared_ptr<IRole>& role, int numberOfAction) override;
  void setDie(bool isDie, bool isResurected) override;
  void playAnimForHelp(bool isPlay) override;

  void addIconOfAct(const IRole& role);
  void deleteIconOfAct();
  void setIdeaOfRole(std::string_view serverName);
  // Empty: no paint.
  void setPaint(std::string_view nameOfPaint);
  void setFlorParametr(int florNumber, bool isLeft, int numberOfSlot);

  engine::Sprite getRoleSprite() const;
  engine::Text* getIdeaOfRole() const { return _textIdeaOfRole.get(); }
  engine::SpriteRenderer* getIconOfAct() const { return _iconOfAct.get(); }
  engine::Sprite getPaintSprite() const;

  const std::shared_ptr<Citizen>& citizen() const { return _citizen; }
  const CitizenAction& actionOnClick() const { return _actionOnClick; }
  const std::string& textOfAction() const { return _textOfAction; }
  // The tap on the door.
  void onClick();

  // The picture rule's choice for a citizen: the door picture (true) or the role picture.
  static bool showsDoorPicture(const Citizen& citizen, bool isStreamerModeOn);
  // The action picture's suffix: empty for no role, a role with one picture, or the first target.
  static std::string actionSuffix(const IRole* role, int numberOfAction);

 protected:
  void update() override;

 private:
  std::shared_ptr<Citizen> _citizen;
  PanelAccept* _panelAccept = nullptr;
  SPRITES* _SPRITES = nullptr;
  CitizenAction _actionOnClick;
  std::string _textOfAction;
  std::string _ideaOfRole = "none";
};
