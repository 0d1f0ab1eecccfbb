/*
 * Holds what the kinds of log row share: storing the data a row was made from, and laying out a
 * row with text above a line of icons. A kind's create calls the base version first and then adds
 * its own content.
 */
#include "match/logs/ILog.h"

#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

ILog* ILog::create(const std::string& text, const json::Value& arRole,
                   const std::vector<std::shared_ptr<Citizen>>& arCitizen, SPRITES& sprites) {
  if (engine::Text* t = _text.get()) t->setText(text);
  arRole_ = arRole;
  arCitizen_ = arCitizen;
  // Kept as a pointer, so the sprites must outlive the row; the records and the citizen list are
  // copied.
  sprites_ = &sprites;
  return nullptr;
}

engine::Image& ILog::buildIconRow(engine::GameObject& root, ILog& row, float width, float height, engine::Color back,
                                  const char* iconsName, float iconsHeight, engine::GameObject*& icons) {
  engine::RectTransform::of(root).sizeDelta = {width, height};
  root.addComponent<engine::LayoutElement>().minHeight = height;
  engine::Image& image = engine::ui::image(root, back);
  // The text takes the top 64 units (8 + 56) and the icons the bottom iconsHeight + 10. A height
  // of 210 with icons of 136 is filled exactly: 64 + 146.
  row._text = engine::ui::text(root, "Text",
                               {.anchor = {0.5f, 1}, .position = {0, -8}, .size = {width - 40, 56}, .pivot = {0.5f, 1}},
                               {.fontSize = theme::font::body, .color = theme::text});
  icons = &root.addChild(iconsName);
  engine::RectTransform::of(*icons).place(
      {.anchor = {0.5f, 0}, .position = {0, 10}, .size = {width - 40, iconsHeight}, .pivot = {0.5f, 0}});
  auto& layout = icons->addComponent<engine::HorizontalLayoutGroup>();
  layout.spacing = 16;
  layout.childHAlign = engine::HAlign::Center;
  layout.childVAlign = engine::VAlign::Middle;
  return image;
}
