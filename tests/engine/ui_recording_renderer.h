/*
 * Turns drawing calls into lines of text in one shared list, so a test can compare what was drawn
 * and in which order without a screen. The drawing overrides build their lines with the small
 * formatting helpers at the end, so equal values give equal text. Size queries, measuring and
 * saving leave no line. The list grows until the test clears it.
 */
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

// A Renderer that draws nothing and writes down every call, one line each, for tests to compare.
class RecordingRenderer : public engine::Renderer {
 public:
  struct Picture : engine::Picture {
    explicit Picture(std::string n) : name_(std::move(n)) {}
    int width() const override { return 64; }
    int height() const override { return 64; }
    const std::string& name() const override { return name_; }
    std::string name_;
  };

  std::vector<std::string> calls;
  std::vector<std::string> missingPictures;  // asset paths that give no picture

  engine::ScreenSize outputSize() const override { return {2000, 1080}; }
  void clear(engine::Color) override { calls.push_back("clear"); }
  void fillRect(engine::RectF r, engine::Color c) override { calls.push_back("fill " + rect(r) + " " + color(c)); }
  void drawSprite(const engine::Picture& p, engine::RectF r, float rotation, engine::Color tint) override {
    calls.push_back("sprite " + p.name() + " " + rect(r) + " " + num(rotation) + " " + color(tint));
  }
  // Gives for example "text (0,0 200x100) 20 [Hi|rgba(1,1,1,1)]". The text fitting tests read the
  // size from just behind the first closing bracket, so the order of the parts matters.
  void drawText(std::span<const engine::TextRun> runs, engine::RectF box, const engine::TextStyle& style) override {
    std::string line = "text " + rect(box) + " " + num(style.size);
    for (const auto& run : runs) line += " [" + std::string(run.text) + "|" + color(run.color) + "]";
    calls.push_back(line);
  }
  engine::Vec2 measureText(std::span<const engine::TextRun>, float, const engine::TextStyle&) override { return {}; }
  void pushClip(engine::RectF r) override { calls.push_back("clip " + rect(r)); }
  void popClip() override { calls.push_back("unclip"); }
  engine::Sprite picture(std::string_view path) override {
    // Written down before the path is looked up, so a missing picture leaves a line too.
    calls.push_back("load " + std::string(path));
    for (const auto& missing : missingPictures)
      if (missing == path) return nullptr;
    return std::make_shared<Picture>(std::string(path));
  }
  bool savePng(const std::filesystem::path&) override { return false; }

  // std::to_string gives six decimals, then the zeros at the end go: 0.5 stays "0.5", 100 becomes
  // "100." and then "100". The dot stops the erasing, so zeros of the whole part are kept.
  static std::string num(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }
  static std::string rect(engine::RectF r) {
    return "(" + num(r.x) + "," + num(r.y) + " " + num(r.w) + "x" + num(r.h) + ")";
  }
  static std::string color(engine::Color c) {
    return "rgba(" + num(c.r) + "," + num(c.g) + "," + num(c.b) + "," + num(c.a) + ")";
  }
};
