#include "support/test_engine.h"

#include <random>

namespace engine {
namespace {

std::filesystem::path freshTempFolder() {
  std::random_device entropy;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto candidate = base / ("mafia-test-" + std::to_string(entropy()) + std::to_string(entropy()));
    if (std::filesystem::create_directory(candidate)) return candidate;
  }
}

}  // namespace

TestEngine::TestEngine(TestEngineOptions options) : dataDir_(freshTempFolder()) {
  auto backend = std::make_unique<HeadlessBackend>(options.screen, options.offscreen);
  backend_ = backend.get();
  EngineConfig config;
  config.assetsDir = options.assetsDir;
  config.dataDir = dataDir_;
  config.randomSeed = options.randomSeed;
  engine_ = std::make_unique<Engine>(std::move(backend), config);
}

TestEngine::~TestEngine() {
  engine_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void TestEngine::frames(int n) {
  for (int i = 0; i < n; ++i) {
    backend_->advanceClock(frameTime);
    engine_->step();
  }
}

void TestEngine::seconds(double s) {
  const double end = engine_->time().time + s - 1e-9;
  do frames(1);
  while (engine_->time().time < end);
}

GameObject& TestEngine::find(std::string_view path) {
  if (GameObject* o = tryFind(path)) return *o;
  throw std::out_of_range("no object at \"" + std::string(path) + "\"");
}

}  // namespace engine
