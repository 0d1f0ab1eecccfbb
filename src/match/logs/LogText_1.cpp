/*
 * Fills a row with one icon per citizen under its text. The prefab wires the icon template, icon
 * line and background into the row, and create then instantiates the icons, recolours the row for
 * a redirection and supplies a text for an empty list.
 */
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
  // The redirection is recognised by this exact, case-sensitive word in the text, so changed
  // wording must be changed here too.
  if (text.find("Перенаправлено") != std::string::npos)
    if (engine::Image* back = _back.get()) back->color = color1;
  // Replaces the text the base stored on the label. It depends on the list, not on the icons made.
  if (arCitizen.empty()) _text->setText(txt::nobodyDie());
  return this;
}

engine::Prefab<ILog> LogText_1::prefab(float width) {
  // Static because rows keep a pointer to this template and use it later in create.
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
    auto& row = root.addComponent<LogText_1>();
    engine::GameObject* icons = nullptr;
    row._back = buildIconRow(root, row, width, 210, theme::logRow::death, "PanelOfIcon", 136, icons);
    row._panelOfIcon = icons;
    row._prefIcon = &icon;
    return row;
  });
}
