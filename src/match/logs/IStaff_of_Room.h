#pragma once

class IGameController;

// The roster of the roles in play.
class IStaff_of_Room {
 public:
  virtual ~IStaff_of_Room() = default;

  virtual void init(IGameController& gameController) = 0;
  virtual void open(IGameController& gameController) = 0;
};
