/*
 * Builds the common skeleton of a night-result panel under a given root and picks its drum roll.
 * buildResultPanelFrame takes sizes, colours and clip names from the look and returns pointers to
 * the parts, which live in the root's object tree and not in the frame. The animation clips find
 * their targets by child path, so object names and clip paths must change together.
 */
#include "match/panels/ResultPanelFrame.h"

#include "core/widgets/Theme.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/widgets/PanelKit.h"
#include "match/widgets/ScreenShaker.h"

ResultPanelFrame buildResultPanelFrame(engine::GameObject& root, const ResultPanelLook& look) {
  namespace ui = engine::ui;
  ResultPanelFrame frame;
  engine::RectTransform::of(root).stretch();
  ui::image(root, look.dim);
  frame.back = &ui::panel(root, "Back", {.size = {2000, 1080}}, look.back);
  frame.back->setActive(false);

  // The shaken stage holds the kill scenes.
  frame.stage = &root.addChild("Stage");
  engine::RectTransform::of(*frame.stage).stretch(0, 0, look.stageBottom, look.stageTop);
  frame.shaker = &frame.stage->addComponent<ScreenShaker>();
  frame.shaker->shakeAmount = 14;
  frame.shaker->time = 0.35f;
  frame.shaker->setEnabled(false);

  // The headline stands in the house's middle column below the roster and log buttons, where no
  // door lies when the table shows through (a night without deaths).
  namespace column = panelkit::column;
  // Two nested objects: the column holds the position, while the inner "Headline" fills it and is
  // the one the clips scale, so the animation never touches the placement.
  engine::GameObject& headlineColumn = root.addChild("HeadlineColumn");
  engine::RectTransform::of(headlineColumn)
      .place({.anchor = {0.5f, 1}, .position = {0, -column::top}, .size = {column::width, 170}, .pivot = {0.5f, 1}});
  engine::GameObject& top = ui::panel(headlineColumn, "Headline", {}, theme::panel);
  engine::RectTransform::of(top).stretch();
  frame.headline =
      &panelkit::fitText(top, "Text", {.size = {column::inner, 156}}, theme::font::heading, theme::text, 36);

  // Leaves 20 units on each side of the centred title and row; an actingWidth of 600 gives 560.
  const float inner = look.actingWidth - 40;
  frame.acting = &ui::panel(root, "MafiaActing",
                            {.anchor = {0, 0}, .position = {30, 30}, .size = {look.actingWidth, 200}, .pivot = {0, 0}},
                            theme::panel);
  frame.actingTitle = &panelkit::fitText(
      *frame.acting, "Title", {.anchor = {0.5f, 1}, .position = {0, -6}, .size = {inner, 50}, .pivot = {0.5f, 1}},
      theme::font::caption, theme::mutedText);
  frame.actingTitle->setText(look.actingTitle);
  frame.actingRow = &frame.acting->addChild("Roles");
  // In the 200-high box the title covers 6 to 56 from the top and this row 66 to 186, leaving a
  // gap of 10.
  engine::RectTransform::of(*frame.actingRow)
      .place({.anchor = {0.5f, 0}, .position = {0, 14}, .size = {inner, 120}, .pivot = {0.5f, 0}});
  auto& layout = frame.actingRow->addComponent<engine::HorizontalLayoutGroup>();
  layout.spacing = 12;
  layout.childHAlign = engine::HAlign::Center;
  layout.childVAlign = engine::VAlign::Middle;

  frame.drums = &root.addComponent<engine::AudioSource>();
  auto& animation = root.addComponent<engine::Animation>();
  engine::AnimationClip prepare(look.prepareClip, 1.0f);
  // The backdrop fades up to the look's own alpha by 0.6 s, while the headline shrinks from 1.3 to
  // normal size by 0.4 s.
  prepare.alpha("Back", {{0, 0}, {0.6f, look.backAlpha}});
  prepare.scale("HeadlineColumn/Headline", {{0, {1.3f, 1.3f, 1}}, {0.4f, {1, 1, 1}}});
  animation.addClip(prepare);
  engine::AnimationClip quiet(look.quietClip, 2.0f);
  quiet.alpha("HeadlineColumn/Headline/Text", {{0, 0}, {1.2f, 1}});
  // Overshoots on purpose: 0.8 grows to 1.05 at 1 s and settles at 1 when the clip ends.
  quiet.scale("HeadlineColumn/Headline", {{0, {0.8f, 0.8f, 1}}, {1.0f, {1.05f, 1.05f, 1}}, {2.0f, {1, 1, 1}}});
  animation.addClip(quiet);
  frame.animation = &animation;
  return frame;
}

void playDrumRoll(engine::AudioSource& source, engine::Random& random, const std::string& clip1,
                  const std::string& clip2) {
  // One draw selects clip, volume and delay together, so they stay matched: 0.5 gives clip1 at
  // volume 1 after 0.75, and 0.49 gives clip2 at 0.7 after 0.7.
  const bool first = random.range(0.0f, 1.0f) >= 0.5f;
  source.setClip(first ? clip1 : clip2);
  source.setVolume(first ? 1.0f : 0.7f);
  source.playDelayed(first ? 0.75 : 0.7);
}
