#pragma once

// The client's settings: read once at start from assets/settings.json, then from the command line
// ("--set name=value", any number of times). Each setting has a kind (text, flag or whole number),
// a default, and may be secret: a secret's value is never written to a log line or a description.

#include "logging/log_sink.h"

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

enum class SettingKind { Text, Flag, Whole };

// The texts of a spec are not copied: they must outlive the settings (literals, as a rule).
struct SettingSpec {
  std::string_view name;
  SettingKind kind;
  std::string_view defaultValue;  // in command-line form: "true"/"false" for a flag, digits for a whole number
  bool secret;
  std::string_view about;
};

// The game's settings and their defaults:
//   host               game server host, with an optional port, no scheme ("127.0.0.1:3000")
//   secure             connect with TLS ("https") instead of plain ("http")          (false)
//   caFile             one extra CA certificate file trusted for TLS                 ("": system store only)
//   autoConnect        the link connects by itself when its scene object starts      (false)
//   autoReconnect      the link reconnects by itself after a loss                    (true)
//   analyticsKey       key of the analytics service, secret                          ("": not configured)
//   googleWebClientId  web client id of Google sign-in                               ("")
//   appleServiceId     service id of Sign in with Apple                              ("")
//   desktopTestToken   token of the desktop test sign-in, secret                     ("lantern451")
//   storePage          the app's store page, opened by the update and review prompts
//   communityPage, communityChat, videoChannel, streamChannel
//                      the four outside links of the settings panel
// The five addresses default to placeholders on example.com, to be set for each deployment.
std::span<const SettingSpec> gameSettings();

// A setting that does not exist, or is read as another kind than its own.
class SettingError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Settings {
 public:
  // Every setting at its default.
  explicit Settings(std::span<const SettingSpec> specs = gameSettings(), logging::LogSink log = {});

  // Defaults, then the file, then the command line: what the client does once at start.
  static Settings load(const std::filesystem::path& file, std::span<const std::string_view> args, logging::LogSink log);
  static Settings load(const std::filesystem::path& file, int argc, const char* const* argv, logging::LogSink log);

  // Reads a flat JSON object of settings (texts as strings, flags as true/false, whole numbers
  // as numbers). A missing or unreadable file, an unknown name or a value of the wrong kind
  // gives a warning and leaves the setting as it was.
  void readFile(const std::filesystem::path& file);
  // Applies every "--set name=value" of a command line; other arguments are left alone.
  void applyCommandLine(std::span<const std::string_view> args);
  // Sets one setting from its command-line form; false, with a warning, when the name is
  // unknown or the value malformed (then the setting keeps its value).
  bool set(std::string_view name, std::string_view value);

  // Typed reads. Throw SettingError for an unknown name or a setting of another kind.
  const std::string& text(std::string_view name) const;
  bool flag(std::string_view name) const;
  long long whole(std::string_view name) const;
  bool isSecret(std::string_view name) const;

  // One "name=value" line per setting, in order, each secret shown as "(hidden)".
  std::string describe() const;

 private:
  using Held = std::variant<std::string, bool, long long>;
  struct Entry {
    SettingSpec spec;
    Held value;
  };

  const Entry& entry(std::string_view name, SettingKind kind) const;
  Entry* find(std::string_view name);
  const Entry* find(std::string_view name) const;
  void warn(std::string_view line) const;

  std::vector<Entry> entries_;
  logging::LogSink log_;
};

}  // namespace services
