// The citizen card's layout: the citizen on the left, the two tabs on the right (the armed action's
// prompt with OK and NO; the paint buttons with the guess lists), a close button and the clips.
#include <memory>

#include "core/sprites/SPRITES.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/table/IconCitizenUI.h"
#include "match/table/PanelAccept.h"
#include "match/widgets/IconRole.h"
#include "roles/IRole.h"

namespace {

namespace ui = engine::ui;

// Sets the figures further down: the box's half width is 780, so the 1000 wide page centred at
// rightX 250 ends at 750, 30 short of the edge. Changing this size means moving the page, the tabs
// and the citizen too.
constexpr engine::Vec2 boxSize{1560, 880};
constexpr engine::Vec2 guessCell{104, 156};

std::string word(std::string_view key) { return Texts::get("Game_Code", key); }

// Adds a picture that ignores taps. It is laid over buttons, so with raycastTarget left on it
// would catch the tap meant for the button below.
engine::Image& picture(engine::GameObject& parent, std::string name, const ui::Place& place, std::string_view sprite) {
  engine::GameObject& object = parent.addChild(std::move(name));
  engine::RectTransform::of(object).place(place);
  engine::Image& image = ui::image(object, engine::Color::white());
  image.setSprite(sprite);
  image.raycastTarget = false;
  return image;
}

engine::GameObject& area(engine::GameObject& parent, std::string name, const ui::Place& place) {
  engine::GameObject& object = parent.addChild(std::move(name));
  engine::RectTransform::of(object).place(place);
  return object;
}

// Returns the inner grid, not the box with the heading, because callers add guess buttons straight
// into it. The heading takes the top 44 and the grid starts at 50: a place 470 high leaves 420 for
// cells. Two rows need 2 * 156 + 12 = 324, and four cells in a row need 4 * 104 + 3 * 12 = 452 of
// the usual 480.
engine::GameObject& guessGrid(engine::GameObject& parent, std::string name, const ui::Place& place,
                              std::string_view heading) {
  engine::GameObject& box = area(parent, name + "Box", place);
  ui::text(box, "Heading", {.anchor = {0.5f, 1}, .size = {place.size.x, 44}, .pivot = {0.5f, 1}},
           {.fontSize = theme::font::caption, .color = theme::mutedText})
      .setText(word(heading));
  engine::GameObject& grid =
      area(box, std::move(name),
           {.anchor = {0.5f, 1}, .position = {0, -50}, .size = {place.size.x, place.size.y - 50}, .pivot = {0.5f, 1}});
  auto& layout = grid.addComponent<engine::GridLayoutGroup>();
  layout.cellSize = guessCell;
  layout.spacing = {12, 12};
  layout.childHAlign = engine::HAlign::Center;
  return grid;
}

std::shared_ptr<const engine::AnimationClip> popClip() {
  // The card springs up from the door that was tapped.
  auto c = std::make_shared<engine::AnimationClip>("Anim_SelectNightActionTarget", 0.28f);
  // Overshoots to 1.03 before settling at 1. The track names the child "Box", so the backdrop on
  // the root keeps its size.
  c->scale("Box", {{0.0f, {0.82f, 0.82f, 1}}, {0.18f, {1.03f, 1.03f, 1}}, {0.28f, {1, 1, 1}}});
  // Holds the angle at zero for the whole clip, which straightens a box that Anim_Revert left
  // slanted when it was cut short.
  c->rotation("Box", {{0.0f, 0.0f}, {0.28f, 0.0f}});
  return c;
}

std::shared_ptr<const engine::AnimationClip> revertClip() {
  // The card swings in from a slant: no target to confirm, the notes come first.
  auto c = std::make_shared<engine::AnimationClip>("Anim_Revert", 0.32f);
  c->scale("Box", {{0.0f, {0.92f, 0.92f, 1}}, {0.32f, {1, 1, 1}}});
  // Swings one degree past upright, then settles at 0 together with the scale.
  c->rotation("Box", {{0.0f, -5.0f}, {0.22f, 1.0f}, {0.32f, 0.0f}});
  return c;
}

}  // namespace

// The order matters: create() keeps the buttons of entries 0, 1 and 2 as _paintRed,
// _paintRedYellow and _paintRedGreen. Each non-empty name is also a file name under Marks/Paint/.
const std::vector<std::string>& PanelAccept::paintNames() {
  static const std::vector<std::string> names{"Ramka_Red",   "Ramka_RedYellow", "Ramka_RedGreen",
                                              "Ramka_Green", "Ramka_Yellow",    ""};
  return names;
}

