/*
 * Supplies one room as JSON text and a fixture that turns it into match objects before a test body
 * runs. The parsed value feeds the players, then the role list, and the citizens come last because
 * they are built from the room together with that role list. The local player's identity sits in
 * static MyParametrs fields, so the fixture sets them up before a test and clears nick and player
 * after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state/MyParametrs.h"
#include "json/json.h"
#include "match/model/AllCitizens.h"
#include "match/model/AllPlayers.h"
#include "match/model/RoomStuff.h"

// A room of 15 citizens as the peaceful player "bob" gets it: his own roles known, the mafia's
// hidden, "doc" and "mirnie" each listed twice among the roles in play, table order not sorted.
inline const char* roomOf15 = R"({
  "id": "room-17", "style": 1,
  "players": [{"name": "Alice", "playerTeam": 1, "isGameMaster": false},
              {"name": "bob", "playerTeam": 0, "isGameMaster": true}],
  "dekorOfPlayer": "Alice",
  "dekor": {"DekorDoor": "504", "DekorBack": "3", "DekorLight": "701"},
  "roomStuff": ["don", "lawyer", "spy", "bodyguard", "putana",
                "sherif", "doc", "vor", "mirnie", "doc", "mirnie", "journalist"],
  "allCitizen": [{"number": 4, "role": "unknown"}, {"number": 1, "role": "sherif"},
                 {"number": 3, "role": "doc"}, {"number": 2, "role": "unknown"},
                 {"number": 5, "role": "mirnie"}, {"number": 7, "role": "vor"},
                 {"number": 6, "role": "unknown"}, {"number": 9, "role": "doc"},
                 {"number": 8, "role": "mirnie"}, {"number": 10, "role": "unknown"},
                 {"number": 11, "role": "journalist"}, {"number": 13, "role": "unknown"},
                 {"number": 12, "role": "mirnie"}, {"number": 15, "role": "mirnie"},
                 {"number": 14, "role": "mirnie"}],
  "randomLampForAnimate": 2
})";

// Derive from this fixture to get the parsed room and its models as protected members, rebuilt for
// each test, so a test may change them freely.
class RoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These statics outlive a test, so values left by an earlier one are dropped before the room
    // is read.
    MyParametrs::mainRole.reset();
    MyParametrs::myPlayer.reset();
    MyParametrs::nick = "bob";
    room = json::parse(roomOf15);
    // A fatal failure here leaves SetUp at once and the test body is skipped, so text that is not
    // a JSON object never reaches the fromRoom calls.
    ASSERT_TRUE(room.isObject());
    players = AllPlayers::fromRoom(room);
    roomStuff = RoomStuff::fromRoom(room);
    citizens = AllCitizens::fromRoom(room, roomStuff);
  }
  void TearDown() override {
    MyParametrs::nick.clear();
    MyParametrs::myPlayer.reset();
  }

  // Throws for a missing number instead of handing back null, so tests can dereference the result
  // directly and a wrong number shows up by its value.
  std::shared_ptr<Citizen> citizen(int number) const {
    auto found = citizens.getCitizenByNumber(number);
    if (!found) throw std::out_of_range("no citizen " + std::to_string(number));
    return found;
  }
  // Keeps the order and the duplicates of the list, so citizens 4 and 1 give {4, 1}; entries must
  // not be null.
  static std::vector<int> numbers(const std::vector<std::shared_ptr<Citizen>>& list) {
    std::vector<int> out;
    for (const auto& c : list) out.push_back(c->_number);
    return out;
  }

  json::Value room;
  AllPlayers players;
  RoomStuff roomStuff;
  AllCitizens citizens;
};
