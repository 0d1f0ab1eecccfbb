/*
 * Clicks and draws one button while its canvas switches between screen space and world space. The
 * fixture makes the camera during construction, so each test can switch modes at once. At 1080 /
 * (2 × 5.4) = 100 pixels per unit, moving the camera 2 units shifts a world-space canvas by 200
 * pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "ui_fixture.h"
#include "ui_recording_renderer.h"

using engine::Canvas;
using engine::GameObject;
using engine::RenderMode;
using engine::UiSystem;
using engine::Vec2;
using ::testing::ElementsAre;

namespace {

// The camera shows 100 pixels per world unit on the 2000×1080 screen.
class WorldCanvas : public UiFixture {
 protected:
  GameObject& cam = makeCamera();
  GameObject& makeCamera() {
    GameObject& c = t.create("Camera");
    c.transform().setLocalPosition({0, 0, -10});
    c.addComponent<engine::Camera>().orthographicSize = 5.4f;
    return c;
  }
  Canvas& mode() { return *canvas.getComponent<Canvas>(); }
};

TEST_F(WorldCanvas, StaysInTheWorldWhereTheCameraShowedItAndMovesBack) {
  button(canvas, "Exit", {100, 100}, {200, 80});  // 100..300 × 900..980 on the screen
  mode().setRenderMode(RenderMode::WorldSpace);
  t.click(Vec2{150, 940});
  cam.transform().setLocalPosition({2, 0, -10});  // the canvas now shows 200 pixels further left
  t.click(Vec2{150, 940});
  // The button now covers -100..100, so the click at 150 missed and this one hits.
  t.click(Vec2{50, 940});

  RecordingRenderer r;
  // The screen-space draw must add nothing: the single recorded fill comes from the world-space
  // draw.
  UiSystem::of(t.engine()).draw(r, RenderMode::ScreenSpace);
  UiSystem::of(t.engine()).draw(r, RenderMode::WorldSpace);
  EXPECT_THAT(r.calls, ElementsAre("fill (-100,900 200x80) rgba(1,1,1,1)"));

  mode().setRenderMode(RenderMode::ScreenSpace);
  t.click(Vec2{150, 940});
  EXPECT_THAT(clicks, ElementsAre("Exit", "Exit", "Exit"));
}

TEST_F(WorldCanvas, WithoutACameraItIsNotShown) {
  button(canvas, "Exit", {100, 100}, {200, 80});
  t.engine().destroyImmediate(cam);
  mode().setRenderMode(RenderMode::WorldSpace);
  EXPECT_TRUE(t.logged("switched to world space without a camera"));
  t.click(Vec2{150, 940});
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(mode().visible());
}

}  // namespace
