/*
 * Fills and shows the roster of roles in play. The static create builds the hidden window and its
 * two side columns, init writes the nicknames and role descriptions, and open rebuilds the icons
 * from the current living roles before showing the window. Since open leaves nicknames and
 * descriptions alone, init has to run first for them to appear. Both methods clear what they are
 * about to fill, so they can be called again without doubling rows.
 */
#include "match/logs/Staff_of_Room.h"

#include "core/state/Player.h"
#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "match/model/AllPlayers.h"
#include "match/model/IGameController.h"
#include "match/model/RoomStuff.h"
#include "match/widgets/DescriptionOfRole.h"
#include "match/widgets/IconRole.h"
#include "match/widgets/PanelKit.h"
#include "roles/IRole.h"

void Staff_of_Room::init(IGameController& gameController) {
  SPRITES& sprites = panelkit::spritesOf(SPRITES_, engine());
  SPRITES_ = &sprites;
  panelkit::destroyChildren(*_panelDescription);
  // Without a room the list stays empty, but the nicknames below are still written. Dead roles and
  // the plain "mirnie" get no description row.
  if (RoomStuff* roomStuff = gameController.getRoomStuff())
    for (const auto& role : roomStuff->roles())
      if (role->isAlive && role->serverName() != "mirnie")
        _prefDescription->instantiate(_panelDescription.get()).init(role, sprites);
  // The side flag picks the label, so the order of the players does not matter.
  for (const auto& player : gameController.getArPlayers().players())
    (player->_isMafia ? _nickMafia : _nickMirnie)->setText(player->_name);
}

void Staff_of_Room::open(IGameController& gameController) {
  SPRITES& sprites = panelkit::spritesOf(SPRITES_, engine());
  SPRITES_ = &sprites;
  panelkit::destroyChildren(*_panelMafia);
  panelkit::destroyChildren(*_panelMirnie);
  IconRole* firstMirnie = nullptr;
  int mirnie = 0;
  if (RoomStuff* roomStuff = gameController.getRoomStuff()) {
    for (const auto& role : roomStuff->roles()) {
      if (!role->isAlive) continue;
      if (role->serverName() == "mirnie") {
        ++mirnie;
        // Plain citizens share one icon: the first gets it and later ones are just counted. Other
        // living roles get an icon apiece, on the side isMafia gives.
        if (firstMirnie) continue;
      }
      IconRole& icon = _prefIconRole->instantiate(role->isMafia() ? _panelMafia.get() : _panelMirnie.get());
      icon.init(role, sprites, false);
      if (role->serverName() == "mirnie") firstMirnie = &icon;
    }
  }
  // Three living "mirnie" give one icon with the badge "x3"; a single one gets no badge.
  if (firstMirnie && mirnie > 1 && _prefNumberMirn) {
    engine::GameObject& badge = _prefNumberMirn->instantiate(&firstMirnie->gameObject());
    if (!badge.children().empty())
      if (auto* text = badge.children().front()->getComponent<engine::Text>())
        text->setText("x" + std::to_string(mirnie));
  }
  // Shown last, once the icons and badge are in place.
  gameObject().setActive(true);
}

// Hides the window and keeps its contents; the next open replaces the icons.
void Staff_of_Room::onPanelExitClick() { gameObject().setActive(false); }

