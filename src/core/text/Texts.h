#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/string_tables.h"

// The game's one way to its string tables. The start-up code hands over the string-table service
// once; every text of the client is then read through get(), in the service's current language.
class Texts {
 public:
  // The service every later lookup uses (a file-backed one in the client, a fake in tests).
  static void use(std::shared_ptr<services::StringTables> tables);
  // The service in use; throws std::logic_error when none was handed over.
  static services::StringTables& tables();
  // The text of an entry of a table, as the service gives it (its own text for a missing entry).
  static std::string get(std::string_view table, std::string_view key);

 private:
  static inline std::shared_ptr<services::StringTables> tables_;
};
