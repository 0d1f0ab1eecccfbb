#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"

// A picture that is only a name, for registry tests.
class FakePicture final : public engine::Picture {
 public:
  explicit FakePicture(std::string name) : name_(std::move(name)) {}
  int width() const override { return 1; }
  int height() const override { return 1; }
  const std::string& name() const override { return name_; }

 private:
  std::string name_;
};

inline engine::Sprite fakeSprite(std::string name) { return std::make_shared<FakePicture>(std::move(name)); }

inline std::vector<engine::Sprite> fakeSprites(std::initializer_list<const char*> names) {
  std::vector<engine::Sprite> out;
  for (const char* name : names) out.push_back(fakeSprite(name));
  return out;
}

// A picture source that hands out a named picture for every path except those marked missing.
struct FakePictures {
  engine::Sprite operator()(std::string_view assetPath) {
    if (missing.contains(std::string(assetPath))) return nullptr;
    return fakeSprite(std::string(assetPath));
  }
  std::set<std::string> missing;
};