Staff_of_Room& Staff_of_Room::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  // The templates are function statics, built on the first call and shared by later rosters. The
  // roster keeps plain pointers to them, which stay valid because statics live until the program
  // ends.
  static const engine::Prefab<IconRole> icon = iconRolePrefab(120);
  static const engine::Prefab<engine::GameObject> badge(
      "NumberMirn", [](engine::GameObject& root) -> engine::GameObject& {
        // Anchor and pivot are both the bottom right corner, so the offset lets the badge stick
        // out of the icon by 10 to the right and below.
        engine::RectTransform::of(root).place(
            {.anchor = {1, 0}, .position = {10, -10}, .size = {72, 48}, .pivot = {1, 0}});
        ui::image(root, theme::accent);
        ui::text(root, "Text", {.size = {72, 48}}, {.fontSize = theme::font::caption + 4, .color = theme::ink});
        return root;
      });
  static const engine::Prefab<DescriptionOfRole> description = descriptionOfRolePrefab(1660);

  engine::GameObject& root = parent.addChild("Staff_of_Room");
  engine::RectTransform::of(root).stretch();
  ui::image(root, theme::backdrop);
  engine::GameObject& box = ui::panel(root, "Box", {.size = {1800, 1020}}, theme::modal);
  // As high as the screen less a margin, so that a wide phone's lower canvas keeps its title and
  // close button on the screen; the list of roles takes what is left and scrolls.
  engine::RectTransform& boxPlace = engine::RectTransform::of(box);
  // With the vertical anchors at 0 and 1, the height is the parent's plus sizeDelta.y: a canvas
  // 1080 high gives 1020, one 900 high gives 840. The width stays 1800.
  boxPlace.anchorMin = {0.5f, 0};
  boxPlace.anchorMax = {0.5f, 1};
  boxPlace.sizeDelta = {1800, -60};
  auto& roster = root.addComponent<Staff_of_Room>();
  ui::text(box, "Title", {.anchor = {0.5f, 1}, .position = {0, -16}, .size = {1200, 70}, .pivot = {0.5f, 1}},
           {.fontSize = theme::font::title, .color = theme::accent})
      .setText(Texts::get("Game_Code", "rosterTitle"));
  panelkit::iconButton(box, "Close", "UI/icon_close",
                       {.anchor = {1, 1}, .position = {-20, -20}, .size = {80, 80}, .pivot = {1, 1}}, theme::cancel)
      .onClick.connect(roster, &Staff_of_Room::onPanelExitClick);
  // Builds one side's column and hands its nickname text and icon container back through the two
  // reference parameters, which are the roster's own handles. The background is the side's colour
  // at 35 percent per channel, so 1.0 becomes 0.35, while the nickname keeps the full colour.
  const auto side = [&](const char* name, float x, engine::Color colour, engine::Handle<engine::Text>& nick,
                        engine::Handle<engine::GameObject>& panel) {
    engine::GameObject& column =
        ui::panel(box, name, {.anchor = {0.5f, 1}, .position = {x, -100}, .size = {860, 250}, .pivot = {0.5f, 1}},
                  engine::Color{colour.r * 0.35f, colour.g * 0.35f, colour.b * 0.35f, 1});
    nick = ui::text(column, "Nick", {.anchor = {0.5f, 1}, .position = {0, -8}, .size = {820, 60}, .pivot = {0.5f, 1}},
                    {.fontSize = theme::font::body, .color = colour});
    engine::GameObject& icons = column.addChild("Icons");
    engine::RectTransform::of(icons).place(
        {.anchor = {0.5f, 0}, .position = {0, 20}, .size = {820, 140}, .pivot = {0.5f, 0}});
    auto& layout = icons.addComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 14;
    layout.childHAlign = engine::HAlign::Center;
    layout.childVAlign = engine::VAlign::Middle;
    panel = icons;
  };
  // The centres are 890 apart and the columns 860 wide, leaving 30 between them.
  side("Mafia", -445, theme::mafia, roster._nickMafia, roster._panelMafia);
  side("Mirnie", 445, theme::town, roster._nickMirnie, roster._panelMirnie);
  engine::GameObject& list = box.addChild("Descriptions");
  // The columns start 100 below the top and are 250 high, so they end at 350; the inset of 370
  // starts the list 20 under them. Moving or resizing the columns means changing this too.
  engine::RectTransform::of(list).stretch(theme::padding, theme::padding, theme::padding, 370);
  engine::ScrollRect& scroll = engine::ScrollRect::create(list);
  if (auto* layout = scroll.content->gameObject().getComponent<engine::VerticalLayoutGroup>()) layout->spacing = 10;
  roster._panelDescription = scroll.content->gameObject();
  roster._prefIconRole = &icon;
  roster._prefNumberMirn = &badge;
  roster._prefDescription = &description;
  root.setActive(false);
  return roster;
}
