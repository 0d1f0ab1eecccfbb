#pragma once

#include "core/widgets/Theme.h"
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
  engine::Color color1 = theme::logRow::success;
  engine::Color color2 = theme::logRow::failure;
  engine::Color color3 = theme::logRow::found;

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
