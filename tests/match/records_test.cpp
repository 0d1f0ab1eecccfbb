/*
 * Feeds small JSON texts to the match's record readers and checks the values that come out. The
 * readers are static calls on a parsed value, so the tests share no state and can run in any
 * order. A missing required field is expected to raise json::Error, an optional one to fall back
 * to a default, and a fraction in an integer field to be cut off.
 */
#include <gtest/gtest.h>

#include "match/model/ActingRoleRecord.h"
#include "match/model/ActionMarkRecord.h"
#include "match/model/CitizenRoleRecord.h"
#include "match/model/RoomRecord.h"
#include "match/model/StepRecord.h"

namespace {

json::Value read(const char* text) { return json::parse(text); }

// The style is compared without cutting the fraction: 2.0 equals 2, but 2.5 does not become 2, and
// the string "2" is not taken for a number. A room with no style raises an error instead of
// passing for an ordinary match.
TEST(RoomRecord, StyleTwoIsATournament) {
  const std::vector<std::pair<const char*, bool>> cases = {{R"({"style": 2})", true},    {R"({"style": 2.0})", true},
                                                           {R"({"style": 1})", false},   {R"({"style": 0})", false},
                                                           {R"({"style": 2.5})", false}, {R"({"style": "2"})", false}};
  for (const auto& [room, tournament] : cases) EXPECT_EQ(RoomRecord::isTournament(read(room)), tournament) << room;
  EXPECT_THROW(RoomRecord::isTournament(read("{}")), json::Error);
}

TEST(RoomRecord, FieldsTheMatchReads) {
  const auto room =
      read(R"({"id": "r9", "dekorOfPlayer": "bob", "dekor": {"DekorDoor": "512"}, "randomLampForAnimate": 3.9})");
  EXPECT_EQ(RoomRecord::id(room), "r9");
  EXPECT_EQ(RoomRecord::dekorOfPlayer(room), "bob");
  EXPECT_EQ(RoomRecord::doorServerName(room), "512");
  EXPECT_EQ(RoomRecord::randomLampForAnimate(room), 3);
  // A sent -1 and a missing field give the same result, so a caller cannot tell the two apart.
  EXPECT_EQ(RoomRecord::randomLampForAnimate(read(R"({"randomLampForAnimate": -1})")), -1);
  EXPECT_EQ(RoomRecord::randomLampForAnimate(read("{}")), -1);
  EXPECT_THROW(RoomRecord::doorServerName(read(R"({"dekor": {}})")), json::Error);
  EXPECT_THROW(RoomRecord::id(read("{}")), json::Error);
}

TEST(StepRecord, ReadsEachStepInOrder) {
  const auto steps = StepRecord::readList(read(
      R"([{"actingCitizen": "sherif", "result": "Citizen 4 is mafia", "resultType": 1},
          {"actingCitizen": "doc", "result": "", "resultType": 2.7}])"));
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].actingCitizen, "sherif");
  EXPECT_EQ(steps[0].result, "Citizen 4 is mafia");
  EXPECT_EQ(steps[0].resultType, 1);
  // An empty result is a valid value; only a missing one is an error, as the loop below checks.
  EXPECT_EQ(steps[1].result, "");
  EXPECT_EQ(steps[1].resultType, 2);
  // Each text leaves out a different one of the three fields, so each is shown to be required by
  // itself.
  for (const char* broken : {R"({"result": "", "resultType": 1})", R"({"actingCitizen": "doc", "resultType": 1})",
                             R"({"actingCitizen": "doc", "result": ""})"})
    EXPECT_THROW(StepRecord::read(read(broken)), json::Error) << broken;
}

TEST(CitizenRoleRecord, TheFollowUpFlagIsOptional) {
  const std::vector<std::pair<const char*, bool>> cases = {
      {R"({"number": 3, "role": "twoface"})", false},
      {R"({"number": 3, "role": "twoface", "isActAfterFindShouldBe": false})", false},
      {R"({"number": 3, "role": "twoface", "isActAfterFindShouldBe": true})", true}};
  for (const auto& [text, flag] : cases) {
    const auto record = CitizenRoleRecord::read(read(text));
    EXPECT_EQ(record.number, 3);
    EXPECT_EQ(record.role, "twoface");
    EXPECT_EQ(record.isActAfterFindShouldBe, flag) << text;
  }
  // The number is taken as it comes: 99 is read without being checked against the doors of a
  // table.
  EXPECT_EQ(CitizenRoleRecord::readList(read(R"([{"number": 99, "role": "doc"}])"))[0].number, 99);
  EXPECT_THROW(CitizenRoleRecord::read(read(R"({"number": 3})")), json::Error);
}

TEST(ActingRoleRecord, TargetListsAreReadWhenUsed) {
  const auto record = ActingRoleRecord::read(
      read(R"({"serverName": "agent", "disbledTargets": [{"number": 2}], "rolesAsTarget": [{"serverName": "don"}]})"));
  EXPECT_EQ(record.serverName, "agent");
  // The argument chooses one of the record's target lists. A list that was not sent still comes
  // back and raises json::Error only when its elements are read, while an argument outside the
  // range raises std::out_of_range at once.
  EXPECT_EQ(record.disbledTargetsFor(1).size(), 1u);
  EXPECT_EQ(record.rolesAsTarget.elements()[0].field("serverName").text(), "don");
  EXPECT_THROW(record.disbledTargetsFor(2).elements(), json::Error);  // missing: fails where it is needed
  EXPECT_THROW(record.disbledTargetsFor(4), std::out_of_range);
  EXPECT_THROW(ActingRoleRecord::read(read(R"({"disbledTargets": []})")), json::Error);
}

TEST(ActionMarkRecord, TargetAndRole) {
  const auto marks =
      ActionMarkRecord::readList(read(R"([{"target": 7, "role": "miner"}, {"target": 2.2, "role": "killer"}])"));
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[1].target, 2);
  EXPECT_EQ(marks[0].role, "miner");
  EXPECT_THROW(ActionMarkRecord::read(read(R"({"role": "miner"})")), json::Error);
}

}  // namespace
