/*
 * Shows the review prompt and connects it to the store's review flow. Open marks the review as
 * done, tells the server, shows the box with its pop-in and starts the flow with the prompt's own
 * object, which the flow hides when it ends. The buttons can hide it earlier, and hiding it twice
 * does no harm. create builds the prompt and the separate flow object.
 */
#include "menu/review/RevewPlease.h"

#include "core/files/MyDebug.h"
#include "core/link/SocketIOComponent.h"
#include "core/state/AppSettings.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/device/device.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void RevewPlease::Open() {
  // Both flags change as soon as the prompt opens, so it counts as done whichever button the
  // player presses.
  MyParametrs::isMadeReview = true;
  MyParametrs::isShouldShowReviewWindow = false;
  // Without a link the message is only logged, while the flags above stay set.
  if (SocketIOComponent* socket = MyParametrs::socket.get()) socket->Emit("reviewMade");
  else MyDebug::Log("no server link: \"reviewMade\" not sent");
  gameObject().setActive(true);
  if (animation) animation->play(clip);
  reviewManagerScript->RequestReview(gameObject());
}

void RevewPlease::onClickReview() {
  engine::Device::of(engine()).openUrl(AppSettings::get().text("storePage"));
  gameObject().setActive(false);
}

void RevewPlease::onClickExit() { gameObject().setActive(false); }

RevewPlease& RevewPlease::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  engine::GameObject& manager = parent.addChild("ReviewManager");
  auto& script = manager.addComponent<ReviewManagerScript>();

  engine::GameObject& root =
      ui::panel(parent, "RevewPlease", {.anchor = {0.5f, 0.5f}, .size = {2000, 1080}}, theme::backdrop);
  root.setActive(false);
  auto& prompt = root.addComponent<RevewPlease>();
  prompt.reviewManagerScript = script;
  engine::GameObject& box = ui::panel(root, "Box", {.size = {1100, 640}}, theme::modal);
  for (int i = 0; i < 5; ++i) {
    engine::GameObject& star = box.addChild("Star" + std::to_string(i));
    // The stars' centres run from -260 to 260 in steps of 130; each is 110 wide, which leaves 20
    // between neighbours.
    engine::RectTransform::of(star).place({.anchor = {0.5f, 1},
                                           .position = {-260.0f + 130.0f * static_cast<float>(i), -40},
                                           .size = {110, 110},
                                           .pivot = {0.5f, 1}});
    ui::image(star, engine::Color::white()).setSprite("UI/end_star_on");
  }
  engine::Text& question = ui::text(box, "Text", {.anchor = {0.5f, 0.5f}, .position = {0, 20}, .size = {980, 220}},
                                    {.fontSize = theme::font::title, .color = theme::text});
  question.bestFit = true;
  question.minFontSize = theme::font::body;
  question.setText(Texts::get("Menu_Code", "reviewQuestion"));
  // The two buttons are centred at -230 and 230 and are 420 wide, so their inner edges are 20 from
  // the middle, 40 apart.
  engine::Button& rate =
      ui::button(box, "Review", Texts::get("Menu_Code", "reviewRate"),
                 {.anchor = {0.5f, 0},
                  .position = {-230, theme::padding + 10},
                  .size = {420, theme::buttonHeight},
                  .pivot = {0.5f, 0}},
                 {.color = theme::confirm, .label = {.fontSize = theme::font::button, .color = theme::text}});
  rate.onClick.connect(prompt, &RevewPlease::onClickReview);
  engine::Button& later =
      ui::button(box, "Exit", Texts::get("Menu_Code", "reviewLater"),
                 {.anchor = {0.5f, 0},
                  .position = {230, theme::padding + 10},
                  .size = {420, theme::buttonHeight},
                  .pivot = {0.5f, 0}},
                 {.color = theme::cancel, .label = {.fontSize = theme::font::button, .color = theme::text}});
  later.onClick.connect(prompt, &RevewPlease::onClickExit);
  // The box pops in.
  engine::AnimationClip pop(clip, 0.35f);
  // "Box" is the name of the child to scale, so renaming that child breaks the animation. It grows
  // from 0.6 to 1.05 at 0.25 s and settles at 1 when the clip ends.
  pop.scale("Box", {{0, {0.6f, 0.6f, 1}}, {0.25f, {1.05f, 1.05f, 1}}, {0.35f, {1, 1, 1}}});
  prompt.animation = root.addComponent<engine::Animation>(std::vector<engine::AnimationClip>{pop});
  return prompt;
}
