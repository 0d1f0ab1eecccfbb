/*
 * Builds the house and its door template from code. buildBackGround sets the sorting layers first,
 * then adds the back picture, frame pieces, lamps, door places and decor slots, and stores them in
 * BackGround and BackGroundObjects. The doors themselves are not created there: BackGround only
 * gets a pointer to the shared template, which fillIconCitizen fills. Lists are filled in slot or
 * enum order, so their indices carry meaning for the code that reads them.
 */
#include "match/table/TableBuilder.h"

#include <array>
#include <string>

#include "core/widgets/Theme.h"
#include "engine/engine.h"
#include "engine/input/click_target.h"
#include "engine/render/light_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/build.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "match/model/PlaceKey.h"
#include "match/table/BackGround.h"
#include "match/table/BackGroundObjects.h"
#include "match/table/IconCitizen.h"
#include "match/table/Model.h"
#include "match/table/PositionOfObjectInScene.h"
#include "roles/IRole.h"

namespace {

// Position and size are in the parent's units, so on a door they shrink with its scale. The order
// ranks sprites within one layer only; the picture itself is set by the caller or later.
engine::SpriteRenderer& sprite(engine::GameObject& parent, const std::string& name, engine::Vec2 size, engine::Vec3 at,
                               int order, const char* layer = "Doors") {
  engine::GameObject& object = parent.addChild(name);
  object.transform().setLocalPosition(at);
  auto& renderer = object.addComponent<engine::SpriteRenderer>();
  renderer.size = size;
  renderer.sortingOrder = order;
  renderer.setSortingLayerName(layer);
  return renderer;
}

// The decor catalogue's places: place n stands on the floor of door slot n, n.1 and n.2 as variants,
// each at an x (world) on free wall, clear of every door's frame for an object up to 1.45 wide (the
// carpet of place 15, 2.7 wide, has its own): on the floors of three doors a side, the house's
// middle; on the floors of one door, the wall between that door and the middle.
struct DecorPlace {
  // The place is a float key that PositionOfObjectInScene compares exactly with the template's
  // places, so 1.1f here must be the very same float there.
  float place, x;
};
constexpr std::array<DecorPlace, 21> decorPlaces{{
    {1, -4.4f}, {1.1f, -3.2f}, {2, -0.8f},  {3, -1.45f},  {3.1f, -0.8f}, {4, -2.1f},  {5, 2.1f},
    {6, 1.45f}, {7, 0.8f},     {8, 4.4f},   {9, 4.4f},    {9.1f, 3.2f},  {9.2f, 2},   {10, 1.3f},
    {11, 3.9f}, {11.1f, 2.6f}, {12, -2.1f}, {13, -1.45f}, {14, -0.8f},   {15, -3.9f}, {15.1f, -2.5f},
}};

// Door places (world), index = slot - 1: floors bottom to top, slots going round the house.
constexpr std::array<engine::Vec2, 15> doorPlaces{{
    {-6.0f, 1.0f},   // 1  floor 3 left
    {-7.6f, 3.45f},  // 2  floor 4 left
    {-5.6f, 3.45f},  // 3
    {-3.6f, 3.45f},  // 4
    {3.6f, 3.45f},   // 5  floor 4 right
    {5.6f, 3.45f},   // 6
    {7.6f, 3.45f},   // 7
    {6.0f, 1.0f},    // 8  floor 3 right
    {6.0f, -1.5f},   // 9  floor 2 right
    {7.6f, -4.0f},   // 10 floor 1 right
    {5.6f, -4.0f},   // 11
    {-3.6f, -4.0f},  // 12 floor 1 left
    {-5.6f, -4.0f},  // 13
    {-7.6f, -4.0f},  // 14
    {-6.0f, -1.5f},  // 15 floor 2 left
}};

}  // namespace

