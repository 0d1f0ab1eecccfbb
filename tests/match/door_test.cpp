/*
 * Checks that citizens pass arming, received actions, deaths and help pulses on to their own
 * doors, and that a missing door or role is refused before the citizen changes. SetUp gives the
 * room's citizens recording doors, which gather their calls in lists that the tests compare. A
 * citizen is looked up by number, while the doors vector follows the table's order.
 */
#include "recording_door.h"
#include "room_fixture.h"

namespace {

class Doors : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    // Sized before the loop because the citizens keep raw pointers into the vector; growing it
    // later would leave them dangling.
    doors.resize(citizens.size());
    for (std::size_t i = 0; i < citizens.size(); ++i) citizens.citizens()[i]->addIcon(&doors[i]);
  }
  // The cast holds because SetUp attached a RecordingDoor; after addIcon(nullptr) this would
  // dereference null.
  RecordingDoor& doorOf(int number) { return *static_cast<RecordingDoor*>(citizen(number)->_iconCitizen); }

  std::vector<RecordingDoor> doors;
};

TEST_F(Doors, ArmingSkipsTheDisabledCitizensByNumber) {
  std::vector<int> chosen;
  const CitizenAction action = [&](const std::shared_ptr<Citizen>& c, const std::shared_ptr<IRole>&) {
    chosen.push_back(c->_number);
  };
  const auto stranger = std::make_shared<Citizen>(4, IRole::createRole("don"), "504");  // same number, other object
  // The barred list may hold a null entry, and it matches by number: the stranger bars citizen 4
  // though it is another object.
  citizens.setActionForClick(action, {stranger, nullptr, citizen(1)}, "whom to check");
  for (const auto& c : citizens.citizens()) {
    RecordingDoor& door = doorOf(c->_number);
    ASSERT_EQ(door.armed.size(), 1u) << c->_number;
    EXPECT_EQ(door.armed[0].textOfAction, "whom to check");
    const bool barred = c->_number == 4 || c->_number == 1;
    EXPECT_EQ(static_cast<bool>(door.armed[0].action), !barred) << c->_number;
    EXPECT_EQ(door.disabled, barred ? std::vector<bool>{true} : std::vector<bool>{}) << c->_number;
    if (door.armed[0].action) door.armed[0].action(c, nullptr);
  }
  // The order is the table's, not the numbers', with 4 and 1 left out.
  EXPECT_EQ(chosen, (std::vector<int>{3, 2, 5, 7, 6, 9, 8, 10, 11, 13, 12, 15, 14}));
}

TEST_F(Doors, CitizenCallsReachItsOwnDoor) {
  const auto role = IRole::createRole("sherif");
  citizen(9)->recieveAction(role, 2);
  citizen(9)->recieveAction(nullptr, 1);
  ASSERT_EQ(doorOf(9).received.size(), 2u);
  EXPECT_EQ(doorOf(9).received[0], (std::pair<std::shared_ptr<IRole>, int>(role, 2)));
  EXPECT_EQ(doorOf(9).received[1].first, nullptr);
  EXPECT_TRUE(doorOf(8).received.empty());

  citizen(9)->setDie(nullptr, true, false);
  citizen(9)->setDie(nullptr, false, true);
  EXPECT_EQ(doorOf(9).deaths, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));

  citizens.setHelpAnimation(true);
  citizens.setHelpAnimation(false);
  for (const auto& door : doors) EXPECT_EQ(door.helpPulses, (std::vector<bool>{true, false}));
}

TEST_F(Doors, AMissingDoorFailsWithoutChangingTheCitizen) {
  const auto c = citizen(3);
  c->addIcon(nullptr);
  // The door is checked before any state changes, so the citizen and the role both stay alive
  // after the throw.
  EXPECT_THROW(c->setDie(nullptr, true, false), std::logic_error);
  EXPECT_TRUE(c->_isAlive);
  EXPECT_TRUE(c->_role->isAlive);
  EXPECT_THROW(c->recieveAction(nullptr, 1), std::logic_error);
  EXPECT_THROW(c->setActionOnClick({}, true, "x"), std::logic_error);
  EXPECT_THROW(citizens.setHelpAnimation(true), std::logic_error);
}

TEST_F(Doors, RolesAreNeverNull) {
  EXPECT_THROW(citizen(3)->setRole(nullptr), std::invalid_argument);
  EXPECT_THROW(Citizen(1, nullptr, "504"), std::invalid_argument);
  // Writes the field directly to get past the check in setRole; setDie must then notice the null
  // role before it touches the life flag or the door.
  citizen(3)->_role = nullptr;
  EXPECT_THROW(citizen(3)->setDie(nullptr, true, false), std::invalid_argument);
  EXPECT_TRUE(citizen(3)->_isAlive);
  EXPECT_TRUE(doorOf(3).deaths.empty());
}

TEST_F(Doors, GameFinishAndRevealedRoles) {
  citizen(4)->setRole(roomStuff.getRole("don"));
  citizen(4)->setGameFinish();
  // Compares pointers: the citizen shares the room's own role object.
  EXPECT_EQ(citizen(4)->_role, roomStuff.roles()[0]);
  EXPECT_TRUE(citizen(4)->_isGameFinish);
  EXPECT_FALSE(citizen(2)->_isGameFinish);
}

}  // namespace
