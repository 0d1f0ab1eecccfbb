/*
 * Fills a row with an icon for each acting role in the JSON records. create turns each record's
 * "actingCitizen" into a role and gives it to a new icon in the line that the prefab laid out.
 */
#include "match/logs/LogText_2.h"

#include "core/widgets/Theme.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "match/widgets/IconRole.h"
#include "roles/IRole.h"

ILog* LogText_2::create(const std::string& text, const json::Value& arRole,
                        const std::vector<std::shared_ptr<Citizen>>& arCitizen, SPRITES& sprites) {
  ILog::create(text, arRole, arCitizen, sprites);
  // Anything but an array, such as null, leaves the row with its text alone. A role that occurs in
  // two records gets two icons.
  if (arRole.isArray() && _prefIcon && _panelOfRole)
    for (const json::Value& record : arRole.elements())
      _prefIcon->instantiate(_panelOfRole.get())
          .init(IRole::createRole(record.field("actingCitizen").text()), sprites, true);
  return this;
}

engine::Prefab<ILog> LogText_2::prefab(float width) {
  static const engine::Prefab<IconRole> icon = iconRolePrefab(104);
  return engine::Prefab<ILog>("LogText_2", [width](engine::GameObject& root) -> ILog& {
    auto& row = root.addComponent<LogText_2>();
    engine::GameObject* icons = nullptr;
    buildIconRow(root, row, width, 184, theme::logRow::acted, "PanelOfRole", 110, icons);
    row._panelOfRole = icons;
    row._prefIcon = &icon;
    return row;
  });
}
