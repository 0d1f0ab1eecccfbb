/*
 * Table-driven checks of how numbers become ints and how slash-separated lists are split and
 * searched. Each table row runs under SCOPED_TRACE, so a failure names its row. The number rows go
 * through the free functions and through a Value holding the same number, and both must give the
 * same int. A further test reads fields of parsed text, where a missing name throws.
 */
#include "json/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct IntCase {
  double number;
  int truncated;
  int roundedEven;
};

TEST(JsonNumberRules, TruncateAndRoundHalfToEven) {
  constexpr int maxInt = std::numeric_limits<int>::max();
  constexpr int minInt = std::numeric_limits<int>::min();
  // A half goes to the even neighbour, so 2.5 rounds to 2 but 3.5 to 4, while truncating just
  // drops the fraction. Values beyond int, infinity included, stop at its limits, and NaN gives 0.
  // 16777217 is 2^24 + 1, which a float cannot hold, so a detour through float would fail its row.
  const std::vector<IntCase> cases = {
      {2.5, 2, 2},
      {0.5, 0, 0},
      {1.5, 1, 2},
      {3.5, 3, 4},
      {2.4999, 2, 2},
      {2.5001, 2, 3},
      {-0.5, 0, 0},
      {-1.5, -1, -2},
      {-2.5, -2, -2},
      {-2.7, -2, -3},
      {0, 0, 0},
      {7, 7, 7},
      {16777217, 16777217, 16777217},
      {1e12, maxInt, maxInt},
      {-1e12, minInt, minInt},
      {std::numeric_limits<double>::infinity(), maxInt, maxInt},
      {std::nan(""), 0, 0},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(json::toInt(c.number), c.truncated);
    EXPECT_EQ(json::roundEven(c.number), c.roundedEven);
    const json::Value v = json::Value::ofNumber(c.number);
    EXPECT_EQ(v.toInt(), c.truncated);
    EXPECT_EQ(v.roundEven(), c.roundedEven);
  }
}

TEST(JsonNumberRules, ReceivedCodes) {
  // A count sent as 2.5 reads 2; login code 0.5 is success (0), 1.5 is neither 0 nor 1.
  const json::Value v = json::parse(R"({"count":2.5,"errA":0.5,"errB":1.5})");
  EXPECT_EQ(v.field("count").toInt(), 2);
  EXPECT_EQ(v.field("errA").roundEven(), 0);
  EXPECT_EQ(v.field("errB").roundEven(), 2);
  EXPECT_THROW(v.field("missing").toInt(), json::Error);
  // Text is not parsed as a number: "3" reads 0, without a throw.
  EXPECT_EQ(json::Value::ofText("3").toInt(), 0);
}

struct SlashCase {
  const char* list;
  std::vector<std::string> members;
};

TEST(JsonSlashList, SplitsAtEverySlashKeepingEmptyMembers) {
  const std::vector<SlashCase> cases = {
      {"don/sherif/", {"don", "sherif", ""}},
      {"", {""}},
      {"don", {"don"}},
      {"/", {"", ""}},
      {"a//b", {"a", "", "b"}},
      {"/a", {"", "a"}},
  };
  for (const SlashCase& c : cases) {
    SCOPED_TRACE(c.list);
    const auto members = json::splitSlashList(c.list);
    EXPECT_EQ(std::vector<std::string>(members.begin(), members.end()), c.members);
  }
}

struct MemberCase {
  const char* list;
  const char* member;
  bool found;
};

TEST(JsonSlashList, MembersCompareWholeAndExactly) {
  // Splitting "a//b" yields an empty member, yet searching for "" must not find it.
  const std::vector<MemberCase> cases = {
      {"don/sherif/", "sherif", true},
      {"don/sherif/", "sher", false},
      {"don/sherif/", "don", true},
      {"don/sherif/", "", false},
      {"a//b", "", false},
      {"", "", false},
      {"Don/sherif", "don", false},
      {"mafiaKill", "mafiaKill", true},
      {"don/sherif", "don/sherif", false},
  };
  for (const MemberCase& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " has " + c.member);
    EXPECT_EQ(json::slashListHas(c.list, c.member), c.found);
  }
}

}  // namespace
