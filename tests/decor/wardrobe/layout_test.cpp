// Where the wardrobe puts what the player taps, at the reference screen, at half of it and on a wide
// phone: every place's marker stands apart from the others and takes its own taps, and the button
// that leaves the preview covers no door of the room.
#include <algorithm>
#include <ostream>
#include <string>

#include "decor/DoorInDekor.h"
#include "engine/input/click_target.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "wardrobe_fixture.h"

namespace engine {
// Names a screen size in the test's listing as width x height.
static void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }
}  // namespace engine

namespace {

bool overlap(const engine::RectF& a, const engine::RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class WardrobeLayout : public WardrobeTest, public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  WardrobeLayout() : WardrobeTest(sized()) {}
  static engine::TestEngineOptions sized() {
    engine::TestEngineOptions options;
    options.screen = GetParam();
    return options;
  }
  // A world box as the pixels it covers.
  engine::RectF onScreen(engine::Vec3 min, engine::Vec3 max) const {
    const engine::Vec2 lo = camera->worldToScreen(min), hi = camera->worldToScreen(max);
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
  }
  engine::RectF tapArea(const PositionOfObjectInScene& slot) const {
    const engine::WorldBox box = slot.gameObject().getComponent<engine::ClickTarget>()->worldBounds();
    return onScreen({box.min.x, box.min.y, 0}, {box.max.x, box.max.y, 0});
  }
};

TEST_P(WardrobeLayout, EveryPlaceMarkerStandsApartAndTakesItsOwnTap) {
  open();
  wardrobe->onObjectsMenuOpen();
  game.frames(2);
  const auto& slots = wardrobe->objectsController->_arAllObjectsToSelect;
  for (std::size_t i = 0; i < slots.size(); ++i)
    for (std::size_t j = i + 1; j < slots.size(); ++j)
      EXPECT_FALSE(overlap(tapArea(*slots[i]), tapArea(*slots[j])))
          << "places " << PlaceKey::of(slots[i]->place) << " and " << PlaceKey::of(slots[j]->place);
  // A tap on the middle of each marker lists the objects of that place.
  for (const auto& slot : slots) {
    wardrobe->objectsController->show();
    game.frames(1);
    game.click(camera->worldToScreen(slot->imageToSelect->transform().position()));
    EXPECT_EQ(wardrobe->objectsController->_selectedPosition.get(), slot.get()) << PlaceKey::of(slot->place);
  }
}

TEST_P(WardrobeLayout, TheBackButtonOfThePreviewCoversNoDoor) {
  open();
  wardrobe->dekorPreview->onPreviewClick();
  game.frames(2);
  auto& exit = engine::RectTransform::of(*wardrobe->dekorPreview->_bntExitPreview);
  const engine::RectF button = exit.canvas()->toScreen(exit.rect());
  const engine::ScreenSize screen = GetParam();
  EXPECT_TRUE(button.x >= 0 && button.y >= 0 && button.x + button.w <= static_cast<float>(screen.width) &&
              button.y + button.h <= static_cast<float>(screen.height))
      << "the button is on the screen";
  for (const auto& door : wardrobe->dekorPreview->_arDoors)
    for (engine::GameObject* part : {door->_door.get(), door->_ramka.get(), door->_numberBack.get()}) {
      const engine::Bounds box = part->getComponent<engine::SpriteRenderer>()->worldBounds();
      EXPECT_FALSE(overlap(button, onScreen(box.min, box.max))) << part->path();
    }
  // The button still takes its tap there.
  game.click(*wardrobe->dekorPreview->_bntExitPreview);
  EXPECT_FALSE(wardrobe->dekorPreview->_bntExitPreview->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Screens, WardrobeLayout,
                         ::testing::Values(engine::ScreenSize{2000, 1080}, engine::ScreenSize{1000, 540},
                                           engine::ScreenSize{2400, 1080}),
                         [](const ::testing::TestParamInfo<engine::ScreenSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
