// The wardrobe's layout: the panel, its editors, its dialog, its overlay and the room view. Every
// layout number of the wardrobe lives here.
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "core/sprites/SPRITES.h"
#include "core/templates/DekorAssets.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/AcceptMenuPanel.h"
#include "core/widgets/Theme.h"
#include "decor/BacksController.h"
#include "decor/DekorPreview.h"
#include "decor/DoorController.h"
#include "decor/DoorInDekor.h"
#include "decor/DropdownController.h"
#include "decor/LightsController.h"
#include "decor/ObjectsController.h"
#include "decor/WARDROBE.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input/click_target.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "match/table/PositionOfObjectInScene.h"
#include "match/table/TableBuilder.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The screen: a top bar, the room strip below it, the editors' area at the bottom.
constexpr float topBar = 100;
constexpr float stripHeight = 540;
constexpr float stripWidth = 1040;
// What is left of the 1080 units of screen height: 1080 - 100 - 540 = 440. Every editor area takes
// this height, so a taller strip shrinks the editors.
constexpr float bottomArea = 1080 - topBar - stripHeight;

// The room view. The strip's panel is drawn at previewScale canvas units per unit; the room is built
// at the size it has before the one-time small-screen enlargement (1.3 on the reference screen).
constexpr float previewScale = 2.5f;
constexpr float roomScaleOnReference = 1.3f;
// The strip's height with both enlargements taken out: 540 / 2.5 / 1.3 is about 166.2. Scaled by
// 2.5 and then enlarged by 1.3, the mask fills the strip again.
constexpr float maskHeight = stripHeight / previewScale / roomScaleOnReference;
// World units per canvas unit under the menu camera (its orthographic size over half the height).
constexpr float worldPerCanvas = DekorPreview::menuOrthographicSize * 2 / 1080;
// 1040 / 1.3 = 800 canvas units, turned into world units. Height follows the same rule, so the
// room and the strip's mask stay in proportion as long as both use the same two scale constants.
constexpr float roomWidth = stripWidth * worldPerCanvas / roomScaleOnReference;
constexpr float roomHeight = stripHeight * worldPerCanvas / roomScaleOnReference;
// The strip's centre lies 540 - 100 - 270 = 170 canvas units above the middle of the screen. The
// room is a world object, so it has to be moved there itself to appear behind the window.
constexpr float roomCentreY = (540 - topBar - stripHeight / 2) * worldPerCanvas;
constexpr float floorHeight = roomHeight / 4;
// Room units to strip units.
constexpr float panelPerWorld = 1 / (worldPerCanvas * previewScale);

std::string text(std::string_view key) { return Texts::get("Menu_Code", key); }

// Floors count from 1 at the bottom, and the result is relative to the room's centre: floor 1
// gives -roomHeight / 2, floor 3 gives 0, and floor 4 gives one floorHeight.
float floorBottom(int floor) { return -roomHeight / 2 + floorHeight * static_cast<float>(floor - 1); }

// Door slots: floor and x in room units, as the match's house has them.
struct DoorSpot {
  int slot, floor;
  float x;
};
// The entries stand in slot order, and buildRoom fills room.doors in this order, so the door of
// slot n ends up at index n - 1 in the lists given to the preview and the door editor.
constexpr DoorSpot doorSpots[] = {{1, 3, -70},  {2, 4, -110},  {3, 4, -70},  {4, 4, -30},  {5, 4, 30},
                                  {6, 4, 70},   {7, 4, 110},   {8, 3, 70},   {9, 2, 70},   {10, 1, 70},
                                  {11, 1, 110}, {12, 1, -110}, {13, 1, -70}, {14, 1, -30}, {15, 2, -70}};

// A slot missing from the table gets the first entry's spot, so the returned reference is valid
// for any number.
const DoorSpot& spotOf(int slot) {
  for (const DoorSpot& spot : doorSpots)
    if (spot.slot == slot) return spot;
  return doorSpots[0];
}

