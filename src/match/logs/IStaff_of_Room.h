#pragma once

class GameController;

// The roster of the roles in play.
class IStaff_of_Room {
 public:
  virtual ~IStaff_of_Room() = default;

  virtual void init(GameController& gameController) = 0;
  virtual void open(GameController& gameController) = 0;
};
