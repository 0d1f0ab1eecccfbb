/*
 * Checks which MyDebug calls reach the engine log: LogNew and layers 0 and 111 stay silent, while
 * layer 200, Log and LogServer write their text unchanged.
 */
#include "core/files/MyDebug.h"

#include <gtest/gtest.h>

#include "engine/log.h"

namespace {

TEST(MyDebugTest, OnlyLayer200AndThePlainLogsWrite) {
  engine::LogCapture log;
  MyDebug::LogNew("new");
  MyDebug::MyLog("layer 111", 111);
  MyDebug::MyLog("layer 0", 0);
  MyDebug::MyLog("layer 200", 200);
  MyDebug::Log("plain");
  MyDebug::LogServer("ERR - x");
  EXPECT_EQ(log.texts(engine::LogLevel::Info), (std::vector<std::string>{"layer 200", "plain", "ERR - x"}));
  EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