// The room's places: beside door n stands place n, left of it n.1, further right n.2.
struct PlaceSpot {
  float place;
  int door;
  float dx;
};
// The order matters twice: markerLifts lets earlier places keep the lower marker, and the object
// editor receives the slots in this order, which is also the field order of the decor object.
constexpr PlaceSpot placeSpots[] = {
    {1.1f, 1, -15},   {1, 1, 15},   {2, 2, 15},   {3, 3, 15},     {3.1f, 3, -15}, {4, 4, 15},       {5, 5, 15},
    {6, 6, 15},       {7, 7, 15},   {8, 8, 15},   {9.1f, 9, -15}, {9.2f, 9, 30},  {9, 9, 15},       {10, 10, 15},
    {11.1f, 11, -15}, {11, 11, 15}, {12, 12, 15}, {13, 13, 15},   {14, 14, 15},   {15.1f, 15, -15}, {15, 15, 15}};
constexpr float doorWidth = 12, doorHeight = 18, objectHeight = 11;
// A place's "+" marker and its tap area, in room units; neighbouring tap areas keep markerGap apart.
constexpr float markerSize = 14.3f, markerGap = 3;

// Marker heights over each place: a place whose marker would crowd one laid out before it on the
// same floor gets its marker a row higher, so that every tap area stands apart.
std::vector<float> markerLifts() {
  // Centres of the markers settled so far. The result has one lift per entry of placeSpots, at the
  // same index, and buildRoom reads it by that index.
  std::vector<Vec2> centres;
  std::vector<float> lifts;
  for (const PlaceSpot& spot : placeSpots) {
    const DoorSpot& door = spotOf(spot.door);
    // The same formula places the slot object in buildRoom. The two must change together, or the
    // spacing is worked out for positions the markers don't have.
    const Vec2 base{door.x + spot.dx, floorBottom(door.floor) + objectHeight / 2 + 1};
    // Two markers crowd each other only when they are closer than 14.3 + 3 = 17.3 units on both
    // axes, so being far enough apart on one axis is enough.
    const auto crowded = [&](Vec2 at) {
      for (const Vec2 other : centres)
        if (std::fabs(other.x - at.x) < markerSize + markerGap && std::fabs(other.y - at.y) < markerSize + markerGap)
          return true;
      return false;
    };
    // Place 9 stands at x = 70 + 15 = 85 and place 9.2, laid out earlier, at 70 + 30 = 100. They
    // are 15 apart, under 17.3, so place 9 goes up at least one step. Places 9.1 and 9 are 30
    // apart and don't disturb each other. The loop ends because the centres are finite in number
    // and the lift keeps growing.
    float lift = 0;
    while (crowded({base.x, base.y + lift})) lift += markerSize + markerGap;
    // The lifted centre is stored, not the base, so that later places also keep clear of markers
    // that have moved up.
    centres.push_back({base.x, base.y + lift});
    lifts.push_back(lift);
  }
  return lifts;
}

// Adds a child with one sprite renderer. Position and size are in the parent's units, so under a
// scaled parent the caller must divide by that scale. An empty picture name leaves the sprite
// unset, as for the door frames and leaves.
engine::SpriteRenderer& sprite(GameObject& parent, std::string name, std::string_view picture, Vec3 at, Vec2 size,
                               engine::Color color, const char* layer, int order = 0) {
  GameObject& object = parent.addChild(std::move(name));
  object.transform().setLocalPosition(at);
  auto& renderer = object.addComponent<engine::SpriteRenderer>();
  if (!picture.empty()) renderer.setSprite(picture);
  renderer.size = size;
  renderer.color = color;
  renderer.setSortingLayerName(layer);
  renderer.sortingOrder = order;
  return renderer;
}

// What buildRoom hands to create. The pointers don't own anything; the struct lives only while
// create wires them into the editors and the preview.
struct Room {
  GameObject* root = nullptr;
  GameObject* content = nullptr;
  GameObject* backMain = nullptr;
  GameObject* backMainMask = nullptr;
  engine::SpriteRenderer* back = nullptr;
  engine::GlobalLight2D* global = nullptr;
  std::vector<engine::Handle<DoorInDekor>> doors;
  std::vector<engine::Handle<PositionOfObjectInScene>> slots;
  std::vector<engine::Handle<engine::PointLight2D>> lights;
};

