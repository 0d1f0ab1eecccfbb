#include "match/logs/LogText_1.h"

#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "match/table/IconCitizenUI.h"

ILog* LogText_1::create(const std::string& text, const json::Value& arRole,
                        const std::vector<std::shared_ptr<Citizen>>& arCitizen, SPRITES& sprites) {
  ILog::create(text, arRole, arCitizen, sprites);
  for (const auto& citizen : arCitizen) {
    if (!citizen || !_prefIcon || !_panelOfIcon) continue;
    _prefIcon->instantiate(_panelOfIcon.get()).init(citizen, std::nullopt, sprites);
  }
  if (text.find("Перенаправлено") != std::string::npos)
    if (engine::Image* back = _back.get()) back->color = color1;
  if (arCitizen.empty()) _text->setText(txt::nobodyDie());
  return this;
}

engine::Prefab<ILog> LogText_1::prefab(float width) {
  static const engine::Prefab<IconCitizenUI> icon("IconCitizenUI", [](engine::GameObject& root) -> IconCitizenUI& {
    engine::RectTransform::of(root).sizeDelta = {96, 128};
    IconCitizenUI& widget = root.addComponent<IconCitizenUI>();
    IconRole::buildParts(root, widget);
    widget._textNumber = engine::ui::text(
        root, "Number", {.anchor = {0.5f, 0}, .position = {0, 4}, .size = {90, 34}, .pivot = {0.5f, 0}},
        {.fontSize = theme::font::caption, .color = theme::text});
    return widget;
  });
  return engine::Prefab<ILog>("LogText_1", [width](engine::GameObject& root) -> ILog& {
    engine::RectTransform::of(root).sizeDelta = {width, 210};
    root.addComponent<engine::LayoutElement>().minHeight = 210;
    auto& row = root.addComponent<LogText_1>();
    row._back = engine::ui::image(root, engine::Color{0.25f, 0.09f, 0.12f, 1});
    row._text = engine::ui::text(
        root, "Text", {.anchor = {0.5f, 1}, .position = {0, -8}, .size = {width - 40, 56}, .pivot = {0.5f, 1}},
        {.fontSize = theme::font::body, .color = theme::text});
    engine::GameObject& icons = root.addChild("PanelOfIcon");
    engine::RectTransform::of(icons).place(
        {.anchor = {0.5f, 0}, .position = {0, 10}, .size = {width - 40, 136}, .pivot = {0.5f, 0}});
    auto& layout = icons.addComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 16;
    layout.childHAlign = engine::HAlign::Center;
    layout.childVAlign = engine::VAlign::Middle;
    row._panelOfIcon = icons;
    row._prefIcon = &icon;
    return row;
  });
}
