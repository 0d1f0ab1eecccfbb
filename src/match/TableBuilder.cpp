/*
 * Builds the table in code: the house with its frame, lights and numbered door places, and the
 * template of a single door. buildBackGround registers the sorting layers, creates the parts and
 * hands BackGround a function that makes a door through buildIconCitizen on demand; no door is
 * made here. Both builders store the parts they create in the fields of BackGround or IconCitizen,
 * and parts shown only at certain moments start inactive or disabled. The parts belong to the
 * scene as children of the given parent.
 */
#include "match/TableBuilder.h"

#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/render/light_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/input/click_target.h"
#include "match/BackGround.h"
#include "match/IconCitizen.h"
#include "roles/IRole.h"

namespace {

// Adds a child with a sprite renderer of a fixed size. Door parts rely on the default layer, while
// the house passes "Background".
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

IconCitizen& TableBuilder::buildIconCitizen(engine::GameObject& parent) {
  engine::GameObject& root = parent.addChild("IconCitizen");
  root.transform().setLocalScale({0.75f, 0.75f, 0.75f});
  auto& door = root.addComponent<IconCitizen>();
  // The last number is the order within the layer, higher lying on top: picture 0, frame 1, paint
  // 2, action marks 4 and 5, then the disabled and died veils 6 and 7 over the rest.
  door._role = &sprite(root, "Role", IconCitizen::doorSize, {0, 0, 0}, 0);
  door._ramka = &sprite(root, "Ramka", {1.95f, 2.75f}, {0, 0.02f, 0}, 1);
  door._paint = &sprite(root, "Paint", IconCitizen::doorSize, {0, 0, 0}, 2);
  door._paint->gameObject().setActive(false);
  door._actionRecieve = &sprite(root, "ActionRecieve", {0.9f, 0.9f}, {0, 0.2f, 0}, 4);
  door._actionRecieve->gameObject().setActive(false);
  door._iconOfAct = &sprite(root, "IconOfAct", IconCitizen::minerMarkSize, {-0.55f, 1.0f, 0}, 5);
  // The mark's scale multiplies with the root's: 3 x 0.75 = 2.25 times the given size.
  door._iconOfAct->transform().setLocalScale({3, 3, 1});
  door._iconOfAct->gameObject().setActive(false);
  door._iconOfAct2 = &sprite(root, "IconOfAct2", IconCitizen::otherMarkSize, {0.55f, 1.0f, 0}, 5);
  door._iconOfAct2->transform().setLocalScale({3, 3, 1});
  door._iconOfAct2->gameObject().setActive(false);
  engine::GameObject& strip = root.addChild("PriviosActions");
  strip.transform().setLocalPosition({0, -1.55f, 0});
  auto& previous = strip.addComponent<PriviosActions>();
  // Two marks 0.45 wide, centred at -0.3 and 0.3, leave a gap of 0.15 between them.
  previous.arPreviosAct = {&sprite(strip, "Act0", {0.45f, 0.45f}, {-0.3f, 0, 0}, 4), &sprite(strip, "Act1", {0.45f, 0.45f}, {0.3f, 0, 0}, 4)};
  door._priviosActions = &previous;
  for (int i = 0; i < 6; ++i) {
    // The place in arAllParticlesOfEffect equals the enum value and the child bears that value's
    // name, so the loop bound and the enum must change together.
    const auto name = std::string(IRole::nameOfParticle(static_cast<IRole::NameOfParticleAct>(i)));
    engine::GameObject& effect = root.addChild(name);
    effect.setActive(false);
    door.arAllParticlesOfEffect.emplace_back(&effect);
  }
  engine::GameObject& resurrected = root.addChild("Ressurected");
  resurrected.setActive(false);
  door._particleOfRessurected = &resurrected;
  auto& disabled = sprite(root, "Disabled", IconCitizen::doorSize, {0, 0, 0}, 6);
  // Partly transparent, like the died tint below, so the door can still be made out beneath.
  disabled.color = {0.1f, 0.1f, 0.15f, 0.55f};
  disabled.gameObject().setActive(false);
  door._disabled = &disabled.gameObject();
  auto& died = sprite(root, "Died", IconCitizen::doorSize, {0, 0, 0}, 7);
  died.color = {0.35f, 0.0f, 0.0f, 0.35f};
  died.gameObject().setActive(false);
  door._died = &died.gameObject();
  auto& pulse = root.addComponent<engine::Animation>();
  // The pulse starts and ends at 0.75, the root's own scale, and peaks at 0.85 half way. If the
  // root's scale changes, these keys must follow, or the door jumps when the pulse starts.
  pulse.addClip(engine::AnimationClip("pulse", 1.0f, true)
                    .scale("", {{0.0f, {0.75f, 0.75f, 0.75f}}, {0.5f, {0.85f, 0.85f, 0.85f}}, {1.0f, {0.75f, 0.75f, 0.75f}}}));
  door._animationHelpToClickOnDoor = &pulse;
  auto& click = root.addComponent<engine::ClickTarget>();
  click.size = IconCitizen::doorSize;
  engine::Handle<IconCitizen> handle(&door);
  // The listener holds a handle and looks the door up at each click, so it does nothing once the
  // handle is empty.
  click.onClick.addListener([handle] {
    if (IconCitizen* d = handle.get()) d->onClick();
  });
  return door;
}

BackGround& TableBuilder::buildBackGround(engine::GameObject& parent) {
  // Layers run from back to front. The names passed to sprite() must appear in this list.
  engine::RenderSystem::of(parent.engine()).sortingLayers().set({"Default", "Background", "Decor", "Doors", "Model", "ModelOnUI"});
  engine::GameObject& root = parent.addChild("BackGround");
  auto& back = root.addComponent<BackGround>();
  back._mainBack = &sprite(root, "MainBack", {20, 10.8f}, {0, 0, 0}, -10, "Background");
  const std::array<engine::Vec2, 7> pieceSizes{{{0.5f, 10}, {0.35f, 10}, {9.4f, 0.45f}, {9.4f, 0.45f}, {0.35f, 10}, {0.5f, 10}, {20, 0.4f}}};
  std::array<engine::SpriteRenderer*, 7> pieces{};
  for (int i = 0; i < 7; ++i) {
    // Index i gives Back, Frame and _back number i + 1: index 2 is "Back3" with "Table/Frame3",
    // stored in _back3. Order -5 puts the pieces in front of the main picture at -10.
    pieces[i] = &sprite(root, "Back" + std::to_string(i + 1), pieceSizes[i], {0, 0, 0}, -5, "Background");
    pieces[i]->setSprite("Table/Frame" + std::to_string(i + 1));
  }
  back._back1 = pieces[0]; back._back2 = pieces[1]; back._back3 = pieces[2]; back._back4 = pieces[3];
  back._back5 = pieces[4]; back._back6 = pieces[5]; back._back7 = pieces[6];
  back._globalLight = &root.addComponent<engine::GlobalLight2D>();
  const std::array<engine::Vec2, 6> lamps{{{-6, 4.9f}, {0, 4.9f}, {6, 4.9f}, {-6, -0.2f}, {6, -0.2f}, {0, -2.8f}}};
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    engine::GameObject& lamp = root.addChild("Lamp" + std::to_string(i));
    lamp.transform().setLocalPosition({lamps[i].x, lamps[i].y, 0});
    lamp.transform().setLocalEulerAngles({0, 0, 180});
    auto& light = lamp.addComponent<engine::PointLight2D>();
    light.innerRadius = 1.5f;
    light.outerRadius = 5.5f;
    light.outerAngle = 120;
    // Lamps start switched off; BackGround gets them in _arLamps, in the order of the table above.
    light.setEnabled(false);
    back._arLamps.emplace_back(&light);
  }
  for (std::size_t i = 0; i < doorPlaces.size(); ++i) {
    // Slot numbers start at 1 and list positions at 0: slot 8 is "Place8", kept at index 7 and
    // placed at (6.0, 1.0).
    engine::GameObject& place = root.addChild("Place" + std::to_string(i + 1));
    place.transform().setLocalPosition({doorPlaces[i].x, doorPlaces[i].y, 0});
    back.arPlaceseForCitizens.emplace_back(&place);
  }
  // The function captures nothing, so it stays usable after this builder returns; each call makes
  // a new door under p.
  back._prefCitizen = [](engine::GameObject& p) -> IconCitizen& { return TableBuilder::buildIconCitizen(p); };
  return back;
}