// Builds the room as a root object of its own, outside the canvas. Hiding the panel therefore
// doesn't hide the room by parentage; it has to be switched through the wardrobe's constructor
// handle.
Room buildRoom(engine::Engine& engine, WARDROBE& wardrobe) {
  Room room;
  room.root = &engine.createObject("WardrobeRoom");
  room.root->transform().setLocalPosition({0, roomCentreY, 0});
  room.global = &room.root->addComponent<engine::GlobalLight2D>();
  room.backMain = &room.root->addChild("BackMain");
  // Six units larger than the background in each direction, so a border 3 units wide shows on
  // every side.
  room.backMain->transform().setLocalScale({roomWidth + 6, roomHeight + 6, 1});
  auto& wall = room.backMain->addComponent<engine::SpriteRenderer>();
  wall.setSprite("Wardrobe/swatch_tile");
  wall.color = theme::panelBorder;
  wall.setSortingLayerName("Background");
  room.backMainMask = &room.root->addChild("BackMainMask");
  room.backMainMask->transform().setLocalScale({roomWidth, roomHeight, 1});
  room.back = &room.backMainMask->addComponent<engine::SpriteRenderer>();
  room.back->setSortingLayerName("Background");
  // The background shares its sorting layer with the border behind it, so it needs the higher
  // order to be drawn in front.
  room.back->sortingOrder = 1;
  room.backMainMask->addComponent<engine::SpriteMask>();

  room.content = &room.root->addChild("Content");
  for (const DoorSpot& spot : doorSpots) {
    GameObject& door = room.content->addChild("Door" + std::to_string(spot.slot));
    // The centre lies 9 + 1 = 10 units above the floor line, which leaves the bottom edge of the
    // door 1 unit above it.
    door.transform().setLocalPosition({spot.x, floorBottom(spot.floor) + doorHeight / 2 + 1, 0});
    auto& shown = door.addComponent<DoorInDekor>();
    shown._ramka =
        &sprite(door, "Ramka", "", {}, {doorWidth, doorHeight}, engine::Color::white(), "Doors").gameObject();
    shown._door =
        &sprite(door, "Leaf", "", {}, {doorWidth, doorHeight}, engine::Color::white(), "Doors", 1).gameObject();
    // Frame, leaf and number plate share the layer "Doors" with orders 0, 1 and 2. The place
    // markers use order 5 on that layer, so they show over a door they overlap.
    shown._numberBack = &sprite(door, "Number", "Wardrobe/swatch_tile", {0, doorHeight / 2 + 1.6f, 0}, {4, 1.8f},
                                theme::gold, "Doors", 2)
                             .gameObject();
    room.doors.emplace_back(&shown);
  }
  WARDROBE* owner = &wardrobe;
  // The click handlers keep this handle instead of the reference and look it up on each click;
  // when it gives null the click does nothing.
  engine::Handle<WARDROBE> hub(owner);
  const std::vector<float> lifts = markerLifts();
  for (std::size_t i = 0; i < std::size(placeSpots); ++i) {
    const PlaceSpot& spot = placeSpots[i];
    const DoorSpot& door = spotOf(spot.door);
    // Ten times the place number keeps the names apart without a decimal point: place 1.1 becomes
    // "Place11", place 1 "Place10" and place 11 "Place110".
    GameObject& object = room.content->addChild("Place" + std::to_string(static_cast<int>(spot.place * 10)));
    object.transform().setLocalPosition({door.x + spot.dx, floorBottom(door.floor) + objectHeight / 2 + 1, 0});
    // The slot is scaled to the object height, so its children work in units of 11. The marker
    // below becomes 14.3 / 11 = 1.3 units wide, and a lift of 17.3 becomes about 1.57.
    object.transform().setLocalScale({objectHeight, objectHeight, 1});
    auto& slot = object.addComponent<PositionOfObjectInScene>();
    slot.place = spot.place;
    slot.wardrobe = [hub](PositionOfObjectInScene& position) {
      if (WARDROBE* w = hub.get()) w->onPositionClick(position);
    };
    // The marker and its tap area, in the slot's own units (it is scaled to the object's height).
    const Vec2 markerAt{0, lifts[i] / objectHeight};
    constexpr float marker = markerSize / objectHeight;
    auto& mark = sprite(object, "Select", "Wardrobe/place_mark", {markerAt.x, markerAt.y, 0}, {marker, marker},
                        theme::accent, "Doors", 5);
    slot.imageToSelect = &mark.gameObject();
    // Markers start hidden; the slot reaches its own through imageToSelect.
    mark.gameObject().setActive(false);
    auto& click = object.addComponent<engine::ClickTarget>();
    click.size = {marker, marker};
    // Only the tap area and the marker move up with the lift. The slot itself stays at its place,
    // so an object put there still stands on the floor.
    click.offset = markerAt;
    engine::Handle<PositionOfObjectInScene> target(&slot);
    click.onClick.connect(slot, [target] {
      if (PositionOfObjectInScene* s = target.get()) s->onClick();
    });
    room.slots.emplace_back(&slot);
  }
  // Lamps: two on each upper floor, one over the stairs in the middle.
  const Vec2 lamps[] = {{-70, floorBottom(4) + floorHeight - 4},
                        {70, floorBottom(4) + floorHeight - 4},
                        {-70, floorBottom(2) + floorHeight - 4},
                        {70, floorBottom(2) + floorHeight - 4},
                        {0, floorBottom(3) + floorHeight / 2}};
  // The names run from Lamp0 to Lamp4 in the order of the array, which is also the order of
  // room.lights for the preview and the light editor.
  int n = 0;
  for (const Vec2 at : lamps) {
    GameObject& lamp = room.content->addChild("Lamp" + std::to_string(n++));
    lamp.transform().setLocalPosition({at.x, at.y, 0});
    auto& light = lamp.addComponent<engine::PointLight2D>();
    light.innerRadius = 10;
    light.outerRadius = 48;
    light.intensity = 1;
    // The lamp objects start switched off, although their light is already set to full intensity.
    lamp.setActive(false);
    room.lights.emplace_back(&light);
  }
  return room;
}

