#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "services/string_tables.h"

// String tables that answer "<table>/<key>" for every entry and count the lookups, so a test sees
// which entry a text came from and whether it was looked up at all.
class EchoTables final : public services::StringTables {
 public:
  EchoTables() : StringTables("en", "en", {}) {}
  std::string text(std::string_view table, std::string_view key) override {
    ++lookups;
    return std::string(table) + "/" + std::string(key);
  }
  int lookups = 0;

 private:
  const Table& table(const std::string&, std::string_view) override {
    static const Table none;
    return none;
  }
};

// Every role test starts without a main role, with echoing tables and with the TEXT_TABLE fields unread.
class RoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MyParametrs::mainRole.reset();
    Texts::use(echo);
    txt::resetForTests();
  }
  void TearDown() override {
    MyParametrs::mainRole.reset();
    txt::resetForTests();
  }
  std::shared_ptr<EchoTables> echo = std::make_shared<EchoTables>();
};
