#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
class Random;
class Text;
}  // namespace engine
class ScreenShaker;

// What the night and the day result panels share: the dimmed screen with its hidden red "Back",
// the shaken stage of the kill scenes, the headline, the box of the roles that acted with its
// title and row of icons, the drum sound and the "Back" fade-in clip.
struct ResultPanelFrame {
  engine::GameObject* back = nullptr;
  engine::GameObject* stage = nullptr;
  ScreenShaker* shaker = nullptr;
  engine::Text* headline = nullptr;
  engine::GameObject* acting = nullptr;
  engine::Text* actingTitle = nullptr;
  engine::GameObject* actingRow = nullptr;
  engine::AudioSource* drums = nullptr;
  engine::Animation* animation = nullptr;
};

struct ResultPanelLook {
  engine::Color dim;        // over the whole screen
  engine::Color back;       // the red of the death scenes
  float backAlpha;          // what the fade-in clip brings the red to
  float actingWidth;        // the box of the roles that acted, at the bottom left
  std::string prepareClip;  // the name of the fade-in clip
  std::string quietClip;    // the name of the clip of a phase in which nobody died
  std::string actingTitle;  // the box's title
  // How far the kill scenes' stage stands from the bottom and the top: its middle is the row of
  // cards, kept clear of the boxes along the bottom and of the headline also on a wide screen,
  // where the canvas is lower than the reference.
  float stageBottom = 230;
  float stageTop = 210;
};

// Builds the frame into root (the panel's own object, stretched) and adds the fade-in clip and the
// quiet clip (the headline fading in) to the root's Animation, which it creates.
ResultPanelFrame buildResultPanelFrame(engine::GameObject& root, const ResultPanelLook& look);

// The drum roll before the dead are shown: one of the two clips, drawn at random, each with its own
// volume and delay.
void playDrumRoll(engine::AudioSource& source, engine::Random& random, const std::string& clip1,
                  const std::string& clip2);