// The category menu and the four editors all get this same rectangle at the bottom of the screen,
// so they would overlap if two were active. Each starts hidden. The area is transparent because
// the "Bottom" panel already paints behind it.
GameObject& editorArea(GameObject& root, const char* name) {
  GameObject& area =
      ui::panel(root, name, {.anchor = {0.5f, 0}, .position = {0, 0}, .size = {2000, bottomArea}, .pivot = {0.5f, 0}},
                engine::Color::clear());
  area.setActive(false);
  return area;
}

engine::Text& title(GameObject& area, const char* name) {
  engine::Text& shown =
      ui::text(area, name, {.anchor = {0, 1}, .position = {60, -20}, .size = {1400, 70}, .pivot = {0, 1}},
               {.fontSize = theme::font::title, .color = theme::text, .align = engine::HAlign::Left});
  // A long title shrinks, down to the body size, instead of outgrowing its 1400 units.
  shown.bestFit = true;
  shown.minFontSize = theme::font::body;
  return shown;
}

// A one-row list of item buttons under the title.
GameObject& itemList(GameObject& area) {
  // The view is 270 high, enough for the top padding of 10 and a cell of 250. Its right edge is at
  // 60 + 1560 = 1620, and the side buttons begin at 2000 - 60 - 300 = 1640.
  GameObject& view =
      ui::panel(area, "List", {.anchor = {0, 1}, .position = {60, -100}, .size = {1560, 270}, .pivot = {0, 1}},
                engine::Color::clear());
  view.addComponent<engine::RectMask>();
  GameObject& content = view.addChild("Content");
  engine::RectTransform::of(content).stretch();
  auto& grid = content.addComponent<engine::GridLayoutGroup>();
  grid.cellSize = {220, 250};
  grid.spacing = {theme::gap, 0};
  grid.padding = {.top = 10};
  // With a single fixed row, more items make the list wider and never start a second row; the
  // view's mask cuts off what runs past it.
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
  grid.constraintCount = 1;
  // Returns the grid, not the masked view around it, because items must be children of the grid to
  // be laid out.
  return content;
}

