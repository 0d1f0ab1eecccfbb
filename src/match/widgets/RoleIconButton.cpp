/*
 * Makes a tappable row out of a role icon and its name, and carries the target lists that belong
 * to the role. The prefab builds the parts and connects the row's button to onIconClick; init then
 * stores the lists and the callback, fills the icon through IconRole and writes the caption. A tap
 * hands the whole button to the callback, which can read the role and the lists from it.
 */
#include "match/widgets/RoleIconButton.h"

#include "core/widgets/Theme.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "match/widgets/PanelKit.h"
#include "roles/IRole.h"

void RoleIconButton::init(std::shared_ptr<IRole> role, SPRITES& sprites,
                          std::vector<std::shared_ptr<Citizen>> disableTargets,
                          std::vector<std::shared_ptr<Citizen>> disableTargets_2,
                          std::vector<std::shared_ptr<Citizen>> disableTargets_3,
                          std::vector<std::shared_ptr<IRole>> arRolesAsTargets,
                          std::function<void(RoleIconButton&)> callback) {
  _disabledTargets = std::move(disableTargets);
  _disabledTargets_2 = std::move(disableTargets_2);
  _disabledTargets_3 = std::move(disableTargets_3);
  _arRolesAsTargets = std::move(arRolesAsTargets);
  _callback = std::move(callback);
  // role is moved away here, so the caption below reads the name from _role. The base init throws
  // on a null role, so _role is set by then.
  IconRole::init(std::move(role), sprites, true);
  setCaption(_role->name());
}

// Looks for the direct part named "Name" that the prefab makes; without it the call does nothing.
void RoleIconButton::setCaption(const std::string& caption) {
  if (engine::GameObject* name = gameObject().findChild("Name"))
    if (auto* text = name->getComponent<engine::Text>()) text->setText(caption);
}

void RoleIconButton::onIconClick() {
  // An empty callback is allowed: the tap is then ignored.
  if (_callback) _callback(*this);
}

engine::Prefab<RoleIconButton> roleIconButtonPrefab(float faceSize, float width) {
  return engine::Prefab<RoleIconButton>(
      "RoleIconButton", [faceSize, width](engine::GameObject& root) -> RoleIconButton& {
        engine::RectTransform::of(root).sizeDelta = {width, faceSize};
        auto& element = root.addComponent<engine::LayoutElement>();
        element.preferredWidth = width;
        element.preferredHeight = faceSize;
        // The whole row takes the tap: the picture's face and the name beside it.
        engine::ui::image(root, theme::faded(theme::panelBorder, 0.35f));
        engine::GameObject& face = root.addChild("Face");
        // buildParts takes its sizes from the object it is given, so the icon gets a square child
        // of its own; built on the row it would be as wide as the row.
        engine::RectTransform::of(face).place({.anchor = {0, 0.5f}, .size = {faceSize, faceSize}, .pivot = {0, 0.5f}});
        engine::ui::image(face, theme::faded(theme::inset, 0.01f));
        auto& button = root.addComponent<RoleIconButton>();
        IconRole::buildParts(face, button);
        auto& click = root.addComponent<engine::Button>();
        click.onClick.connect(button, &RoleIconButton::onIconClick);
        // With faceSize 100 and width 400 the name starts at 116 and is 268 wide, which leaves the
        // same 16 units free at the right end.
        constexpr float gap = 16;
        engine::Text& name = panelkit::fitText(root, "Name",
                                               {.anchor = {0, 0.5f},
                                                .position = {faceSize + gap, 0},
                                                .size = {width - faceSize - 2 * gap, faceSize},
                                                .pivot = {0, 0.5f}},
                                               theme::font::body, theme::text, theme::font::body);
        name.hAlign = engine::HAlign::Left;
        return button;
      });
}