namespace {

// Door texts: a world-space canvas on the door, 100 canvas units per door unit.
constexpr float canvasUnit = 0.01f;

// Text stays on one line and shrinks to fit, down to half its size: the number goes from 30 to 15
// at the least.
engine::Text& doorText(engine::GameObject& canvas, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                       float fontSize, engine::Color color) {
  engine::Text& text = engine::ui::text(canvas, name, {.position = at, .size = size},
                                        {.fontSize = fontSize, .color = color, .wrap = false});
  text.bestFit = true;
  text.minFontSize = fontSize * 0.5f;
  return text;
}

// Fills an empty root with a full door. The sorting orders stack the parts: role 0, frame 1, paint
// 2, effects 3, action pictures 4, marks 5, disabled 6, died 7, resurrected 8, plaque and band 9.
// Keep this ladder when adding a part, or it will hide or be hidden by the wrong one.
IconCitizen& fillIconCitizen(engine::GameObject& root) {
  // The pulse clip below repeats this 0.75 as its resting scale, so the two have to change
  // together.
  root.transform().setLocalScale({0.75f, 0.75f, 0.75f});
  auto& door = root.addComponent<IconCitizen>();
  door._role = &sprite(root, "Role", IconCitizen::doorSize, {0, 0, 0}, 0);
  door._ramka = &sprite(root, "Ramka", {1.95f, 2.75f}, {0, 0.02f, 0}, 1);
  door._paint = &sprite(root, "Paint", IconCitizen::doorSize, {0, 0, 0}, 2);
  door._paint->gameObject().setActive(false);
  door._actionRecieve = &sprite(root, "ActionRecieve", {0.9f, 0.9f}, {0, 0.2f, 0}, 4);
  door._actionRecieve->gameObject().setActive(false);
  door._iconOfAct = &sprite(root, "IconOfAct", IconCitizen::minerMarkSize, {-0.55f, 0.95f, 0}, 5);
  // Triples the size given to sprite(), so the mark's real size on the door is minerMarkSize times
  // 3, times the door's own 0.75.
  door._iconOfAct->transform().setLocalScale({3, 3, 1});
  door._iconOfAct->gameObject().setActive(false);
  door._iconOfAct2 = &sprite(root, "IconOfAct2", IconCitizen::otherMarkSize, {0.55f, 0.95f, 0}, 5);
  door._iconOfAct2->transform().setLocalScale({3, 3, 1});
  door._iconOfAct2->gameObject().setActive(false);
  engine::GameObject& strip = root.addChild("PriviosActions");
  strip.transform().setLocalPosition({0, -1.55f, 0});
  auto& previous = strip.addComponent<PriviosActions>();
  // Act0, on the left, comes first because addAct fills from the front and treats entry 0 as the
  // older one.
  previous.arPreviosAct = {&sprite(strip, "Act0", {0.45f, 0.45f}, {-0.3f, 0, 0}, 4),
                           &sprite(strip, "Act1", {0.45f, 0.45f}, {0.3f, 0, 0}, 4)};
  door._priviosActions = &previous;
  // The effects sit round the action picture, each on a spot of its own so that two lit at once both show.
  const std::array<engine::Vec3, 6> effectSpots{{{-0.5f, 0.65f, 0},
                                                 {0.5f, 0.65f, 0},
                                                 {-0.55f, -0.2f, 0},
                                                 {0.55f, -0.2f, 0},
                                                 {-0.35f, -0.7f, 0},
                                                 {0.35f, -0.7f, 0}}};
  // Runs over the enum values 0 to 5, so an effect's index in arAllParticlesOfEffect equals its
  // NameOfParticleAct value. The name serves both as the object's name and as the sprite's file
  // name; a seventh effect needs a seventh spot as well.
  for (int i = 0; i < 6; ++i) {
    const auto name = std::string(IRole::nameOfParticle(static_cast<IRole::NameOfParticleAct>(i)));
    auto& effect = sprite(root, name, {0.5f, 0.5f}, effectSpots[static_cast<std::size_t>(i)], 3);
    effect.setSprite("Effects/" + name);
    effect.gameObject().setActive(false);
    door.arAllParticlesOfEffect.emplace_back(&effect.gameObject());
  }
  auto& resurrected = sprite(root, "Ressurected", {1.2f, 1.2f}, {0, 0.5f, 0}, 8);
  resurrected.setSprite("Effects/resurrected");
  resurrected.gameObject().setActive(false);
  door._particleOfRessurected = &resurrected.gameObject();
  auto& disabled = sprite(root, "Disabled", IconCitizen::doorSize, {0, 0, 0}, 6);
  disabled.setSprite("UI/door_disabled");
  disabled.gameObject().setActive(false);
  door._disabled = &disabled.gameObject();
  auto& died = sprite(root, "Died", IconCitizen::doorSize, {0, 0, 0}, 7);
  died.setSprite("UI/door_died");
  died.gameObject().setActive(false);
  door._died = &died.gameObject();

  // Number on a plaque above the door, the guess on a band over its lower part.
  engine::GameObject& plaque = root.addChild("NumberPlaque");
  // The same height as the number text: 1.2 here is 120 canvas units there.
  plaque.transform().setLocalPosition({0, 1.2f, 0});
  auto& plaqueSprite = plaque.addComponent<engine::SpriteRenderer>();
  plaqueSprite.size = {0.62f, 0.36f};
  plaqueSprite.setSprite("Table/Plaque");
  plaqueSprite.sortingOrder = 9;
  plaqueSprite.setSortingLayerName("Doors");
  engine::GameObject& canvasObject = root.addChild("Texts");
  auto& canvas = canvasObject.addComponent<engine::Canvas>();
  canvas.setRenderMode(engine::RenderMode::WorldSpace);
  canvasObject.transform().setLocalPosition({0, 0, 0});
  // Turns canvas units into door units: the number's 56 by 32 box becomes 0.56 by 0.32 and fits
  // inside the 0.62 by 0.36 plaque.
  canvasObject.transform().setLocalScale({canvasUnit, canvasUnit, 1});
  // Dividing by the unit converts the door's width back to canvas units, so the canvas is as wide
  // as the door.
  engine::RectTransform::of(canvasObject).sizeDelta = {IconCitizen::doorSize.x / canvasUnit, 300};
  door._textNumber = &doorText(canvasObject, "Number", {0, 120}, {56, 32}, 30, theme::gold);
  door._textIdeaOfRole = &doorText(canvasObject, "IdeaOfRole", {0, -95}, {160, 34}, 26, theme::text);
  engine::GameObject& ideaBand = root.addChild("IdeaBand");
  // Matches the guess text at -95 canvas units; its 160 by 34 box leaves a thin rim of the 1.62 by
  // 0.36 band. Move both together.
  ideaBand.transform().setLocalPosition({0, -0.95f, 0});
  auto& band = ideaBand.addComponent<engine::SpriteRenderer>();
  band.size = {1.62f, 0.36f};
  band.setSprite("Table/Band");
  band.sortingOrder = 9;
  band.setSortingLayerName("Doors");
  door._ideaBand = &ideaBand;
  // Comes after the guess text and its band are stored in the door, so both are in place for the
  // call.
  door.setIdeaOfRole("none");

  auto& pulse = root.addComponent<engine::Animation>();
  // The scales are absolute, not factors of the current one: the door swells from 0.75 to 0.85 and
  // returns, so the clip ends where it began.
  pulse.addClip(
      engine::AnimationClip("pulse", 1.0f, true)
          .scale("", {{0.0f, {0.75f, 0.75f, 0.75f}}, {0.5f, {0.85f, 0.85f, 0.85f}}, {1.0f, {0.75f, 0.75f, 0.75f}}}));
  door._animationHelpToClickOnDoor = &pulse;
  // The tap area has the door's size before scaling and follows the root's scale.
  auto& click = root.addComponent<engine::ClickTarget>();
  click.size = IconCitizen::doorSize;
  click.onClick.connect(door, &IconCitizen::onClick);
  return door;
}

}  // namespace

