#pragma once

#include "engine/prefab.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "match/logs/ILog.h"

// Log row kind 3: the result of one action, with the acting role's picture and a background by the
// result's kind (1, 2 or 3).
class LogText_3 : public ILog {
 public:
  engine::Handle<engine::Image> _image;
  engine::Handle<engine::Image> _back;
  engine::Handle<engine::LayoutElement> _layoutElement;
  engine::Color color1{0.16f, 0.42f, 0.24f, 1};  // a success
  engine::Color color2{0.55f, 0.16f, 0.18f, 1};  // a failure
  engine::Color color3{0.6f, 0.45f, 0.12f, 1};   // something found out

  // The text shown is the first record's "result"; the text argument is not used. arRole needs at
  // least one record.
  ILog* create(const std::string& text, const json::Value& arRole,
               const std::vector<std::shared_ptr<Citizen>>& arCitizen, SPRITES& sprites) override;
  int logType() const override { return 3; }

  // Shows the text at fontSize, never smaller, and makes the row as tall as the wrapped text needs.
  void readAt(float fontSize);

  // The row's height as the template gives it.
  static constexpr float templateHeight = 48;
  static engine::Prefab<ILog> prefab(float width);
  // The row built on root (also a day-panel and result-panel template).
  static LogText_3& build(engine::GameObject& root, float width);
  // Length of a UTF-8 text in UTF-16 units.
  static std::size_t utf16Length(std::string_view utf8);
};
