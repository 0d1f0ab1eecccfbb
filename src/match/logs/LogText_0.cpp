/*
 * Fills a heading row with its text in capitals and picks the colour from the wording. The prefab
 * starts the text in red, and create turns it black when the heading contains the word for night.
 */
#include "match/logs/LogText_0.h"

#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text_case.h"

ILog* LogText_0::create(const std::string& text, const json::Value& arRole,
                        const std::vector<std::shared_ptr<Citizen>>& arCitizen, SPRITES& sprites) {
  ILog::create(text, arRole, arCitizen, sprites);
  const std::string upper = engine::toUpper(text);
  engine::Text& shown = *_text;
  shown.setText(upper);
  // The table's word may be in lower case: compared in capitals, as the heading is shown.
  const std::string night = engine::toUpper(txt::night());
  // The empty check matters because find reports an empty word at position 0, which would turn
  // each heading black.
  if (!night.empty() && upper.find(night) != std::string::npos) shown.color = engine::Color{0, 0, 0, 1};
  return this;
}

engine::Prefab<ILog> LogText_0::prefab(float width) {
  // width is captured by value, since the builder can run after prefab has returned.
  return engine::Prefab<ILog>("LogText_0", [width](engine::GameObject& root) -> ILog& {
    engine::RectTransform::of(root).sizeDelta = {width, 64};
    root.addComponent<engine::LayoutElement>().minHeight = 64;
    engine::ui::image(root, theme::paper);
    auto& row = root.addComponent<LogText_0>();
    row._text = engine::ui::text(root, "Text", {.size = {width - 40, 60}},
                                 {.fontSize = theme::font::title - 8, .color = theme::inkRed});
    return row;
  });
}
