/*
 * Resolves a table name and key to a text: the base class tries the current language, then the
 * fallback, and asks the virtual table() for each, while the derived classes decide where tables
 * come from. The file version parses JSON on first use and caches the result; the fake serves what
 * put() stored and records the lookups.
 */
#include "services/string_tables.h"

#include "json/json.h"
#include "services/text_file.h"

#include <algorithm>

namespace services {

namespace {

// Language and table names become path parts: only letters, digits, '_' and '-'.
bool safeName(std::string_view name) {
  // Without '.', '/' and '\' a name such as "../en" cannot lead out of the localization directory.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// table() returns a reference, so the shared empty table needs static storage to outlive the call.
const StringTables::Table& emptyTable() {
  static const StringTables::Table table;
  return table;
}

}  // namespace

StringTables::StringTables(std::string language, std::string fallback, logging::LogSink log)
    : language_(std::move(language)), fallback_(std::move(fallback)), log_(std::move(log)) {}

void StringTables::warn(std::string_view line) const {
  if (log_) log_(logging::LogLevel::Warning, line);
}

std::string StringTables::text(std::string_view tableName, std::string_view key) {
  for (const std::string* language : {&language_, &fallback_}) {
    const Table& entries = table(*language, tableName);
    // An entry whose text is empty counts as found, so the fallback is not consulted for it.
    if (const auto found = entries.find(key); found != entries.end()) return found->second;
    // With "en" as both languages a second pass would only repeat the same failed search.
    if (language_ == fallback_) break;
  }
  // emplace reports true only for the first miss of a pair. The language is not part of the pair,
  // so a miss already reported stays silent after setLanguage().
  if (warnedMissing_.emplace(std::string(tableName), std::string(key)).second)
    warn("Texts: no entry \"" + std::string(key) + "\" in table \"" + std::string(tableName) + "\" for \"" + language_ +
         "\" nor \"" + fallback_ + "\"");
  return "[" + std::string(tableName) + "/" + std::string(key) + "]";
}

FileStringTables::FileStringTables(std::filesystem::path assetsDir, std::string language, logging::LogSink log,
                                   std::string fallback)
    : StringTables(std::move(language), std::move(fallback), std::move(log)),
      localizationDir_(std::move(assetsDir) / "Localization") {}

const StringTables::Table& FileStringTables::table(const std::string& language, std::string_view name) {
  std::pair<std::string, std::string> id(language, name);
  auto found = cache_.find(id);
  // The empty table of a failed load is cached too, which keeps the file from being read and
  // warned about on each lookup. References handed out earlier stay valid, as std::map does not
  // move its elements on insertion.
  if (found == cache_.end()) found = cache_.emplace(id, load(language, name)).first;
  return found->second;
}

StringTables::Table FileStringTables::load(const std::string& language, std::string_view name) const {
  const std::string shown = language + "/" + std::string(name) + ".json";
  // Checked before the path is built, since joining an absolute path would drop localizationDir_.
  if (!safeName(language) || !safeName(name)) {
    warn("Texts: refused table name \"" + shown + "\"");
    return {};
  }
  const std::optional<std::string> content = readTextFile(localizationDir_ / language / (std::string(name) + ".json"));
  if (!content) {
    warn("Texts: no table " + shown);
    return {};
  }
  const json::ParseOutcome read = json::parseChecked(*content);
  if (!read.error.empty() || !read.value.isObject()) {
    warn("Texts: table " + shown + " is not a JSON object" + (read.error.empty() ? "" : " (" + read.error + ")"));
    return {};
  }
  Table entries;
  std::size_t skipped = 0;
  const auto& keys = read.value.fieldNames();
  const auto& values = read.value.fieldValues();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (const auto text = values[i].tryText()) entries.emplace(keys[i], *text);  // a repeated key keeps its first text
    else ++skipped;
  }
  if (skipped > 0)
    warn("Texts: table " + shown + ": " + std::to_string(skipped) + " entries that are not texts skipped");
  return entries;
}

FakeStringTables::FakeStringTables(std::string language, logging::LogSink log, std::string fallback)
    : StringTables(std::move(language), std::move(fallback), std::move(log)) {}

void FakeStringTables::put(std::string language, std::string table, std::string key, std::string text) {
  // The table is created on first use, and a later put() for the same key replaces the text,
  // whereas a table read from a file keeps the first.
  tables_[{std::move(language), std::move(table)}].insert_or_assign(std::move(key), std::move(text));
}

std::string FakeStringTables::text(std::string_view table, std::string_view key) {
  // Recorded before the search, so misses are listed too, and once per call even when both
  // languages are tried.
  lookups_.emplace_back(table, key);
  return StringTables::text(table, key);
}

const StringTables::Table& FakeStringTables::table(const std::string& language, std::string_view name) {
  const auto found = tables_.find({language, std::string(name)});
  return found == tables_.end() ? emptyTable() : found->second;
}

}  // namespace services