// Anchor and pivot are both the top right corner, so y is the distance down from the area's top
// and has to be negative.
engine::Button& sideButton(GameObject& area, const char* name, const std::string& label, float y, engine::Color color) {
  return ui::button(area, name, label,
                    {.anchor = {1, 1}, .position = {-60, y}, .size = {300, theme::buttonHeight}, .pivot = {1, 1}},
                    {.color = color, .label = {.fontSize = theme::font::button, .color = theme::text}});
}

// Builds what the three style editors have in common. Editor must offer _wardrobe,
// _contentForObjects and onExitClick. The caller still has to add the list of styles and the room
// parts that the editor changes.
template <class Editor>
Editor& styleEditor(GameObject& root, const char* name, const char* titleKey, WARDROBE& wardrobe) {
  GameObject& area = editorArea(root, name);
  auto& editor = area.addComponent<Editor>();
  editor._wardrobe = &wardrobe;
  title(area, "Title").setText(text(titleKey));
  editor._contentForObjects = &itemList(area);
  sideButton(area, "Exit", text("wardrobeDone"), -100, theme::cancel).onClick.connect(editor, &Editor::onExitClick);
  return editor;
}

}  // namespace

// Builds everything in one pass: panel, room, preview, editors, then dialog and overlay. The order
// counts, since the preview and the editors take parts of the finished room and later children of
// the panel are drawn over earlier ones.
WARDROBE& WARDROBE::create(GameObject& parent, SPRITES& sprites) {
  engine::Engine& engine = parent.engine();
  // Done before buildRoom, whose renderers refer to sorting layers by name.
  TableBuilder::setRoomSortingLayers(engine);
  GameObject& root = parent.addChild("WARDROBE");
  engine::RectTransform::of(root).stretch();
  // Switched off before the component is added, so the wardrobe doesn't become visible while its
  // handles are still being filled in.
  root.setActive(false);
  auto& wardrobe = root.addComponent<WARDROBE>();
  wardrobe._canvas = &root.addComponent<engine::CanvasGroup>();

  // Everything but the room strip is covered, so the room shows through its window only.
  const float side = (2000 - stripWidth) / 2;
  // Four panels frame a window of 1040 by 540. The side panels are (2000 - 1040) / 2 = 480 wide,
  // and the heights add up to 100 + 540 + 440 = 1080, so no gap is left around the window.
  ui::panel(root, "Top", {.anchor = {0.5f, 1}, .size = {2000, topBar}, .pivot = {0.5f, 1}}, theme::panel);
  ui::panel(root, "Bottom", {.anchor = {0.5f, 0}, .size = {2000, bottomArea}, .pivot = {0.5f, 0}},
            theme::screenBackground);
  ui::panel(root, "Left", {.anchor = {0, 1}, .position = {0, -topBar}, .size = {side, stripHeight}, .pivot = {0, 1}},
            theme::screenBackground);
  ui::panel(root, "Right", {.anchor = {1, 1}, .position = {0, -topBar}, .size = {side, stripHeight}, .pivot = {1, 1}},
            theme::screenBackground);
  // Finds the bar by the name given to it above; the two names must stay the same.
  GameObject& top = *root.findChild("Top");
  ui::text(top, "Title", {.anchor = {0, 0.5f}, .position = {60, 0}, .size = {700, 80}, .pivot = {0, 0.5f}},
           {.fontSize = theme::font::title, .color = theme::text, .align = engine::HAlign::Left})
      .setText(text("wardrobeTitle"));

  // The room view and its preview strip.
  Room room = buildRoom(engine, wardrobe);
  wardrobe.constructor = room.root;
  room.root->setActive(false);
  GameObject& strip =
      ui::panel(root, "Room",
                {.anchor = {0.5f, 1}, .position = {0, -topBar}, .size = {stripWidth, stripHeight}, .pivot = {0.5f, 1}},
                engine::Color::clear());
  // The strip lets clicks through to the room's places.
  strip.getComponent<engine::Image>()->raycastTarget = false;
  GameObject& maskObject = strip.addChild("Mask");
  auto& mask = engine::RectTransform::of(maskObject);
  // As wide as the first layout makes it on the reference screen, so the background keeps its width.
  mask.place({.size = {172.6408f * 2000 / 1080, maskHeight}});
  // Everything under the mask is measured in units that appear 2.5 times as large, which is why
  // positions taken from the room are multiplied by panelPerWorld.
  maskObject.transform().setLocalScale({previewScale, previewScale, 1});
  maskObject.addComponent<engine::RectMask>();
  auto& preview = maskObject.addComponent<DekorPreview>();
  wardrobe.dekorPreview = &preview;
  preview.myRect = &mask;
  preview.maskOfBack = &mask;
  preview.BackMain = room.backMain;
  preview.BackMainMask = room.backMainMask;
  // The preview gets the same room objects that the editors change, so there is one room and no
  // second copy to keep in step.
  preview._arObjects = {room.content};
  preview._arDoors = room.doors;
  preview._arLights = room.lights;
  preview._globalLight = room.global;
  // Climbs from parent towards the root and stops at the nearest canvas. When no ancestor has one,
  // preview.canvas stays unset.
  for (GameObject* up = &parent; up && !preview.canvas; up = up->parent())
    if (auto* canvas = up->getComponent<engine::Canvas>()) preview.canvas = canvas;
  // Floors: a beam under each floor of the room.
  for (int floor = 1; floor <= 4; ++floor) {
    // The right edge sits 1040 / 2.5 = 416 units from the mask's left edge and the beam reaches
    // back over the same length, so it starts at the left edge and the mask cuts the rest. Floor 1
    // lands at about -83.1, the mask's lower edge, and floor 3 at 0.
    GameObject& beam = ui::panel(maskObject, "Floor" + std::to_string(floor),
                                 {.anchor = {0, 0.5f},
                                  .position = {stripWidth / previewScale, floorBottom(floor) * panelPerWorld},
                                  .size = {stripWidth / previewScale, 1.6f},
                                  .pivot = {1, 0.5f}},
                                 theme::panelBorder);
    beam.getComponent<engine::Image>()->raycastTarget = false;
    preview._arFloor.emplace_back(&engine::RectTransform::of(beam));
  }
  // Wall pieces: lamp brackets along the top of the room, the middle one with its two sconces and
  // its hanging lamp.
  const auto piece = [&](GameObject& parentPiece, const char* name, Vec2 anchor, Vec2 size, float y,
                         engine::Color color) {
    // Only the height is set here; x stays 0 at the parent's left edge for every piece. For the
    // pieces along the top, y is minus half their height, which puts their upper edge level with
    // the mask's.
    GameObject& made = ui::panel(parentPiece, name, {.anchor = anchor, .position = {0, y}, .size = size}, color);
    made.getComponent<engine::Image>()->raycastTarget = false;
    return &engine::RectTransform::of(made);
  };
  preview.Back1 = piece(maskObject, "Back1", {0, 1}, {12, 6}, -3, theme::panel);
  preview.Back2 = piece(maskObject, "Back2", {0, 1}, {10, 6}, -3, theme::panel);
  preview.Back3 = piece(maskObject, "Back3", {0, 1}, {16, 8}, -4, theme::panel);
  preview.Back5 = piece(maskObject, "Back5", {0, 1}, {10, 6}, -3, theme::panel);
  preview.Back6 = piece(maskObject, "Back6", {0, 1}, {12, 6}, -3, theme::panel);
  // The sconces and the hanging lamp are children of Back3, so they move along with it and their
  // positions are relative to it.
  GameObject& middle = preview.Back3->gameObject();
  preview.Back33 = piece(middle, "Back33", {0, 0.5f}, {4, 4}, -3, theme::accent);
  preview.Back4 = piece(middle, "Back4", {0, 0.5f}, {4, 4}, -3, theme::accent);
  preview.Back7 = piece(middle, "Back7", {0, 0.5f}, {3, 5}, -6, theme::gold);

  // Night/day and preview buttons in the top bar; the button that leaves the preview mode. The preview
  // fills the screen with the room, so that button stands on the bare wall in the middle of the third
  // floor, between its two doors, whatever the room's enlargement.
  const Vec2 exitPreviewAt{0, (floorBottom(3) + floorHeight / 2) / worldPerCanvas};
  const ui::ButtonSpec topButton{.color = theme::panelBorder,
                                 .label = {.fontSize = theme::font::button, .color = theme::text}};
  engine::Button& close =
      ui::button(top, "Close", "", {.anchor = {1, 0.5f}, .position = {-30, 0}, .size = {80, 80}, .pivot = {1, 0.5f}},
                 {.color = engine::Color::clear()});
  close.getComponent<engine::Image>()->setSprite("UI/icon_close");
  // The button was made with a clear colour, which would also make the icon invisible; white shows
  // the picture in its own colours.
  close.getComponent<engine::Image>()->color = engine::Color::white();
  close.onClick.connect(wardrobe, &WARDROBE::onCloseClick);
  // Measured from the bar's right end, the close button covers 30 to 110, the preview button 140
  // to 440 and this one 460 to 760. Widening one means moving its neighbours.
  engine::Button& night =
      ui::button(top, "NightOrDay", txt::night(),
                 {.anchor = {1, 0.5f}, .position = {-460, 0}, .size = {300, 76}, .pivot = {1, 0.5f}}, topButton);
  night.onClick.connect(wardrobe, &WARDROBE::onNightClick);
  // The click goes to the wardrobe, but the preview holds the caption. This relies on ui::button
  // naming its text child "Label".
  preview._btnTextNightOrDay = night.gameObject().findChild("Label")->getComponent<engine::Text>();
  ui::button(top, "Preview", text("wardrobePreview"),
             {.anchor = {1, 0.5f}, .position = {-140, 0}, .size = {300, 76}, .pivot = {1, 0.5f}}, topButton)
      .onClick.connect(preview, &DekorPreview::onPreviewClick);
  // A child of the strip and not of the mask, so it isn't enlarged by previewScale or clipped. It
  // starts hidden, and the preview gets the object to switch.
  engine::Button& exitPreview =
      ui::button(strip, "ExitPreview", text("wardrobeExitPreview"), {.position = exitPreviewAt, .size = {170, 64}},
                 {.color = theme::cancel, .label = {.fontSize = theme::font::body, .color = theme::text}});
  exitPreview.onClick.connect(preview, &DekorPreview::onPreviewExit);
  exitPreview.gameObject().setActive(false);
  preview._bntExitPreview = &exitPreview.gameObject();

  // The category menu.
  GameObject& categories = editorArea(root, "Categories");
  wardrobe.dropdownController = &categories.addComponent<DropdownController>();
  struct Category {
    const char* name;
    const char* key;
    void (WARDROBE::*open)();
  };
  // Each entry pairs a button with the method that opens its editor, so a new category needs an
  // entry here and an open method in WARDROBE.
  const Category list[] = {{"Objects", "wardrobeObjects", &WARDROBE::onObjectsMenuOpen},
                           {"Backs", "wardrobeBacks", &WARDROBE::onBacksMenuOpen},
                           {"Doors", "wardrobeDoors", &WARDROBE::onDoorMenuOpen},
                           {"Lights", "wardrobeLights", &WARDROBE::onLightMenuOpen}};
  // With a step of 460 the centres fall at -690, -230, 230 and 690, which is symmetrical and
  // leaves 40 between buttons 420 wide. A fifth button would need new numbers.
  float x = -690;
  for (const Category& category : list) {
    engine::Button& button =
        ui::button(categories, category.name, text(category.key), {.position = {x, 0}, .size = {420, 200}},
                   {.color = theme::panelBorder, .label = {.fontSize = theme::font::title, .color = theme::text}});
    auto* label = button.gameObject().findChild("Label")->getComponent<engine::Text>();
    label->bestFit = true;
    label->minFontSize = theme::font::body;
    button.onClick.connect(wardrobe, category.open);
    x += 460;
  }

  // The object editor.
  GameObject& objectsArea = editorArea(root, "Objects");
  auto& objects = objectsArea.addComponent<ObjectsController>();
  wardrobe.objectsController = &objects;
  objects._wardrobe = &wardrobe;
  // The slots keep the order of placeSpots; the decor object lists its places in this order.
  objects._arAllObjectsToSelect = room.slots;
  engine::Text& prompt = ui::text(objectsArea, "SelectPlace",
                                  {.anchor = {0, 0.5f}, .position = {60, 20}, .size = {1500, 200}, .pivot = {0, 0.5f}},
                                  {.fontSize = theme::font::title, .color = theme::mutedText});
  prompt.setText(text("wardrobeChoosePlace"));
  prompt.bestFit = true;
  prompt.minFontSize = theme::font::body;
  objects._txtSelectPlace = &prompt.gameObject();
  // The prompt and this panel are the editor's two views: the prompt is active at first and the
  // panel hidden. The panel is 1640 wide so that it ends where the side buttons begin; those
  // belong to the area itself and stay visible in both views.
  GameObject& listPanel =
      ui::panel(objectsArea, "ListPanel", {.anchor = {0, 0}, .size = {1640, bottomArea}, .pivot = {0, 0}},
                engine::Color::clear());
  objects._parentForObjects = &listPanel;
  objects.textPositionName = &title(listPanel, "Title");
  objects._contentForObjects = &itemList(listPanel);
  listPanel.setActive(false);
  sideButton(objectsArea, "Places", text("wardrobePlaces"), -100, theme::panelBorder)
      .onClick.connect(objects, &ObjectsController::onExitClickToDropdown);
  // One button height and one gap below "Places", so the two don't overlap if the theme's button
  // height changes.
  sideButton(objectsArea, "Exit", text("wardrobeDone"), -100 - theme::buttonHeight - theme::gap, theme::cancel)
      .onClick.connect(objects, &ObjectsController::onExitClick);

  // The style editors.
  auto& backs = styleEditor<BacksController>(root, "BacksEditor", "wardrobeBacks", wardrobe);
  // Each loaded style is copied into a shared object of its own, so the editor's list doesn't
  // depend on the loader's result, which is gone after the loop.
  for (auto& back : DekorAssets::loadBacks(engine.assets()))
    backs._arDekorBacks.push_back(std::make_shared<IDekorBack>(back));
  backs._spriteOfBack = room.back;
  wardrobe.backsController = &backs;
  auto& doors = styleEditor<DoorController>(root, "DoorsEditor", "wardrobeDoors", wardrobe);
  for (auto& door : DekorAssets::loadDoors(engine.assets()))
    doors._arDekorDoors.push_back(std::make_shared<IDekorDoor>(door));
  // The same door components the preview holds, in slot order.
  doors._arAllDoors = room.doors;
  doors.SPRITES = &sprites;
  wardrobe.doorController = &doors;
  auto& lights = styleEditor<LightsController>(root, "LightsEditor", "wardrobeLights", wardrobe);
  // Empty entries are skipped, so an index in the editor's list can differ from the index in
  // sprites.allLights. The list is filled only here, so the light styles must be loaded before
  // create runs.
  for (const auto& light : sprites.allLights)
    if (light) lights._arDekorBacks.push_back(std::make_shared<IDekorLight>(*light));
  lights._arLights = room.lights;
  lights._globalLight = room.global;
  wardrobe.lightController = &lights;

  // The purchase dialog, the purchase sound and the loading overlay, over everything.
  wardrobe.acceptPanel = &AcceptMenuPanel::create(root);
  wardrobe.audio = &root.addComponent<engine::AudioSource>();
  wardrobe.audio->setClip(purchaseSound);
  GameObject& wait = root.addChild("Wait");
  engine::RectTransform::of(wait).stretch();
  // The backdrop fills the whole stretched overlay, not just the area behind the text.
  ui::image(wait, theme::backdrop);
  ui::text(wait, "Text", {.size = {1200, 120}}, {.fontSize = theme::font::heading, .color = theme::text})
      .setText(text("wardrobeLoading"));
  wait.setActive(false);
  wardrobe.wait = &wait;
  // The panel, the room and the overlay are all still inactive here; the caller shows the wardrobe
  // by activating its object.
  return wardrobe;
}
