/*
 * Draws small canvases into a renderer that records its calls as strings and compares the lists in
 * order. draw() empties the record, runs the screen-space pass and returns what that pass caused,
 * so a test can change objects between two draws and see the difference. Recorded positions are
 * screen pixels with y going down: a box's y is 1080 − its bottom − its height.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "ui_fixture.h"
#include "ui_recording_renderer.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RenderMode;
using engine::Text;
using engine::UiSystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Drawing : public UiFixture {
 protected:
  RecordingRenderer r;
  std::vector<std::string> draw() {
    r.calls.clear();
    UiSystem::of(t.engine()).draw(r, RenderMode::ScreenSpace);
    return r.calls;
  }
};

TEST_F(Drawing, ImagesAndTextRunsInHierarchyOrder) {
  GameObject& panel = box(canvas, "Panel", {100, 100}, {400, 200});
  panel.getComponent<Image>()->color = {0, 0, 0, 0.5f};
  GameObject& icon = box(panel, "Icon", {10, 10}, {50, 50});
  icon.getComponent<Image>()->setSprite("Smiles/smile_2");
  icon.transform().setLocalEulerAngles({0, 0, 30});
  GameObject& label = panel.addChild("Label");
  engine::RectTransform::of(label).stretch();
  auto& text = label.addComponent<Text>();
  text.fontSize = 20;
  text.setText("<color=#FF0000>bob: </color>hi");
  text.color = {1, 1, 1, 1};
  // The icon is at (110, 110) on the canvas, so its y is 1080 − 110 − 50 = 920; its rectangle is
  // recorded unturned, with the 30 degrees after it. The colour tag splits the label into two
  // runs, and the untagged one takes the text's own colour.
  EXPECT_THAT(draw(), ElementsAre("fill (100,780 400x200) rgba(0,0,0,0.5)", "load Smiles/smile_2",
                                  "sprite Smiles/smile_2 (110,920 50x50) 30 rgba(1,1,1,1)",
                                  "text (100,780 400x200) 20 [bob: |rgba(1,0,0,1)] [hi|rgba(1,1,1,1)]"));
  EXPECT_EQ(draw().size(), 3u);  // the picture is loaded once
}

TEST_F(Drawing, InactiveObjectsDrawNothingAndAMissingPictureNothingEither) {
  GameObject& hidden = box(canvas, "Hidden", {0, 0}, {10, 10});
  box(hidden, "Child", {0, 0}, {10, 10});
  hidden.setActive(false);
  GameObject& broken = box(canvas, "Broken", {0, 0}, {10, 10});
  r.missingPictures = {"Objects/none"};
  broken.getComponent<Image>()->setSprite("Objects/none");
  EXPECT_THAT(draw(), ElementsAre("load Objects/none"));
  // The failed load is not tried again on the next draw.
  EXPECT_THAT(draw(), IsEmpty());
  canvas.setActive(false);
  // The root of this box has no Canvas, so it must not draw although it is active.
  box(t.create("Loose"), "NoCanvas", {0, 0}, {10, 10});
  EXPECT_THAT(draw(), IsEmpty());
}

TEST_F(Drawing, MaskClipsItsChildrenAndSkipsThoseOutside) {
  GameObject& view = box(canvas, "View", {100, 100}, {200, 200});
  view.getComponent<Image>()->color = Color::clear();
  view.addComponent<engine::RectMask>();
  box(view, "Inside", {0, 0}, {200, 100});
  // Spans canvas y 400 to 500, wholly above the view's top at 300, so it gets no fill.
  box(view, "Outside", {0, 300}, {200, 100});
  box(canvas, "After", {0, 0}, {10, 10});
  EXPECT_THAT(draw(), ElementsAre("clip (100,780 200x200)", "fill (100,880 200x100) rgba(1,1,1,1)", "unclip",
                                  "fill (0,1070 10x10) rgba(1,1,1,1)"));
}

TEST_F(Drawing, GroupAlphaMultipliesAndTextColoursFade) {
  GameObject& panel = box(canvas, "Panel", {0, 0}, {100, 100});
  panel.addComponent<engine::CanvasGroup>().alpha = 0.5f;
  GameObject& label = panel.addChild("Label");
  engine::RectTransform::of(label).stretch();
  auto& text = label.addComponent<Text>();
  text.setText("<color=#0000FF80>x</color>");
  // The tag's alpha 128/255 ≈ 0.502 times the group's 0.5 gives about 0.251.
  EXPECT_THAT(draw(), ElementsAre("fill (0,980 100x100) rgba(1,1,1,0.5)",
                                  "text (0,980 100x100) 32 [x|rgba(0,0,1," +
                                      RecordingRenderer::num(128 / 255.0f * 0.5f) + ")]"));
  panel.getComponent<engine::CanvasGroup>()->alpha = 0;
  EXPECT_THAT(draw(), IsEmpty());
}

TEST_F(Drawing, WorldSpaceCanvasesDrawInTheirOwnPass) {
  box(canvas, "Box", {0, 0}, {10, 10});
  EXPECT_EQ(draw().size(), 1u);
  // The next call bypasses draw(), so the record has to be emptied here.
  r.calls.clear();
  UiSystem::of(t.engine()).draw(r, RenderMode::WorldSpace);
  EXPECT_THAT(r.calls, IsEmpty());
}

}  // namespace
