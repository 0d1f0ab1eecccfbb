#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class InputField;
class ListView;
}  // namespace engine

// The small chat beside the first end panel: lines arrive from the server ("messageCome"); a sent
// line is not added locally, the server echoes it.
class ChatAfterEnd : public engine::Component {
 public:
  struct Line {
    std::string nick, message, colorNick;
  };
  engine::Handle<engine::InputField> textEditorMessage;
  engine::Handle<engine::ListView> contentForMessage;
  std::vector<Line> lines;

  void newMessage(const std::string& nick, const std::string& message, const std::string& colorNick);
  void onMessageSendButtonClick();

  static ChatAfterEnd& create(engine::GameObject& parent);
};
