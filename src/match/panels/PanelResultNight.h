#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/task.h"
#include "engine/ui/text.h"
#include "json/json.h"
#include "match/model/CitizenRoleRecord.h"
#include "match/model/StepRecord.h"
#include "match/panels/IPanelResultNight.h"
#include "match/table/IconCitizenUI.h"
#include "match/widgets/IconRole.h"

class IGameController;
class IKillPanel;
class ScreenShaker;
class SPRITES;

// After the night: how many died, which of the opponent's roles acted, up to two brought back, and
// the death scenes in batches of up to three. The phase gets the revealed dead once, at the end.
class PanelResultNight : public engine::Component, public IPanelResultNight {
 public:
  engine::Handle<engine::GameObject> _parentPanelMafiaActing;
  engine::Handle<engine::GameObject> _panelMafiaActing;
  const engine::Prefab<IconRole>* _prefIconRole = nullptr;
  engine::Handle<engine::GameObject> _panelMirnieActing;
  engine::Handle<engine::GameObject> _panelDie;
  // The box of the two resurrection slots, shown only when someone came back.
  engine::Handle<engine::GameObject> _parentResureted;
  engine::Handle<IconCitizenUI> _resuretedCitizen;
  engine::Handle<IconCitizenUI> _resuretedCitizen2;
  engine::Handle<engine::Text> _textResultNight;
  std::vector<engine::Handle<IKillPanel>> arAllKillPanels;  // by batch size: 1, 2, 3
  engine::Handle<engine::AudioSource> _audioSourceBaraban;
  std::string _clipBaraban1 = "Sounds/drumroll_1";
  std::string _clipBaraban2 = "Sounds/drumroll_2";
  engine::Handle<engine::AudioSource> _audioSourceOfAppearense;
  std::string _clipDie_0 = "Sounds/quiet_night";
  engine::Handle<ScreenShaker> _screenShaker;
  engine::Handle<engine::Animation> _animation;  // "PrepareForKill", "Kill_0"
  engine::Handle<engine::GameObject> _backGround;

  IGameController* _gameController = nullptr;
  SPRITES* _SPRITES = nullptr;
  Callback _callback;
  std::vector<StepRecord> _arMirnieSteps;
  engine::TaskHandle showAllDie;

  // Numbers and roles: {"number"} and {"role"} records, paired by position.
  void show(const json::Value& arCitizensNumber, const json::Value& arCitizensRole,
            const std::vector<StepRecord>& arMafiaSteps, const std::vector<StepRecord>& arMirnieSteps,
            const std::vector<CitizenRoleRecord>& arResurected, SPRITES& sprites, IGameController& gameController,
            Callback callback);
  void goToGame(const std::vector<std::shared_ptr<Citizen>>& arCitizensReturnForLogs);

  // The match flow's form.
  void show(const json::Value& arNightDie, const json::Value& arNightDieRole, const std::vector<StepRecord>& stepsMafia,
            const std::vector<StepRecord>& stepsMirnie, const std::vector<CitizenRoleRecord>& newAliveCitizens,
            SPRITES* sprites, IGameController& gameController, Callback callback) override;
  // Hiding the panel shows the phase banner's "prepareForDay".
  void hide() override;
  bool isShown() const override;

  // The headline for n deaths.
  static std::string headline(std::size_t deaths);

  static PanelResultNight& create(engine::GameObject& parent);

 private:
  engine::Task showBatches(json::Value numbers, json::Value roles);
};
