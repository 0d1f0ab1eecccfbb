// Fuzz target for the JSON reader: any input must read without a crash, the reader and the check
// of received frames must take exactly the texts that nlohmann/json's parser takes (the reader's
// nesting limit aside), and whatever reads must write back to a text that reads as the same value.

#include "json/json.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "net/json_scanner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool silenced = (json::setLogSink(nullptr), true);
  (void)silenced;

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const json::ParseOutcome first = json::parseChecked(text);
  const bool accepted = nlohmann::json::accept(text);
  if (net::isJson(text) != accepted) __builtin_trap();
  const bool tooDeep = first.error.find("nesting") != std::string::npos;
  if (!text.empty() && !tooDeep && first.error.empty() != accepted) __builtin_trap();
  if (!first.error.empty()) return 0;
  const std::string written = first.value.write();
  const json::ParseOutcome second = json::parseChecked(written);
  if (!second.error.empty() || !(second.value == first.value) || second.value.write() != written) __builtin_trap();
  return 0;
}
