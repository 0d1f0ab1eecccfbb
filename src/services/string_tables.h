#pragma once

// Localized string tables: a table name and an entry key give a text in the current language.
// An entry missing there is taken from the fallback language (English); an entry missing in both
// gives the visible text "[table/key]" and one warning per table and key. Main thread only.

#include "logging/log_sink.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

class StringTables {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  virtual ~StringTables() = default;

  // The text of an entry, by the rules above. Never fails.
  virtual std::string text(std::string_view table, std::string_view key);

  // Switches the language of every later lookup ("en", "ru", ...).
  void setLanguage(std::string language) { language_ = std::move(language); }
  const std::string& language() const { return language_; }
  const std::string& fallbackLanguage() const { return fallback_; }

 protected:
  StringTables(std::string language, std::string fallback, logging::LogSink log);

  // The table of a language; empty when there is none.
  virtual const Table& table(const std::string& language, std::string_view name) = 0;

  void warn(std::string_view line) const;

 private:
  std::string language_;
  std::string fallback_;
  logging::LogSink log_;
  std::set<std::pair<std::string, std::string>> warnedMissing_;
};

// Tables read from <assets>/Localization/<language>/<table>.json, each a flat JSON object from entry
// key to text. A table is read the first time it is needed and kept for the run. A missing or
// unreadable file gives one warning and an empty table; entries that are not texts are skipped.
class FileStringTables final : public StringTables {
 public:
  FileStringTables(std::filesystem::path assetsDir, std::string language, logging::LogSink log,
                   std::string fallback = "en");

 private:
  const Table& table(const std::string& language, std::string_view name) override;
  Table load(const std::string& language, std::string_view name) const;

  std::filesystem::path localizationDir_;
  std::map<std::pair<std::string, std::string>, Table> cache_;
};

// Test double: tables filled by the test, and the record of every lookup made.
class FakeStringTables final : public StringTables {
 public:
  explicit FakeStringTables(std::string language = "en", logging::LogSink log = {}, std::string fallback = "en");

  void put(std::string language, std::string table, std::string key, std::string text);
  std::string text(std::string_view table, std::string_view key) override;
  // Every (table, key) looked up, in order.
  const std::vector<std::pair<std::string, std::string>>& lookups() const { return lookups_; }

 private:
  const Table& table(const std::string& language, std::string_view name) override;

  std::map<std::pair<std::string, std::string>, Table> tables_;
  std::vector<std::pair<std::string, std::string>> lookups_;
};

}  // namespace services
