/*
 * Holds typed settings built from a list of specs and fills them in layers: defaults, then a JSON
 * file, then --set arguments, with the later layer winning. Bad input from the file or command
 * line costs a warning and leaves the held value alone. The typed readers are stricter: an unknown
 * name or wrong kind there throws SettingError. Each entry's value always holds the type its
 * spec's kind calls for, and the readers rely on that.
 */
#include "services/settings.h"

#include "json/json.h"
#include "services/text_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace services {

namespace {

// The array size must match the rows: an extra row fails to compile, while a missing one leaves a
// blank spec with an empty name. Row order is also the order of describe(). A true in the fourth
// column makes describe() hide the value.
constexpr std::array<SettingSpec, 14> specs = {{
    {"host", SettingKind::Text, "127.0.0.1:3000", false, "game server host, optional port"},
    {"secure", SettingKind::Flag, "false", false, "TLS connection to the game server"},
    {"caFile", SettingKind::Text, "", false, "extra CA certificate file for TLS"},
    {"autoConnect", SettingKind::Flag, "false", false, "connect when the link starts"},
    {"autoReconnect", SettingKind::Flag, "true", false, "reconnect after a loss"},
    {"analyticsKey", SettingKind::Text, "", true, "analytics service key"},
    {"googleWebClientId", SettingKind::Text, "", false, "Google sign-in web client id"},
    {"appleServiceId", SettingKind::Text, "", false, "Sign in with Apple service id"},
    {"desktopTestToken", SettingKind::Text, "lantern451", true, "token of the desktop test sign-in"},
    {"storePage", SettingKind::Text, "https://example.com/store", false, "the app's store page"},
    {"communityPage", SettingKind::Text, "https://example.com/community", false, "community page"},
    {"communityChat", SettingKind::Text, "https://example.com/chat", false, "community chat invite"},
    {"videoChannel", SettingKind::Text, "https://example.com/video", false, "video channel"},
    {"streamChannel", SettingKind::Text, "https://example.com/stream", false, "streaming channel"},
}};

std::string_view kindName(SettingKind kind) {
  // There is no default label, so compilers can warn when a new kind lacks a case; the return
  // after the switch covers values outside the enum.
  switch (kind) {
    case SettingKind::Text: return "text";
    case SettingKind::Flag: return "flag";
    case SettingKind::Whole: return "whole number";
  }
  return "unknown";
}

// Spellings are exact and case-sensitive: "on" is true, but "On" or an empty text gives nullopt,
// which lets callers tell a bad value from false.
std::optional<bool> readFlag(std::string_view text) {
  if (text == "true" || text == "1" || text == "on") return true;
  if (text == "false" || text == "0" || text == "off") return false;
  return std::nullopt;
}

std::optional<long long> readWhole(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" parses as 12 with end short of
  // the text and is refused here. Values too large for long long come back as an error. A leading
  // minus is accepted, a plus or a space is not.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::span<const SettingSpec> gameSettings() { return specs; }

Settings::Settings(std::span<const SettingSpec> specList, logging::LogSink log) : log_(std::move(log)) {
  for (const SettingSpec& spec : specList) {
    Held value;
    switch (spec.kind) {
      case SettingKind::Text: value = std::string(spec.defaultValue); break;
      // A default that does not parse becomes false, or 0 for a whole number, without a warning.
      case SettingKind::Flag: value = readFlag(spec.defaultValue).value_or(false); break;
      case SettingKind::Whole: value = readWhole(spec.defaultValue).value_or(0); break;
    }
    entries_.push_back({spec, std::move(value)});
  }
}

Settings Settings::load(const std::filesystem::path& file, std::span<const std::string_view> args,
                        logging::LogSink log) {
  // The order decides who wins: with "secure": true in the file and --set secure=false, the result
  // is false.
  Settings settings(gameSettings(), std::move(log));
  settings.readFile(file);
  settings.applyCommandLine(args);
  return settings;
}

Settings Settings::load(const std::filesystem::path& file, int argc, const char* const* argv, logging::LogSink log) {
  // The views point into argv, and this vector outlives the call below, so the span stays valid.
  // The program name may be included, since arguments other than --set are skipped.
  const std::vector<std::string_view> args(argv, argv + argc);
  return load(file, args, std::move(log));
}

void Settings::warn(std::string_view line) const {
  if (log_) log_(logging::LogLevel::Warning, line);
}

namespace {

// A template lets the const and non-const find share one loop; the first entry with the name wins.
template <class Entries>
auto* findIn(Entries& entries, std::string_view name) {
  for (auto& e : entries)
    if (e.spec.name == name) return &e;
  // Both returns must deduce the same pointer type, so a bare nullptr would not compile. decltype
  // does not evaluate front(), so an empty container is fine.
  return static_cast<decltype(&entries.front())>(nullptr);
}

}  // namespace

Settings::Entry* Settings::find(std::string_view name) { return findIn(entries_, name); }

const Settings::Entry* Settings::find(std::string_view name) const { return findIn(entries_, name); }

// No problem in the file stops loading: a missing or malformed file keeps all defaults, and a bad
// field is skipped on its own.
void Settings::readFile(const std::filesystem::path& file) {
  const std::optional<std::string> content = readTextFile(file);
  if (!content) {
    warn("Settings: no file " + file.string() + ", defaults kept");
    return;
  }
  const json::ParseOutcome read = json::parseChecked(*content);
  // Valid JSON of another kind, such as [1], has no parse error and is reported as "wrong kind".
  if (!read.error.empty() || !read.value.isObject()) {
    warn("Settings: " + file.string() + " is not a JSON object (" +
         (read.error.empty() ? std::string("wrong kind") : read.error) + "), defaults kept");
    return;
  }
  const auto& names = read.value.fieldNames();
  const auto& values = read.value.fieldValues();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    // Comparing addresses tells repeats apart: a lookup by name leads to one value, so for
    // {"host": "a", "host": "b"} the second sits at another address and is skipped.
    if (&read.value.field(name) != &values[i]) {
      warn("Settings: \"" + name + "\" given twice in the file, the first one is used");
      continue;
    }
    Entry* e = find(name);
    if (!e) {
      warn("Settings: unknown setting \"" + name + "\" in the file");
      continue;
    }
    const json::Value& v = values[i];
    // Inside this switch, continue moves to the next field after a successful store, while break
    // leads to the warning below it.
    switch (e->spec.kind) {
      case SettingKind::Text:
        if (v.isText()) {
          e->value = v.text();
          continue;
        }
        break;
      case SettingKind::Flag:
        // Only a JSON true or false counts here; the text "true" is refused, though --set accepts
        // it.
        if (v.isBool()) {
          e->value = v.boolean();
          continue;
        }
        break;
      case SettingKind::Whole:
        // A JSON number is checked as a double: 3.0 is taken, 3.5 is not. From 2^53 on, doubles
        // can no longer represent every whole number, so larger magnitudes are refused, which also
        // keeps the cast in range.
        if (v.isNumber() && v.number() == std::trunc(v.number()) && std::abs(v.number()) < 0x1p53) {
          e->value = static_cast<long long>(v.number());
          continue;
        }
        break;
    }
    warn("Settings: \"" + name + "\" in the file is not a " + std::string(kindName(e->spec.kind)) + ", kept as it was");
  }
}

void Settings::applyCommandLine(std::span<const std::string_view> args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--set") continue;
    if (i + 1 == args.size()) {
      warn("Settings: --set without name=value");
      return;
    }
    // Advancing i consumes the pair, so it is not examined as an option itself.
    const std::string_view pair = args[++i];
    // Splitting at the first '=' lets values contain more of them: "host=a=b" sets host to "a=b".
    // An empty value passes, so "caFile=" clears that text; an empty name does not.
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos || equals == 0) {
      warn("Settings: --set needs name=value");
      continue;
    }
    set(pair.substr(0, equals), pair.substr(equals + 1));
  }
}

