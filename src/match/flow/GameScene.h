#pragma once

namespace engine {
class Engine;
}
class IBackGround;
class IBackGroundObjects;
class IPanelLogsOfAction;
class IOpponentSmile;
class IPanelAccept;
class IPanelDayAction;
class IPanelNightAction;
class IPanelResultDay;
class IPanelResultNight;
class IPanelStartGame;
class ISmilePanel;
class IStaff_of_Room;

// The panels of the table and of the match panels that the "Game" scene hands to its controller.
// Each one left null is made by the scene; tests pass recording doubles. The objects given must
// live as long as the scene.
struct GameSceneParts {
  IBackGround* backGround = nullptr;
  IBackGroundObjects* backGroundObjects = nullptr;
  IPanelStartGame* panelStartGame = nullptr;
  IPanelNightAction* panelNightAction = nullptr;
  IPanelResultNight* panelResultNight = nullptr;
  IPanelDayAction* panelDayAction = nullptr;
  IPanelResultDay* panelResultDay = nullptr;
  IStaff_of_Room* staffOfRoom = nullptr;
  IPanelLogsOfAction* log = nullptr;
  IPanelAccept* panelAccept = nullptr;
  ISmilePanel* smilePanel = nullptr;
  IOpponentSmile* opponentSmile = nullptr;
};

// The "Game" scene: camera, sprite registry, canvas, the match controller with its receiver, the
// banner, timer, hint panel, end screens and waiting notice, wired together. The match starts from
// MyParametrs::roomFromServer when the scene starts.
void buildGameScene(engine::Engine& game);
void buildGameScene(engine::Engine& game, const GameSceneParts& parts);
