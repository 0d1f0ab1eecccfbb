// Reading and writing a typical room object: two players, the decor, the roles in play and a
// table of 15 citizens, a few kilobytes of compact JSON.

#include "json/json.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds one room object in memory, writes it to text once and shares that text between three
// benchmarks: parsing, writing, and the round trip of both. Throughput is based on the length of
// that text in all three, so their byte rates can be compared.
json::Value roomObject() {
  using json::Value;
  // Holds exactly 15 names, because the citizen loop below indexes it from 0 to 14.
  const char* roles[] = {"mafiaKill", "don",        "putana",  "lawyer", "mirnie", "sherif", "doctor", "bodyguard",
                         "detective", "journalist", "witness", "miner",  "spy",    "vor",    "twoface"};
  Value dekor = Value::object();
  // Every third place gets a ",5" suffix in its key, and the lamp number wraps at 12: place 4
  // gives "4" with "4_Lamp", place 12 gives "12,5" with "0_Lamp".
  for (int place = 1; place <= 24; ++place)
    dekor.add(std::to_string(place) + (place % 3 == 0 ? ",5" : ""), std::to_string(place % 12) + "_Lamp");
  dekor.add("DekorBack", "1003").add("DekorDoor", "504").add("DekorLight", "700");

  Value stuff = Value::array();
  Value citizens = Value::array();
  // Numbers run from 1 to 15, but only the first three citizens show their role; the rest are
  // "unknown".
  for (int i = 0; i < 15; ++i) {
    stuff.append(Value::ofText(roles[i]));
    citizens.append(Value::object().add("number", i + 1).add("role", i < 3 ? roles[i] : "unknown"));
  }
  // The escaped quotes and Cyrillic letters make the parser and writer handle more than plain
  // ASCII.
  Value players =
      Value::array()
          .append(Value::object().add("name", "Вечерний \"Дон\"").add("playerTeam", 1).add("isGameMaster", true))
          .append(Value::object().add("name", "sherif#4821").add("playerTeam", 0).add("isGameMaster", false));
  return Value::object()
      .add("id", "room-5f2c9a0e-7d41-4b8e-9c3a-2e6f1d0b8a77")
      .add("style", 2)
      .add("players", std::move(players))
      .add("dekorOfPlayer", "sherif#4821")
      .add("dekor", std::move(dekor))
      .add("roomStuff", std::move(stuff))
      .add("allCitizen", std::move(citizens))
      .add("randomLampForAnimate", -1);
}

const std::string& roomText() {
  // Built on the first call and kept for the whole run. Each benchmark calls this before its loop,
  // so the building is not timed.
  static const std::string text = roomObject().write();
  return text;
}

void BM_JsonParseRoom(benchmark::State& state) {
  const std::string& text = roomText();
  for (auto _ : state) benchmark::DoNotOptimize(json::parse(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_JsonParseRoom)->Unit(benchmark::kMicrosecond);

void BM_JsonWriteRoom(benchmark::State& state) {
  const json::Value room = json::parse(roomText());
  for (auto _ : state) benchmark::DoNotOptimize(room.write());
  // The library expects a total over all iterations, not the bytes of one.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * roomText().size()));
}
BENCHMARK(BM_JsonWriteRoom)->Unit(benchmark::kMicrosecond);

void BM_JsonParseWriteRoom(benchmark::State& state) {
  const std::string& text = roomText();
  // The text is both read and written here, yet its bytes are counted once per iteration.
  for (auto _ : state) benchmark::DoNotOptimize(json::parse(text).write());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonParseWriteRoom)->Unit(benchmark::kMicrosecond);

}  // namespace
