/*
 * Checks the players, the roles in play and the citizens that are read from a room's JSON, then
 * the lookups and counts made on them. Roles are built first and handed to AllCitizens::fromRoom,
 * so a citizen can point at the very object held in RoomStuff. That sharing drives much of the
 * behaviour here: a death marks the role object, and the counts read the roles, not the citizens.
 * Many checks therefore compare pointers or positions in the roles in play, since two roles may
 * bear the same name.
 */
#include <set>

#include "recording_door.h"
#include "roles/rMafiaKill.h"
#include "room_fixture.h"

namespace {

// Finds each role by pointer, not by name, so two roles named "doc" give different indices. An
// object that is not among the roles in play gives -1, which the tests use to prove that a lookup
// made a new one.
std::vector<int> indicesIn(const RoomStuff& stuff, const std::vector<std::shared_ptr<IRole>>& roles) {
  std::vector<int> out;
  for (const auto& role : roles) {
    const auto& all = stuff.roles();
    const auto at = std::find(all.begin(), all.end(), role);
    out.push_back(at == all.end() ? -1 : static_cast<int>(at - all.begin()));
  }
  return out;
}

using Model = RoomTest;

TEST_F(Model, BuiltFromTheRoomInItsOrder) {
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players.players()[0]->_name, "Alice");
  EXPECT_TRUE(players.players()[0]->_isMafia);
  EXPECT_TRUE(players.players()[0]->_isMyDekor);
  EXPECT_FALSE(players.players()[0]->_isGameMaster);
  EXPECT_FALSE(players.players()[1]->_isMafia);
  EXPECT_FALSE(players.players()[1]->_isMyDekor);
  EXPECT_TRUE(players.players()[1]->_isGameMaster);
  EXPECT_EQ(MyParametrs::myPlayer, players.players()[1]);

  std::vector<std::string> names;
  for (const auto& role : roomStuff.roles()) names.push_back(role->serverName());
  // The positions matter to the later tests: "doc" stands at 6 and 9, and "mirnie" at 8 and 10.
  EXPECT_EQ(names, (std::vector<std::string>{"don", "lawyer", "spy", "bodyguard", "putana", "sherif", "doc", "vor",
                                             "mirnie", "doc", "mirnie", "journalist"}));

  // Table order is not numeric order: citizen 4 comes first and 1 second. Lists of citizens
  // expected further down follow this sequence.
  EXPECT_EQ(numbers(citizens.citizens()), (std::vector<int>{4, 1, 3, 2, 5, 7, 6, 9, 8, 10, 11, 13, 12, 15, 14}));
  for (const auto& c : citizens.citizens()) {
    EXPECT_EQ(c->_doorServerName, "504");
    EXPECT_TRUE(c->_isAlive);
    EXPECT_FALSE(c->_isGameFinish);
    EXPECT_EQ(c->_iconCitizen, nullptr);
  }
}

TEST_F(Model, CitizensShareTheFirstRoleInPlayOfTheirName) {
  const auto& roles = roomStuff.roles();
  EXPECT_EQ(citizen(3)->_role, roles[6]);
  EXPECT_EQ(citizen(9)->_role, roles[6]);  // the second "doc" in play is held by nobody
  for (int number : {5, 8, 12, 14, 15}) EXPECT_EQ(citizen(number)->_role, roles[8]) << number;
  EXPECT_EQ(citizen(1)->_role, roles[5]);
}

TEST_F(Model, EachHiddenCitizenHasARoleOfItsOwn) {
  // Raw addresses suffice to count distinct roles, because the citizens keep all five objects
  // alive at once and no address can be reused.
  std::set<IRole*> hidden;
  for (int number : {4, 2, 6, 10, 13}) {
    const auto& role = citizen(number)->_role;
    EXPECT_EQ(role->serverName(), "unknown");
    EXPECT_EQ(indicesIn(roomStuff, {role}), std::vector<int>{-1});
    hidden.insert(role.get());
  }
  EXPECT_EQ(hidden.size(), 5u);
}

