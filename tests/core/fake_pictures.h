#pragma once

#include <memory>
#include <set>
#include <string>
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

// A renderer that draws nothing and hands out named pictures for every path it is asked for,
// except the paths marked missing; it records every path asked for.
class FakeRenderer final : public engine::Renderer {
 public:
  engine::ScreenSize outputSize() const override { return {2000, 1080}; }
  void clear(engine::Color) override {}
  void fillRect(engine::RectF, engine::Color) override {}
  void drawSprite(const engine::Picture&, engine::RectF, float, engine::Color) override {}
  void drawText(std::span<const engine::TextRun>, engine::RectF, const engine::TextStyle&) override {}
  engine::Vec2 measureText(std::span<const engine::TextRun>, float, const engine::TextStyle&) override { return {}; }
  void pushClip(engine::RectF) override {}
  void popClip() override {}
  engine::Sprite picture(std::string_view assetPath) override {
    asked.emplace_back(assetPath);
    if (missing.contains(std::string(assetPath))) return nullptr;
    return fakeSprite(std::string(assetPath));
  }
  bool savePng(const std::filesystem::path&) override { return false; }

  std::vector<std::string> asked;
  std::set<std::string> missing;
};
