#pragma once

#include <functional>
#include <vector>

#include "core/widgets/ErrorMessage.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/task.h"
#include "engine/ui/image.h"
#include "json/json.h"
#include "menu/tournament/Reward.h"

namespace engine {
class GameObject;
}

// The reward box panel of the tournament: opens one box on the server and shows its rewards on
// randomly chosen reward widgets. Whatever the box changed in the balances is applied by the kept
// callback when the panel is hidden.
class BoxOpenPanel : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _informationPanel;
  engine::Handle<engine::GameObject> _openBoxPanel;
  engine::Handle<engine::GameObject> _buttonExit;
  // The way out of the opening view while no answer has come.
  engine::Handle<engine::GameObject> _buttonClose;
  // The menu's error toast, for a box whose answer does not come.
  engine::Handle<ErrorMessage> _errrorMessage;
  engine::Handle<engine::Animation> _animation;
  engine::Handle<engine::AudioSource> _audio;
  std::vector<engine::Handle<Reward>> arPossibleRewards;
  // Smiles 6 to 12, the smiles a box can hold.
  std::vector<engine::Handle<engine::Image>> _arImagesOfSmiles;
  // Run once when the panel is hidden.
  std::function<void()> _callback;

  static constexpr int firstBoxSmile = 6;
  static constexpr int lastBoxSmile = 12;
  // How long the opening view waits for the server's answer before it gives up.
  static constexpr double answerSeconds = 10;

  // Bound to the tournament's box button: shows the panel; with a box to open, opens it.
  void open();
  // Shows the opening view and asks the server for the box. Without a server link, or when no
  // answer comes within answerSeconds, the panel closes with the error toast.
  void openBox();
  // Whether an opening was asked for and its answer has not come.
  bool isWaitingForBox() const { return waiting_; }
  // The awaited answer could not be shown: the panel closes. (No callback is kept while waiting.)
  void giveUp();
  // An answer for a box whose view is no longer waiting (closed, or already showing rewards): once
  // its rewards are found showable, its callback replaces the one kept for the rewards on screen,
  // or runs at once when none is kept. Throws, changing nothing, for a reward that cannot be shown.
  void takeLateResult(const json::Value& reawards, std::function<void()> callback);
  // Shows the rewards, one per randomly chosen widget, as many as there are widgets; the callback
  // runs when the panel is hidden. Throws before changing anything when reawards is not a list.
  void openBoxResultFromServer(const json::Value& reawards, std::function<void()> callback);
  // count distinct elements drawn at random, in drawing order (all of them when count is larger).
  template <class T>
  std::vector<T> getRandomElementsFromArray(const std::vector<T>& sourceArray, int count);

  // The panel, hidden, over the whole screen under parent.
  static BoxOpenPanel& create(engine::GameObject& parent);

 protected:
  void onDisable() override;

 private:
  // Throws for a list of rewards that cannot all be shown (not a list, a kind that is no text, a
  // count that is no number, a smile no box holds).
  static void checkRewards(const json::Value& reawards);
  void onExitClick();
  engine::Task waitForAnswer();
  bool waiting_ = false;
};

#include "engine/engine.h"

template <class T>
std::vector<T> BoxOpenPanel::getRandomElementsFromArray(const std::vector<T>& sourceArray, int count) {
  std::vector<T> copy = sourceArray;
  std::vector<T> result;
  engine::Random& random = engine().random();
  for (int i = 0; i < count && !copy.empty(); ++i) {
    const int index = random.range(0, static_cast<int>(copy.size()));
    result.push_back(copy[index]);
    copy.erase(copy.begin() + index);
  }
  return result;
}