// Returns true only when the value was stored; an unknown name or a value that does not parse
// leaves the entry as it was.
bool Settings::set(std::string_view name, std::string_view value) {
  // Values are never quoted in warnings: a mistyped name may carry a secret.
  Entry* e = find(name);
  if (!e) {
    warn("Settings: unknown setting \"" + std::string(name) + "\"");
    return false;
  }
  switch (e->spec.kind) {
    case SettingKind::Text: e->value = std::string(value); return true;
    case SettingKind::Flag:
      if (const auto flag = readFlag(value)) {
        e->value = *flag;
        return true;
      }
      break;
    case SettingKind::Whole:
      if (const auto whole = readWhole(value)) {
        e->value = *whole;
        return true;
      }
      break;
  }
  warn("Settings: \"" + std::string(name) + "\" needs a " + std::string(kindName(e->spec.kind)) + ", kept as it was");
  return false;
}

const Settings::Entry& Settings::entry(std::string_view name, SettingKind kind) const {
  const Entry* e = find(name);
  if (!e) throw SettingError("unknown setting \"" + std::string(name) + "\"");
  // This check keeps std::get in the readers from throwing, because the constructor, readFile and
  // set all store the type that matches the kind.
  if (e->spec.kind != kind)
    throw SettingError("setting \"" + std::string(name) + "\" is a " + std::string(kindName(e->spec.kind)) +
                       ", not a " + std::string(kindName(kind)));
  return *e;
}

// The reference points into the entry, so a later set() of the same name changes the text behind
// it; copy it to keep the old value.
const std::string& Settings::text(std::string_view name) const {
  return std::get<std::string>(entry(name, SettingKind::Text).value);
}

bool Settings::flag(std::string_view name) const { return std::get<bool>(entry(name, SettingKind::Flag).value); }

long long Settings::whole(std::string_view name) const {
  return std::get<long long>(entry(name, SettingKind::Whole).value);
}

bool Settings::isSecret(std::string_view name) const {
  const Entry* e = find(name);
  // Throws instead of answering false, so a misspelt name cannot pass for a setting that may be
  // shown.
  if (!e) throw SettingError("unknown setting \"" + std::string(name) + "\"");
  return e->spec.secret;
}

std::string Settings::describe() const {
  std::string out;
  for (const Entry& e : entries_) {
    out += e.spec.name;
    out += '=';
    // Tested before the value is touched, so a secret's content does not reach the output, not
    // even whether it is empty.
    if (e.spec.secret) out += "(hidden)";
    else if (const auto* text = std::get_if<std::string>(&e.value)) out += *text;
    else if (const auto* flag = std::get_if<bool>(&e.value)) out += *flag ? "true" : "false";
    else out += std::to_string(std::get<long long>(e.value));
    out += '\n';
  }
  return out;
}

}  // namespace services
