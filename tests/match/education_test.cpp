#include <gtest/gtest.h>

#include "core/files/FileReader.h"
#include "core/state/MyParametrs.h"
#include "match/flow/PanelEducation.h"
#include "match/model/CitizenRoleRecord.h"
#include "support/test_engine.h"

namespace {

// "helpText" is tested on its whole text: after 12 is recorded, 1 and 2 count as shown too.
TEST(PanelEducationTest, AHintIsShownOnceByASubstringOfTheFile) {
  engine::TestEngine game;
  MyParametrs::resetAll();
  MyParametrs::nick = "bob";
  auto& canvas = game.create("Canvas");
  PanelEducation& panel = PanelEducation::create(canvas);
  int calls = 0;
  panel.init("first", 0, nullptr, [&] { ++calls; });
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(FileReader::ReadString("helpText"), "0\n");
  panel.onClick();
  EXPECT_EQ(calls, 1);
  FileReader::WriteString("helpText", "0\n12");
  struct Case {
    int number;
    bool due;
  } cases[] = {{1, false}, {2, false}, {12, false}, {24, true}, {7, false}, {0, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(panel.checkIsHelpNeed(c.number), c.due) << c.number;
  }
  MyParametrs::mmr = 6;
  EXPECT_TRUE(panel.checkIsHelpNeed(25));
  MyParametrs::nick = "guest#1";
  MyParametrs::resetAll();
}

// A "newAliveCitizens" number is compared as read: 99 tells only the role, 99.5 names a citizen.
TEST(CitizenRoleRecordTest, NinetyNineIsComparedAsRead) {
  struct Case {
    const char* json;
    bool names;
    int number;
  } cases[] = {{R"({"number":99,"role":"doc"})", false, 99},
               {R"({"number":99.5,"role":"doc"})", true, 99},
               {R"({"number":4,"role":"doc"})", true, 4}};
  for (const auto& c : cases) {
    const auto r = CitizenRoleRecord::read(json::parse(c.json));
    EXPECT_EQ(r.namesCitizen(), c.names) << c.json;
    EXPECT_EQ(r.number, c.number) << c.json;
  }
}

}  // namespace
