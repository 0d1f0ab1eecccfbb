/*
 * A role picture that can be clicked, carrying the targets that role may not choose and the roles
 * it may aim at. The prefab builds the widget's parts and connects the click; init then fills in
 * the role, the lists and the callback. A click hands the button itself to the callback, which can
 * read the lists from it.
 */
#include "match/RoleIconButton.h"

#include "core/widgets/Theme.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "match/PanelKit.h"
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
  IconRole::init(std::move(role), sprites, true);
  // The label is found by the child name the prefab gives it, so the two strings must stay equal.
  // The text is read from _role because the role argument was moved from just above.
  if (engine::GameObject* name = gameObject().findChild("Name"))
    if (auto* text = name->getComponent<engine::Text>()) text->setText(_role->name());
}

void RoleIconButton::onIconClick() {
  // Clicks before init, or with an empty callback, do nothing.
  if (_callback) _callback(*this);
}

engine::Prefab<RoleIconButton> roleIconButtonPrefab(float size) {
  // size is captured by value because the builder runs after this function has returned.
  return engine::Prefab<RoleIconButton>("RoleIconButton", [size](engine::GameObject& root) -> RoleIconButton& {
    engine::RectTransform::of(root).sizeDelta = {size, size + 50};
    auto& element = root.addComponent<engine::LayoutElement>();
    element.preferredWidth = size;
    element.preferredHeight = size + 50;
    engine::GameObject& face = root.addChild("Face");
    // Face and name are pinned to opposite ends of the root: for size 100 the root is 150 high,
    // the face takes 100 and the name 46 of the other 50.
    engine::RectTransform::of(face).place({.anchor = {0.5f, 1}, .size = {size, size}, .pivot = {0.5f, 1}});
    engine::ui::image(face, engine::Color{0.2f, 0.2f, 0.26f, 0.01f});
    auto& button = root.addComponent<RoleIconButton>();
    IconRole::buildParts(face, button);
    // The click sits on the face, while the handler belongs to the component on the root.
    auto& click = face.addComponent<engine::Button>();
    click.onClick.connect(button, &RoleIconButton::onIconClick);
    auto& name = panelkit::fitText(root, "Name", {.anchor = {0.5f, 0}, .size = {size + 30, 46}, .pivot = {0.5f, 0}},
                                   theme::font::caption, theme::text, 16);
    (void)name;
    return button;
  });
}
