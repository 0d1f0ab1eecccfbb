#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "json/json.h"

class AllCitizens;
class AllPlayers;
class Citizen;
class IRole;
class RoomStuff;

// What the match panels read and ask of the match controller: the model of the table, the counters
// and results of the phases, and the few views of the scene that the panels hand over to. The match
// controller implements it; tests use a recording double.
class IGameController {
 public:
  virtual ~IGameController() = default;

  // The citizens of the table in table order; std::logic_error before they are built.
  virtual AllCitizens& getAllCitizens() = 0;
  // The same, or null before they are built.
  virtual AllCitizens* findAllCitizens() = 0;
  // The roles in play; null until the room has given them (during the pick-and-ban).
  virtual RoomStuff* getRoomStuff() = 0;
  virtual const AllPlayers& getArPlayers() = 0;
  virtual int getNumberNights() const = 0;
  virtual int getNumberDays() const = 0;
  // The local player's side's steps of the last night (a list of step records; null before one).
  virtual const json::Value& getArMyLastStepsResult() = 0;

  // A figure of the role goes to its chosen doors (up to three, in click order) and joins the
  // figures on the table; called only when the sprite registry has a figure for the role.
  virtual void moveModelToDoors(const std::shared_ptr<IRole>& role,
                                const std::vector<std::shared_ptr<Citizen>>& targets) = 0;
  // The waiting-for-opponent view.
  virtual void showWaiting(bool isShow) = 0;
  // Whether the end-of-match panel is shown.
  virtual bool isEndGameShown() const = 0;
  // A numbered tutorial hint; callback runs when it is closed, or at once when it is not due.
  virtual void showEducation(const std::string& text, int number, std::function<void()> callback) = 0;
  // Closes the tutorial hint as its click would, when one is open.
  virtual void closeEducationIfOpen() = 0;
  // The phase banner in its "prepareForDay" state.
  virtual void showPrepareForDay() = 0;
};
