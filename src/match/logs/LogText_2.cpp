#include "match/logs/LogText_2.h"

#include "core/widgets/Theme.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "match/widgets/IconRole.h"
#include "roles/IRole.h"

ILog* LogText_2::create(const std::string& text, const json::Value& arRole,
                        const std::vector<std::shared_ptr<Citizen>>& arCitizen, SPRITES& sprites) {
  ILog::create(text, arRole, arCitizen, sprites);
  if (arRole.isArray() && _prefIcon && _panelOfRole)
    for (const json::Value& record : arRole.elements())
      _prefIcon->instantiate(_panelOfRole.get())
          .init(IRole::createRole(record.field("actingCitizen").text()), sprites, true);
  return this;
}

engine::Prefab<ILog> LogText_2::prefab(float width) {
  static const engine::Prefab<IconRole> icon("IconRole", [](engine::GameObject& root) -> IconRole& {
    engine::RectTransform::of(root).sizeDelta = {104, 104};
    IconRole& widget = root.addComponent<IconRole>();
    IconRole::buildParts(root, widget);
    return widget;
  });
  return engine::Prefab<ILog>("LogText_2", [width](engine::GameObject& root) -> ILog& {
    engine::RectTransform::of(root).sizeDelta = {width, 184};
    root.addComponent<engine::LayoutElement>().minHeight = 184;
    engine::ui::image(root, engine::Color{0.1f, 0.16f, 0.28f, 1});
    auto& row = root.addComponent<LogText_2>();
    row._text = engine::ui::text(
        root, "Text", {.anchor = {0.5f, 1}, .position = {0, -8}, .size = {width - 40, 56}, .pivot = {0.5f, 1}},
        {.fontSize = theme::font::body, .color = theme::text});
    engine::GameObject& icons = root.addChild("PanelOfRole");
    engine::RectTransform::of(icons).place(
        {.anchor = {0.5f, 0}, .position = {0, 10}, .size = {width - 40, 110}, .pivot = {0.5f, 0}});
    auto& layout = icons.addComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 16;
    layout.childHAlign = engine::HAlign::Center;
    layout.childVAlign = engine::VAlign::Middle;
    row._panelOfRole = icons;
    row._prefIcon = &icon;
    return row;
  });
}