// The counterpart of the separate hidden roles: once "unknown" is itself a role in play, the name
// is found there and citizens 4 and 13 get that one object.
TEST_F(Model, HiddenCitizensShareWhenUnknownIsInPlay) {
  RoomStuff stuff;
  stuff.add(IRole::createRole("unknown"));
  stuff.add(IRole::createRole("sherif"));
  const AllCitizens table = AllCitizens::fromRoom(room, stuff);
  EXPECT_EQ(table.getCitizenByNumber(4)->_role, stuff.roles()[0]);
  EXPECT_EQ(table.getCitizenByNumber(13)->_role, stuff.roles()[0]);
}

TEST_F(Model, DeathsShowInTheAliveCountsThroughSharedRoles) {
  RecordingDoor door;
  for (const auto& c : citizens.citizens()) c->addIcon(&door);
  using Counts = std::array<int, 2>;
  // The counts cover the twelve roles in play (5 + 7), not the fifteen citizens. The second number
  // is the one that falls when the sheriff or a "mirnie" dies.
  EXPECT_EQ(roomStuff.getAliveMirnNumber(), (Counts{5, 7}));

  citizen(1)->setDie(nullptr, true, false);  // the sheriff, a role in play
  EXPECT_EQ(roomStuff.getAliveMirnNumber(), (Counts{5, 6}));
  citizen(4)->setDie(nullptr, true, false);  // a hidden role of its own: the counts do not see it
  EXPECT_EQ(roomStuff.getAliveMirnNumber(), (Counts{5, 6}));
  EXPECT_FALSE(citizen(4)->_isAlive);

  citizen(5)->setDie(nullptr, true, false);  // the first "mirnie", shared by five citizens
  // One shared role died, so the count drops by one, although five citizens hold that role.
  // Citizen 8 stays alive while its role is dead, so the two flags must not be taken for each
  // other. The next living "mirnie" is then the one at index 10.
  EXPECT_EQ(roomStuff.getAliveMirnNumber(), (Counts{5, 5}));
  EXPECT_TRUE(citizen(8)->_isAlive);
  EXPECT_FALSE(citizen(8)->_role->isAlive);
  EXPECT_EQ(roomStuff.getAliveRole("mirnie"), roomStuff.roles()[10]);

  // The dead are listed in table order (4, 1, 5), not in the order they died (1, 4, 5).
  EXPECT_EQ(numbers(citizens.getAllAliveOrDieCitizen(false)), (std::vector<int>{4, 1, 5}));
  EXPECT_EQ(citizens.getAllAliveOrDieCitizen(true).size(), 12u);

  // Reviving undoes both sides: the role counts again, 5 to 6, and the citizen leaves the list of
  // the dead.
  citizen(1)->setDie(nullptr, false, true);
  EXPECT_EQ(roomStuff.getAliveMirnNumber(), (Counts{5, 6}));
  EXPECT_TRUE(citizen(1)->_isAlive);
  EXPECT_EQ(numbers(citizens.getAllAliveOrDieCitizen(false)), (std::vector<int>{4, 5}));
}

TEST_F(Model, AliveMafiaAreTheLivingCitizensOfKnownMafiaRoles) {
  EXPECT_TRUE(citizens.getAllAliveMafia().empty());  // hidden roles count as peaceful
  RecordingDoor door;
  // Citizens 13 and 2 receive the same "don" object and 6 the "spy". The roles are given out as
  // 13, 2, 6, yet the result comes in table order.
  for (int number : {13, 2, 6}) citizen(number)->setRole(roomStuff.getRole(number == 6 ? "spy" : "don"));
  EXPECT_EQ(numbers(citizens.getAllAliveMafia()), (std::vector<int>{2, 6, 13}));
  citizen(6)->addIcon(&door);
  citizen(6)->setDie(nullptr, true, false);
  EXPECT_EQ(numbers(citizens.getAllAliveMafia()), (std::vector<int>{2, 13}));
}

