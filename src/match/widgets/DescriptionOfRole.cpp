/*
 * Builds a description row and fills it with a role. The prefab's builder makes the frame, the
 * icon and the text and stores them in the row's handles, and init then writes a role into these
 * parts, so it has to run on a row that is already built. Whether the role is the main one is
 * decided by comparing server names with MyParametrs::mainRole.
 */
#include "match/widgets/DescriptionOfRole.h"

#include <stdexcept>

#include "core/state/MyParametrs.h"
#include "core/widgets/Theme.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "match/widgets/IconRole.h"
#include "match/widgets/PanelKit.h"
#include "roles/IRole.h"

void DescriptionOfRole::init(const std::shared_ptr<IRole>& role, SPRITES& sprites) {
  if (!role) throw std::invalid_argument("DescriptionOfRole::init without a role");
  const bool isMain = MyParametrs::mainRole && *MyParametrs::mainRole == role->serverName();
  _text->setText(role->description());
  _iconRole->init(role, sprites, true);
  if (engine::GameObject* frame = _ramkaMainRole.get()) frame->setActive(isMain);
  // Written in both cases, so a row filled again with an ordinary role does not keep the main
  // role's colour.
  _text->color = isMain ? _colorMain : engine::Color{1, 1, 1, 1};
}

engine::Prefab<DescriptionOfRole> descriptionOfRolePrefab(float width) {
  return engine::Prefab<DescriptionOfRole>(
      "DescriptionOfRole", [width](engine::GameObject& root) -> DescriptionOfRole& {
        namespace ui = engine::ui;
        engine::RectTransform::of(root).sizeDelta = {width, 120};
        root.addComponent<engine::LayoutElement>().minHeight = 120;
        ui::image(root, theme::inset);
        auto& row = root.addComponent<DescriptionOfRole>();
        // The frame of the player's own role lies on the row, however wide the list makes it.
        engine::GameObject& frame = ui::panel(root, "RamkaMainRole", {.size = {width, 120}}, theme::gold);
        engine::RectTransform::of(frame).stretch();
        // Four units less on each side leave a gold border: a 600 x 120 frame holds a 592 x 112
        // inner panel.
        engine::GameObject& inner = ui::panel(frame, "Inner", {.size = {width - 8, 112}}, theme::inset);
        engine::RectTransform::of(inner).stretch(4, 4, 4, 4);
        frame.setActive(false);
        row._ramkaMainRole = frame;
        row._iconRole =
            IconRole::create(root, {.anchor = {0, 0.5f}, .position = {14, 0}, .size = {100, 100}, .pivot = {0, 0.5f}});
        // The text starts 20 units after the icon (14 + 100 + 20) and ends 20 before the right
        // edge: 446 wide in a row of 600.
        row._text = panelkit::fitText(
            root, "Text", {.anchor = {0, 0.5f}, .position = {134, 0}, .size = {width - 154, 110}, .pivot = {0, 0.5f}},
            theme::font::body - 4, theme::text, 18);
        row._text->hAlign = engine::HAlign::Left;
        return row;
      });
}
