/*
 * Fills a row for a single step: the acting role's picture, the result text and a background
 * chosen by result type. create sets a minimum height from the text's length, and readAt can then
 * raise it for a given font size by measuring the wrapped text. build makes the parts both of them
 * rely on.
 */
#include "match/logs/LogText_3.h"

#include <algorithm>

#include "core/sprites/SPRITES.h"
#include "core/widgets/Theme.h"
#include "engine/ui/build.h"
#include "match/widgets/PanelKit.h"

std::size_t LogText_3::utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte
    // A Cyrillic letter counts 1 although it takes two bytes; an emoji of four bytes counts 2.
    units += c >= 0xF0 ? 2 : 1;        // four-byte sequences need a surrogate pair
  }
  return units;
}

ILog* LogText_3::create(const std::string& text, const json::Value& arRole,
                        const std::vector<std::shared_ptr<Citizen>>& arCitizen, SPRITES& sprites) {
  ILog::create(text, arRole, arCitizen, sprites);
  // Reads the first record alone, so arRole must hold at least one. Its "result" then replaces the
  // text argument on the label.
  const json::Value& record = arRole.elements().at(0);
  _text->setText(record.field("result").text());
  if (engine::Image* image = _image.get()) image->setSprite(sprites.getRole(record.field("actingCitizen").text()));
  if (engine::Image* back = _back.get()) {
    const int type = record.field("resultType").toInt();
    if (type == 1) back->color = color1;
    else if (type == 2) back->color = color2;
    else if (type == 3) back->color = color3;
  }
  if (record.has("result")) {
    const std::size_t length = utf16Length(record.field("result").text());
    if (engine::LayoutElement* element = _layoutElement.get()) {
      // A result of 95 units gives 70 and one of 60 gives 55; below 60 the height from build
      // stays.
      if (length >= 90) element->minHeight = 70;
      else if (length >= 60) element->minHeight = 55;
    }
  }
  return this;
}

namespace {
// The text box inside the row: the picture on its left.
constexpr float textLeft = 64, textRight = 8, textMargin = 2;
}  // namespace

void LogText_3::readAt(float fontSize) {
  engine::Text* text = _text.get();
  if (!text) return;
  text->fontSize = fontSize;
  // Raising the minimum to the same size keeps the text from being shrunk below the size measured
  // here.
  text->minFontSize = fontSize;
  const float width = engine::RectTransform::of(gameObject()).sizeDelta.x - textLeft - textRight;
  // Measures the text now on the label, so create has to come first. A wrapped height of 60 gives
  // 60 + 4 + 8 = 72.
  const float height = panelkit::wrappedTextHeight(engine(), text->plainText(), fontSize, width) + 2 * textMargin + 8;
  // Takes the larger value, so a short text does not lower the height already set.
  if (engine::LayoutElement* element = _layoutElement.get()) element->minHeight = std::max(element->minHeight, height);
}

LogText_3& LogText_3::build(engine::GameObject& root, float width) {
  engine::RectTransform::of(root).sizeDelta = {width, templateHeight};
  auto& element = root.addComponent<engine::LayoutElement>();
  element.minHeight = templateHeight;
  auto& row = root.addComponent<LogText_3>();
  row._layoutElement = element;
  row._back = engine::ui::image(root, theme::inset);
  row._image =
      panelkit::picture(root, "Image", {.anchor = {0, 0.5f}, .position = {8, 0}, .size = {44, 44}, .pivot = {0, 0.5f}});
  engine::GameObject& textBox = root.addChild("TextBox");
  // Uses the same margins as readAt, which keeps the measured width equal to that of the box: a
  // row 500 wide leaves 428.
  engine::RectTransform::of(textBox).stretch(textLeft, textRight, textMargin, textMargin);
  row._text = panelkit::fitText(textBox, "Text", {}, theme::font::caption, theme::text, 14);
  engine::RectTransform::of(row._text->gameObject()).stretch();
  row._text->hAlign = engine::HAlign::Left;
  return row;
}

engine::Prefab<ILog> LogText_3::prefab(float width) {
  return engine::Prefab<ILog>("LogText_3", [width](engine::GameObject& root) -> ILog& { return build(root, width); });
}
