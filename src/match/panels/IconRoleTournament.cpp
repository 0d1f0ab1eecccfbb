/*
 * Shows one candidate role as a tappable picture and passes each tap on to the chooser. The
 * template function describes the button with its picture and frame. The chooser makes an instance
 * for each candidate and calls init on it, and until then a tap has no effect.
 */
#include "match/panels/IconRoleTournament.h"

#include <stdexcept>

#include "core/sprites/SPRITES.h"
#include "core/state/MyParametrs.h"
#include "core/widgets/Theme.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "match/panels/PanelChooseRoleTournament.h"
#include "match/widgets/PanelKit.h"
#include "roles/IRole.h"

void IconRoleTournament::init(std::shared_ptr<IRole> role, SPRITES& sprites, bool isModelNeed,
                              PanelChooseRoleTournament* mainPanel) {
  // Checked before any field changes, so a failed init leaves the icon as it was.
  if (!role) throw std::invalid_argument("IconRoleTournament::init without a role");
  _role = std::move(role);
  _SPRITES = &sprites;
  _mainPanel = mainPanel;
  const std::string view = _role->getServerNameForRoleView();
  // A role whose view name is "unknown" shows the door picture in place of a role picture.
  if (engine::Image* image = _image.get())
    image->setSprite(view == "unknown" ? sprites.getDoor(sprites.nameOfDoor) : sprites.getRole(view));
  // An unset main role marks no candidate.
  if (engine::GameObject* main = _mainRole.get())
    main->setActive(MyParametrs::mainRole && *MyParametrs::mainRole == _role->serverName());
  // The model stays null when the caller does not ask for it, as the chooser does not.
  _model = isModelNeed ? sprites.getModel(_role->serverName()) : nullptr;
}

void IconRoleTournament::onButtonClick() {
  // Both pointers are null until init has run.
  if (_mainPanel && _SPRITES) _mainPanel->onRoleClick(*this, *_SPRITES);
}

const engine::Prefab<IconRoleTournament>& iconRoleTournamentPrefab() {
  static const engine::Prefab<IconRoleTournament> candidate(
      "IconRoleTournament", [](engine::GameObject& root) -> IconRoleTournament& {
        constexpr float side = iconRoleTournamentSize;
        engine::RectTransform::of(root).sizeDelta = {side, side};
        auto& icon = root.addComponent<IconRoleTournament>();
        engine::ui::image(root, theme::panelBorder);
        engine::Button& button = root.addComponent<engine::Button>();
        button.onClick.connect(icon, &IconRoleTournament::onButtonClick);
        icon._image = panelkit::picture(root, "Image", {.size = {side - 12, side - 12}});
        engine::Image& frame = panelkit::picture(root, "MainRole", {.size = {side, side}});
        frame.setSprite("UI/main_role_frame");
        frame.gameObject().setActive(false);
        // The frame starts hidden, and init decides whether this role gets it.
        icon._mainRole = frame.gameObject();
        return icon;
      });
  return candidate;
}
