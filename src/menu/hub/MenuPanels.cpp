/*
 * Fills three of the scene's slots with the team editors, the style chooser and the settings, and
 * a fourth with the shop, then stores each panel in the hub's handles. Panels are built once and
 * afterwards shown or hidden, never rebuilt by a click. The tab and shop buttons made with the hub
 * get an extra click handler here, so the hub has to exist first.
 */
#include "menu/hub/MenuPanels.h"

#include "core/sprites/SPRITES.h"
#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/common/CommunityWidgets.h"
#include "menu/hub/MenuController.h"
#include "menu/play/PanelChooseGameStyle.h"
#include "menu/settings/SettingPanel.h"
#include "menu/shop/SHOP.h"
#include "menu/teams/MafiaPanel.h"
#include "menu/teams/MirniePanel.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;

// The centre of the hub: between its top bar and its tabs.
GameObject& centre(GameObject& slot, const char* name) {
  GameObject& area = slot.addChild(name);
  // 150 and 130 are the heights of the tab bar and the top bar in buildHub. A change there has to
  // be repeated here, or the editors slide under a bar.
  engine::RectTransform::of(area).stretch(0, 0, 150, 130);
  return area;
}

// Hides the target and keeps it alive, so it can be opened again with its state. The click goes
// through a Handle and does nothing if the target is gone.
void closeButton(GameObject& parent, GameObject& target) {
  GameObject& close = parent.addChild("Close");
  engine::RectTransform::of(close).place({.anchor = {1, 1}, .position = {-20, -20}, .size = {96, 96}, .pivot = {1, 1}});
  ui::image(close, engine::Color::white()).setSprite("UI/icon_close");
  const engine::Handle<GameObject> shown(target);
  close.addComponent<engine::Button>().onClick.connect(target, [shown] {
    if (GameObject* t = shown.get()) t->setActive(false);
  });
}

void buildTeams(MenuSceneParts& parts, MenuController& menu, AcceptMenuPanel& dialog, SPRITES& sprites) {
  GameObject& teams = centre(*parts.teamEditor, "Teams");
  GameObject& sides = teams.addChild("Sides");
  engine::RectTransform::of(sides).stretch(0, 0, 0, 0);
  MafiaPanel& mafia = MafiaPanel::create(sides, dialog, sprites);
  MirniePanel& mirnie = MirniePanel::create(sides, dialog, sprites);
  for (IPanelChooseRole* editor : {static_cast<IPanelChooseRole*>(&mafia), static_cast<IPanelChooseRole*>(&mirnie)})
    engine::RectTransform::of(editor->gameObject()).stretch(0, 0, 0, 0);
  // The side switch, beside each editor's counter.
  const ui::TextSpec label{.fontSize = theme::font::button, .color = theme::text};
  // x is the offset of the button's middle from the top centre. At 340 wide, 60 covers -110 to 230
  // and 420 covers 250 to 590, which leaves a gap of 20.
  struct Side {
    const char* name;
    const char* key;
    float x;
  };
  const engine::Handle<GameObject> mafiaObject(mafia.gameObject()), mirnieObject(mirnie.gameObject());
  for (const Side side : {Side{"ShowMafia", "TeamSwitchMafia", 60}, Side{"ShowMirnie", "TeamSwitchMirnie", 420}}) {
    engine::Button& button =
        ui::button(teams, side.name, Texts::get("Menu_Code", side.key),
                   {.anchor = {0.5f, 1}, .position = {side.x, -25}, .size = {340, 80}, .pivot = {0.5f, 1}},
                   {.color = theme::panelBorder, .label = label});
    // The caption stays on one line and shrinks to the caption size at the smallest, so a long
    // translation still fits the button.
    if (auto* text = button.gameObject().getComponentInChildren<engine::Text>(true)) {
      text->bestFit = true;
      text->minFontSize = theme::font::caption;
      text->wrap = false;
    }
    // Comparing through std::string compares the characters; == on two const char* would compare
    // addresses. The result is captured by value because side ends with each round of the loop.
    const bool showMafia = std::string(side.name) == "ShowMafia";
    button.onClick.connect(teams, [mafiaObject, mirnieObject, showMafia] {
      // the hidden one saves its team as it goes
      if (GameObject* m = mafiaObject.get()) m->setActive(showMafia);
      if (GameObject* p = mirnieObject.get()) p->setActive(!showMafia);
    });
  }
  closeButton(teams, teams);
  // The mafia editor is the side seen first. The whole area then stays hidden until the team tab
  // is pressed.
  mirnie.gameObject().setActive(false);
  teams.setActive(false);
  menu._panelMafia = mafia;
  menu._panelMirnie = mirnie;

  // The team tab opens the editors; every other tab closes them.
  const engine::Handle<GameObject> teamsObject(teams);
  // Needs _allToggleMenu as buildHub filled it. The list holds the icons, so the button is reached
  // through the icon's parent. This handler is added to the one that recolours the tabs.
  for (auto& tabImage : menu._allToggleMenu) {
    if (!tabImage) continue;
    GameObject* tab = tabImage->gameObject().parent();
    auto* button = tab ? tab->getComponent<engine::Button>() : nullptr;
    if (!button) continue;
    // The name has to match the one buildHub takes from tabKeys, or no tab would open the editors.
    const bool isTeamTab = tab->name() == "TabTeam";
    button->onClick.connect(teams, [teamsObject, isTeamTab] {
      if (GameObject* t = teamsObject.get()) t->setActive(isTeamTab);
    });
  }
}

void buildShop(MenuSceneParts& parts, MenuController& menu, AcceptMenuPanel& dialog) {
  // A full-screen panel over the hub, as the other panels of the top bar: the offer is taller than
  // the room between the hub's bars.
  GameObject& area = parts.premium->addChild("Shop");
  engine::RectTransform::of(area).stretch();
  ui::image(area, theme::screenBackground);
  SHOP& shop = SHOP::create(area, dialog);
  const engine::Handle<GameObject> shown(area);
  community::closeButton(shop.gameObject()).onClick.connect(area, [shown] {
    if (GameObject* a = shown.get()) a->setActive(false);
  });
  area.setActive(false);
  menu._panelSHOP = shop;
  // The shop button was created by buildHub without an action, and it gets its click here. For a
  // guest, MenuController::show hides that button.
  if (GameObject* shopButton = menu._btnShop.get())
    if (auto* button = shopButton->getComponent<engine::Button>()) {
      button->onClick.connect(area, [shown] {
        if (GameObject* a = shown.get()) a->setActive(true);
      });
    }
}

}  // namespace

// Runs after buildMenuScene has set the hub's dialog, toast and sprite registry, all of which are
// dereferenced here without a check.
void buildMenuPanels(MenuSceneParts& parts) {
  MenuController& menu = *parts.menu;
  AcceptMenuPanel& dialog = *menu._acceptPanel;
  ErrorMessage& toast = *menu._errorMessage;
  SPRITES& sprites = *menu._sprites;

  buildTeams(parts, menu, dialog, sprites);
  const engine::Handle<MenuController> hub(menu);
  // The chooser asks for the match data at the time it needs it, so roles changed after the build
  // are included. If the hub is gone it gets an empty object.
  menu._panelChooseGameStyle = PanelChooseGameStyle::create(*parts.gameStyles, dialog, [hub](int style) {
    return hub ? hub->makeDataForStartGame(style) : json::Value::object();
  });
  buildShop(parts, menu, dialog);
  menu._settingPanel = SettingPanel::create(*parts.settings, dialog, toast);
}