// The table decides the order and the list decides how often: asking for 7 then 3 gives 3, 7,
// while asking for 5 twice gives it twice. Numbers nobody has are skipped, and a fraction is cut
// off, so 8.9 finds citizen 8. An entry without a number throws.
TEST_F(Model, CitizensByNumberComeInTableOrderOncePerListEntry) {
  struct Case {
    const char* list;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {R"([{"number": 5}, {"number": 5}])", {5, 5}},
      {R"([{"number": 7}, {"number": 3}])", {3, 7}},
      {R"([{"number": 1}, {"number": 4}])", {4, 1}},
      {R"([{"number": 99}, {"number": 12}])", {12}},
      {R"([{"number": 8.9}])", {8}},
      {R"([])", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(numbers(citizens.getCitizensByNumber(json::parse(c.list))), c.expected) << c.list;
  EXPECT_THROW(citizens.getCitizensByNumber(json::parse(R"([{"role": "doc"}])")), json::Error);
}

TEST_F(Model, CitizenByNumberIsTheFirstOrNone) {
  EXPECT_EQ(citizens.getCitizenByNumber(8)->_role->serverName(), "mirnie");
  EXPECT_EQ(citizens.getCitizenByNumber(0), nullptr);
  EXPECT_EQ(citizens.getCitizenByNumber(99), nullptr);
}

// Here the order of the request wins, unlike the search for citizens by number: "mirnie" before
// "doc" gives 8, 10 and then 6, 9. Each name brings every role in play that bears it, and the
// match is case-sensitive, so "Doc" finds nothing.
TEST_F(Model, RolesByNameKeepListOrderThenRoomOrder) {
  struct Case {
    const char* list;
    std::vector<int> expected;  // indices in the roles in play
  };
  const std::vector<Case> cases = {
      {R"([{"serverName": "mirnie"}, {"serverName": "doc"}])", {8, 10, 6, 9}},
      {R"([{"serverName": "vor"}, {"serverName": "don"}])", {7, 0}},
      {R"([{"serverName": "killer"}, {"serverName": "Doc"}])", {}},
      {R"([{"serverName": "spy"}, {"serverName": "spy"}])", {2, 2}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(indicesIn(roomStuff, roomStuff.getRoles(json::parse(c.list))), c.expected) << c.list;
}

// A name in play returns the shared object. A known name that is not in play, such as "mafiaKill",
// gives a new role of its own class on every call, and an unrecognised one gives a new living
// rNobody. Callers never get null in these cases, but must not expect two calls to agree.
TEST_F(Model, RoleLookupsFallBackToNewObjects) {
  EXPECT_EQ(roomStuff.getRole("doc"), roomStuff.roles()[6]);
  const auto kill = roomStuff.getRole("mafiaKill");
  ASSERT_TRUE(std::dynamic_pointer_cast<rMafiaKill>(kill));
  EXPECT_FALSE(std::dynamic_pointer_cast<rMafiaKill>(kill)->isKillUntop);
  EXPECT_NE(kill, roomStuff.getRole("mafiaKill"));
  for (std::string_view name : {"unknown", "killer", "Doc", ""}) {
    const auto first = roomStuff.getRole(name);
    EXPECT_EQ(first->className(), "rNobody") << name;
    EXPECT_EQ(first->serverName(), "unknown") << name;
    EXPECT_TRUE(first->isAlive);
    EXPECT_NE(first, roomStuff.getRole(name)) << name;
    EXPECT_EQ(indicesIn(roomStuff, {first}), std::vector<int>{-1});
  }
}

TEST_F(Model, AliveRoleIsTheFirstLivingOneOrANewHiddenRole) {
  roomStuff.roles()[6]->isAlive = false;
  EXPECT_EQ(roomStuff.getAliveRole("doc"), roomStuff.roles()[9]);
  roomStuff.roles()[9]->isAlive = false;
  const auto none = roomStuff.getAliveRole("doc");
  EXPECT_EQ(none->serverName(), "unknown");
  EXPECT_TRUE(none->isAlive);
  EXPECT_NE(none, roomStuff.getAliveRole("doc"));
  // Unlike getRole, this lookup does not create the named role when it is not in play; the hidden
  // role comes back instead.
  EXPECT_EQ(roomStuff.getAliveRole("mafiaKill")->serverName(), "unknown");
}

TEST_F(Model, TheLocalPlayerIsTheOneBearingTheNickExactly) {
  const auto earlier = Player::create("bob", false, false, false);
  ASSERT_EQ(MyParametrs::myPlayer, earlier);
  MyParametrs::nick = "Bob";
  // The result is dropped on purpose: reading a room creates its players, and creating one whose
  // name equals the nick sets myPlayer. No name here equals "Bob" exactly, so the earlier player
  // stays in place and is not cleared.
  AllPlayers::fromRoom(room);
  EXPECT_EQ(MyParametrs::myPlayer, earlier);
  MyParametrs::nick = "Alice";
  const AllPlayers again = AllPlayers::fromRoom(room);
  EXPECT_EQ(MyParametrs::myPlayer, again.players()[0]);
}

TEST_F(Model, PlayerTeamOneIsTheMafiaSide) {
  const std::vector<std::pair<const char*, bool>> cases = {{"1", true},    {"1.0", true}, {"0", false},    {"2", false},
                                                           {"1.5", false}, {"-1", false}, {"0.999", false}};
  for (const auto& [team, mafia] : cases) {
    // The team is spliced in as text so that the parser sees each spelling, such as 1.0. Only a
    // value equal to 1 means mafia: 1.5 is not cut to 1, nor is 0.999 rounded up.
    const auto one = json::parse(std::string(R"({"dekorOfPlayer": "", "players": [{"name": "x", "playerTeam": )") +
                                 team + R"(, "isGameMaster": false}]})");
    EXPECT_EQ(AllPlayers::fromRoom(one).players()[0]->_isMafia, mafia) << team;
  }
}

TEST_F(Model, AnEmptyDekorOfPlayerShowsNobodysDecor) {
  const auto one =
      json::parse(R"({"dekorOfPlayer": "", "players": [{"name": "a", "playerTeam": 1, "isGameMaster": true},
                                                                  {"name": "b", "playerTeam": 0, "isGameMaster": false}]})");
  const AllPlayers both = AllPlayers::fromRoom(one);
  ASSERT_EQ(both.size(), 2u);
  for (const auto& player : both.players()) EXPECT_FALSE(player->_isMyDekor);
}

TEST_F(Model, ARoomLackingWhatTheReaderNeedsFails) {
  // Each room lacks one key: isGameMaster, playerTeam, dekorOfPlayer, then players.
  const std::vector<const char*> players = {
      R"({"dekorOfPlayer": "a", "players": [{"name": "a", "playerTeam": 1}]})",
      R"({"dekorOfPlayer": "a", "players": [{"name": "a", "isGameMaster": true}]})",
      R"({"players": [{"name": "a", "playerTeam": 1, "isGameMaster": true}]})", R"({"dekorOfPlayer": "a"})"};
  for (const char* text : players) EXPECT_THROW(AllPlayers::fromRoom(json::parse(text)), json::Error) << text;
  EXPECT_THROW(RoomStuff::fromRoom(json::parse(R"({"roomStuff": ["don", 5]})")), json::Error);
  EXPECT_THROW(AllCitizens::fromRoom(json::parse(R"({"dekor": {"DekorDoor": "500"}})"), roomStuff), json::Error);
  EXPECT_THROW(AllCitizens::fromRoom(json::parse(R"({"allCitizen": [{"number": 1, "role": "doc"}]})"), roomStuff),
               json::Error);
  // With both the door and the list present the read succeeds, and the number 6.7 is cut to 6.
  const auto fractional = AllCitizens::fromRoom(
      json::parse(R"({"dekor": {"DekorDoor": "500"}, "allCitizen": [{"number": 6.7, "role": "doc"}]})"), roomStuff);
  EXPECT_EQ(numbers(fractional.citizens()), std::vector<int>{6});
}

}  // namespace
