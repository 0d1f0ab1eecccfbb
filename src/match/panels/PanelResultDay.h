#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/widgets/Theme.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/prefab.h"
#include "engine/task.h"
#include "engine/ui/text.h"
#include "json/json.h"
#include "match/logs/ILog.h"
#include "match/model/StepRecord.h"
#include "match/panels/IPanelResultDay.h"
#include "match/widgets/IconRole.h"

class IGameController;
class IKillPanel;
class ScreenShaker;
class SPRITES;

// After the day: whether someone was executed, the death scene of the executed, and what the mafia
// did by day. The phase gets the executed once, at the first reveal (or an empty list).
class PanelResultDay : public engine::Component, public IPanelResultDay {
 public:
  engine::Handle<IKillPanel> _killPanel;    // 0 or 1 citizen
  engine::Handle<IKillPanel> _killPanel_2;  // 2 or more
  engine::Handle<engine::GameObject> _panelMafiaActing;
  engine::Handle<engine::GameObject> _panelMafiaActingRow;  // where the icons and rows go
  engine::Handle<engine::Text> _txtDayActingRole;
  const engine::Prefab<IconRole>* _prefRoleOfAction = nullptr;
  const engine::Prefab<ILog>* _log3 = nullptr;
  engine::Handle<engine::Text> _text;
  engine::Handle<engine::AudioSource> _audioSourceBaraban;
  std::string _clipBaraban1 = "Sounds/drumroll_1";
  std::string _clipBaraban2 = "Sounds/drumroll_2";
  engine::Handle<engine::AudioSource> _audioSourceAppearense;  // its clip set in the scene
  engine::Handle<ScreenShaker> _screenShaker;
  engine::Handle<engine::Animation> _animation;  // "PrepareForDie", "Kill_0_Day"
  engine::Handle<engine::GameObject> _backGround;
  engine::Handle<engine::Text> _txtOfTeamHelp;
  engine::Color _colorMafia = theme::mafia;

  IGameController* _gameController = nullptr;
  SPRITES* _SPRITES = nullptr;
  Callback _callback;

  void show(const json::Value& arCitizensNumber, const json::Value& arCitizensRole,
            const std::vector<StepRecord>& arMafiaSteps, SPRITES& sprites, IGameController& gameController,
            Callback callback);
  void finishExecute();

  // The match flow's form.
  void show(const json::Value& arDayDie, const json::Value& arDayDieRole, const std::vector<StepRecord>& stepsMafia,
            SPRITES* sprites, IGameController& gameController, Callback callback) override;
  void hide() override;
  bool isShown() const override;

  static PanelResultDay& create(engine::GameObject& parent);

 private:
  engine::Task reveal(json::Value numbers, json::Value roles);
  engine::Task showSideText(bool isMafia);
};
