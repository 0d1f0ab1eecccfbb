#pragma once

#include "engine/anim/animation.h"
#include "engine/component.h"
#include "engine/object.h"
#include "menu/review/IRevewPanel.h"
#include "menu/review/ReviewManagerScript.h"

namespace engine {
class GameObject;
}

// The review prompt: asked once, it tells the server so and runs the store's review flow, which
// hides the prompt when it ends.
class RevewPlease : public IRevewPanel {
 public:
  engine::Handle<ReviewManagerScript> reviewManagerScript;
  engine::Handle<engine::Animation> animation;

  static constexpr const char* clip = "ReviewNative";

  void Open() override;
  // Opens the app's store page (the "storePage" setting) and hides the prompt.
  void onClickReview();
  void onClickExit();

  // The prompt, hidden, under parent, with its review flow on an object beside it (so that hiding
  // the prompt does not stop the flow).
  static RevewPlease& create(engine::GameObject& parent);
};