// The template is made on the first call and lives until the program ends, so the pointer that
// buildBackGround stores in _prefCitizen stays valid.
const engine::Prefab<IconCitizen>& TableBuilder::iconCitizen() {
  static const engine::Prefab<IconCitizen> prefab("IconCitizen", fillIconCitizen);
  return prefab;
}

IconCitizen& TableBuilder::buildIconCitizen(engine::GameObject& parent) { return iconCitizen().instantiate(&parent); }

// These names must match those given to setSortingLayerName: Background and Doors in this builder,
// Decor in PositionOfObjectInScene.
void TableBuilder::setRoomSortingLayers(engine::Engine& engine) {
  engine::SortingLayers& layers = engine::RenderSystem::of(engine).sortingLayers();
  layers.set({"Default", "Background", "Decor", "Doors", "Model", "ModelOnUI"});
  layers.setDrawAboveUi("ModelOnUI");
}

BackGround& TableBuilder::buildBackGround(engine::GameObject& parent) {
  // Done before any sprite is added, so the layer names exist when the sprites ask for them.
  setRoomSortingLayers(parent.engine());
  engine::GameObject& root = parent.addChild("BackGround");
  auto& back = root.addComponent<BackGround>();
  // Order -10 puts the back picture under the frame pieces, which share its layer at -5.
  back._mainBack = &sprite(root, "MainBack", {20, 10.8f}, {0, 0, 0}, -10, "Background");
  // Entry i is the size of picture Frame i + 1. The pieces come in mirrored pairs (1 and 6, 2 and
  // 5, 3 and 4) with the seventh alone; all are created at the origin, and only their size is
  // given here.
  const std::array<engine::Vec2, 7> pieceSizes{
      {{0.5f, 10}, {0.35f, 10}, {9.4f, 0.45f}, {9.4f, 0.45f}, {0.35f, 10}, {0.5f, 10}, {20, 0.4f}}};
  std::array<engine::SpriteRenderer*, 7> pieces{};
  for (int i = 0; i < 7; ++i) {
    pieces[i] = &sprite(root, "Back" + std::to_string(i + 1), pieceSizes[i], {0, 0, 0}, -5, "Background");
    pieces[i]->setSprite("Table/Frame" + std::to_string(i + 1));
  }
  back._back1 = pieces[0];
  back._back2 = pieces[1];
  back._back3 = pieces[2];
  back._back4 = pieces[3];
  back._back5 = pieces[4];
  back._back6 = pieces[5];
  back._back7 = pieces[6];
  back._globalLight = &root.addComponent<engine::GlobalLight2D>();
  // The lamps; once the doors are placed, each is hung over a door of the table (BackGround).
  const std::array<engine::Vec2, 6> lamps{{{-6, 4.9f}, {0, 4.9f}, {6, 4.9f}, {-6, -0.2f}, {6, -0.2f}, {0, -2.8f}}};
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    engine::GameObject& lamp = root.addChild("Lamp" + std::to_string(i));
    lamp.transform().setLocalPosition({lamps[i].x, lamps[i].y, 0});
    lamp.transform().setLocalEulerAngles({0, 0, 180});
    auto& light = lamp.addComponent<engine::PointLight2D>();
    light.innerRadius = 1.5f;
    light.outerRadius = 5.5f;
    light.outerAngle = 120;
    // Lamps start switched off.
    light.setEnabled(false);
    back._arLamps.emplace_back(&light);
  }
  // Slot n lands at index n - 1 of arPlaceseForCitizens, the same shift as in doorPlaces.
  for (std::size_t i = 0; i < doorPlaces.size(); ++i) {
    engine::GameObject& place = root.addChild("Place" + std::to_string(i + 1));
    place.transform().setLocalPosition({doorPlaces[i].x, doorPlaces[i].y, 0});
    back.arPlaceseForCitizens.emplace_back(&place);
  }
  back._prefCitizen = &iconCitizen();
  // Decor slots, standing on their door's floor.
  auto& objects = root.addComponent<BackGroundObjects>();
  // The selection mark and the wardrobe callback are not set in this loop; until they are,
  // setReadyToSelect and onClick on a slot do nothing.
  for (const auto& [place, x] : decorPlaces) {
    // Cutting the fraction gives the door slot: 15.1 becomes 15, which stands on floor 2, so the
    // base height is florBaseY[1].
    const int slot = static_cast<int>(place);
    const float floorY = Model::florBaseY[BackGround::floorOfSlot(slot).flor - 1];
    engine::GameObject& slotObject = root.addChild("DecorPlace" + PlaceKey::of(place));
    // Half a unit above the floor, because a decor picture is made 1 high: centred on the slot at
    // scale 1 and with no offset, it rests on the floor.
    slotObject.transform().setLocalPosition({x, floorY + 0.5f, 0});
    auto& position = slotObject.addComponent<PositionOfObjectInScene>();
    position.place = place;
    objects.arPositionOfObject.emplace_back(&position);
  }
  back._objects = &objects;
  return back;
}