// Builds the whole card once, fills the PanelAccept members with its parts and hooks, and returns
// it inactive with the confirm tab chosen. The card then works through these members alone, so a
// new part has to be stored here to be reachable.
PanelAccept& PanelAccept::create(engine::GameObject& parent) {
  engine::GameObject& root = parent.addChild("PanelAccept");
  engine::RectTransform::of(root).stretch();
  ui::image(root, theme::backdrop);  // takes the taps meant for the table while the card is open
  PanelAccept& card = root.addComponent<PanelAccept>();

  // Opaque: the action panel's texts under the card must not show through its own.
  engine::GameObject& box = ui::panel(root, "Box", {.size = boxSize}, theme::modal);
  ui::panel(box, "Border", {.anchor = {0.5f, 1}, .size = {boxSize.x, 8}, .pivot = {0.5f, 1}}, theme::panelBorder);

  // The citizen.
  IconCitizenUI& icon = IconCitizenUI::create(box, {.anchor = {0, 0.5f}, .position = {250, 50}, .size = {300, 450}});
  // The hook may be called long after this function, so it holds a handle: once the icon is
  // destroyed, or when no sprites are given, the call does nothing.
  engine::Handle<IconCitizenUI> iconHandle(&icon);
  card._iconCitizen = [iconHandle](const std::shared_ptr<Citizen>& citizen, SPRITES* sprites) {
    if (IconCitizenUI* widget = iconHandle.get(); widget && sprites) widget->init(citizen, std::nullopt, *sprites);
  };
  card._parentForLogs = area(box, "Logs", {.anchor = {0, 0}, .position = {250, 90}, .size = {360, 100}});

  // The tabs: 0 paint, 1 confirm.
  const float rightX = 250;  // the centre of the right part, from the box's centre
  // One row per tab. The member function pointer lets a single loop connect each button to its own
  // show method.
  struct Tab {
    const char* name;
    const char* icon;
    const char* label;
    float x;
    void (PanelAccept::*open)();
  };
  // The row order gives the index in _allToggle, not the place on the screen: TabPaint comes first
  // yet stands on the right. The centres are 420 and 0, so buttons 400 wide leave a gap of 20.
  for (const Tab tab :
       {Tab{"TabPaint", "Marks/Paint/Ramka_Red", "Accept_TabPaint", rightX + 170, &PanelAccept::show_Paint_Panel},
        Tab{"TabAction", "UI/icon_day_action", "Accept_TabAction", rightX - 250, &PanelAccept::show_OK_NO_Panel}}) {
    engine::Button& button = ui::button(
        box, tab.name, "",
        {.anchor = {0.5f, 1}, .position = {tab.x, -40}, .size = {400, theme::buttonHeight}, .pivot = {0.5f, 1}},
        {.color = theme::panelBorder});
    engine::Image& mark =
        picture(button.gameObject(), "Icon", {.anchor = {0, 0.5f}, .position = {60, 0}, .size = {64, 80}}, tab.icon);
    ui::text(button.gameObject(), "Label",
             {.anchor = {0, 0.5f}, .position = {110, 0}, .size = {290, 80}, .pivot = {0, 0.5f}},
             {.fontSize = theme::font::button, .color = theme::text, .align = engine::HAlign::Left})
        .setText(word(tab.label));
    button.onClick.connect(card, tab.open);
    // The toggle kept is the tab's icon image, not its button; changeToggle is handed this image.
    card._allToggle.emplace_back(&mark);
  }
  engine::Button& close =
      ui::button(box, "Close", "", {.anchor = {1, 1}, .position = {-20, -20}, .size = {90, 90}, .pivot = {1, 1}},
                 {.color = theme::cancel});
  picture(close.gameObject(), "Icon", {.size = {56, 56}}, "UI/icon_close");
  close.onClick.connect(card, &PanelAccept::onEXITclick);

  // Both tabs use this one place, so they overlap and only one of them should be active at a time.
  const ui::Place page{.anchor = {0.5f, 0.5f}, .position = {rightX, -70}, .size = {1000, 680}};

  // The confirm tab.
  engine::GameObject& okNo = area(box, "Panel_OK_NO", page);
  engine::Text& prompt = ui::text(okNo, "TextOfAction",
                                  {.anchor = {0.5f, 1}, .position = {0, -40}, .size = {940, 300}, .pivot = {0.5f, 1}},
                                  {.fontSize = theme::font::heading, .color = theme::text});
  // Long prompts shrink from the heading size, but not below the body size, to stay inside 940 by
  // 300.
  prompt.bestFit = true;
  prompt.minFontSize = theme::font::body;
  prompt.balanced = true;
  card._textOfAction = prompt;
  engine::Button& ok =
      ui::button(okNo, "OK", word("Accept_OK"),
                 {.anchor = {0.5f, 0}, .position = {-240, 120}, .size = {400, theme::buttonHeight}, .pivot = {0.5f, 0}},
                 {.color = theme::confirm, .label = {.fontSize = theme::font::button, .color = theme::text}});
  ok.onClick.connect(card, &PanelAccept::onOKclick);
  engine::Button& no =
      ui::button(okNo, "NO", word("Accept_NO"),
                 {.anchor = {0.5f, 0}, .position = {240, 120}, .size = {400, theme::buttonHeight}, .pivot = {0.5f, 0}},
                 {.color = theme::cancel, .label = {.fontSize = theme::font::button, .color = theme::text}});
  // NO and the close button share one handler, so a change to onEXITclick affects both.
  no.onClick.connect(card, &PanelAccept::onEXITclick);
  card._panel_OK_NO = okNo;
  // Hangs on the box rather than on Panel_OK_NO, so it can be shown while that panel is off. It
  // starts hidden.
  engine::Text& reason = ui::text(box, "TextNoAction", {.position = {rightX, 0}, .size = {940, 360}},
                                  {.fontSize = theme::font::title, .color = theme::mutedText});
  reason.bestFit = true;
  reason.minFontSize = theme::font::body;
  reason.balanced = true;
  reason.gameObject().setActive(false);
  card._textNoAction = reason;

  // The paint tab: the paint buttons, then the guess lists.
  engine::GameObject& paint = area(box, "Panel_Paint", page);
  const auto& names = paintNames();
  const float step = 150;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string name = names[i];
    // Centres the row whatever the number of names. Six names at step 150 run from -375 to 375,
    // and buttons 126 wide leave 24 between neighbours.
    const float x = (static_cast<float>(i) - static_cast<float>(names.size() - 1) / 2.0f) * step;
    engine::Button& button =
        ui::button(paint, name.empty() ? std::string("Paint_None") : "Paint_" + name, "",
                   {.anchor = {0.5f, 1}, .position = {x, -20}, .size = {126, 150}, .pivot = {0.5f, 1}},
                   {.color = theme::panelBorder});
    // An empty name has no picture of its own: it gets the close icon here and the object name
    // Paint_None above, and its tap passes the empty name on to paintCitizen.
    const std::string sprite = name.empty() ? std::string("UI/icon_close") : "Marks/Paint/" + name;
    picture(button.gameObject(), "Icon", {.size = {100, 130}}, sprite);
    engine::Handle<PanelAccept> self(&card);
    // The name is captured by value, so each button keeps its own; the handle is checked at the
    // tap, not here.
    button.onClick.connect(card, [self, name] {
      if (PanelAccept* panel = self.get()) panel->paintCitizen(name);
    });
    if (i == 0) card._paintRed = button.gameObject();
    if (i == 1) card._paintRedYellow = button.gameObject();
    if (i == 2) card._paintRedGreen = button.gameObject();
  }
  // Measured from the bottom of the page: the lists reach 10 + 470 = 480, while the paint buttons
  // end at 680 - 20 - 150 = 510, so 30 stay free between them.
  const ui::Place guesses{.anchor = {0.5f, 0}, .position = {0, 10}, .size = {1000, 470}, .pivot = {0.5f, 0}};
  engine::GameObject& mirn = area(paint, "ChooseRole_PlayerMirn", guesses);
  // Two lists share the 1000 width, 480 each with 20 between them. The other panel has a single
  // list across the full width, enough for eight cells (916).
  card._parentForRoleToIdea_Mirnie_PlayerMirn =
      guessGrid(mirn, "Mirnie", {.anchor = {0, 0.5f}, .position = {250, 0}, .size = {480, 470}}, "Accept_Town");
  card._parentForRoleToIdea_Mafia_PlayerMirn =
      guessGrid(mirn, "Mafia", {.anchor = {1, 0.5f}, .position = {-250, 0}, .size = {480, 470}}, "Accept_Mafia");
  engine::GameObject& mafia = area(paint, "ChooseRole_PlayerMafia", guesses);
  card._parentForRoleToIdea_Mirnie_PlayerMafia = guessGrid(mafia, "Mirnie", {.size = {1000, 470}}, "Accept_Town");
  card._panelOfChooseRole_PlayerMirn = mirn;
  card._panelOfChooseRole_PlayerMafia = mafia;
  card._panel_Paint = paint;
  paint.setActive(false);
  // Needs the tab loop to have run, as index 1 exists only after it. With the paint page off, this
  // marks the confirm tab as the open one.
  card.changeToggle(card._allToggle[1].get());

  // One guess button: the role's picture; a tap notes the guess.
  card._prefIconRole = [](engine::GameObject& parent, const std::shared_ptr<IRole>& role, SPRITES* sprites,
                          std::function<void()> onTap) {
    // The role must not be null, since its serverName goes into the object's name.
    engine::Button& button =
        ui::button(parent, "Guess_" + role->serverName(), "", {.size = guessCell}, {.color = theme::panelBorder});
    // Eight less than the cell each way, so a rim of 4 of the button's colour shows round the
    // face.
    IconRole& face = IconRole::create(button.gameObject(), {.size = {guessCell.x - 8, guessCell.y - 8}});
    if (sprites) face.init(role, *sprites, false);
    button.onClick.connect(button, std::move(onTap));
  };
  // This text and the next are fetched on each call, not stored while building.
  card._executeQuestion = [] { return txt::executeQuextion(); };
  card._help20 = [] { return txt::help_20(); };

  auto& animation = root.addComponent<engine::Animation>();
  // Both clips move the child by the name "Box", so renaming the box breaks them.
  animation.addClip(popClip());
  animation.addClip(revertClip());
  card._animation = animation;
  root.setActive(false);
  return card;
}
