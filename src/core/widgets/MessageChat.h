#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
}

// One row of a chat list. A line of the chat-line record: name (the author's nick), message and
// colorNick ("#" and six hexadecimal digits, or "Admin" for a system line).
class MessageChat : public engine::Component {
 public:
  engine::Handle<engine::Text> _message;
  std::string _nick;
  std::function<void(const std::string&)> _callbackForClick;

  // Fills the row. A system line ("Admin") is centred in khaki and takes no clicks; a line that
  // mentions the player ("[" + nick + "]") shows its message highlighted. Markup typed into a nick
  // or a message is shown as typed, and a colorNick of any other form shows the nick in the row's
  // own colour.
  void init(const std::string& nick, const std::string& message, const std::string& colorNick,
            std::function<void(const std::string&)> callbackForClick);
  // Gives the row the height of its text wrapped at the row's width (at least minHeight), so that a
  // message of several lines takes their room instead of running into the rows around it. The
  // width is the one its list's layout gives the row.
  void fitHeight(float minHeight);
  // Bound to the row: calls the click callback with the row's nick, unless it is the player's own.
  void clickOnMessage();

  // The rich text of a row.
  static std::string rowText(std::string_view nick, std::string_view message, std::string_view colorNick);
  // Text that the rich-text parser shows as written: every '<' is followed by an invisible word
  // joiner, so that no tag can start there.
  static std::string escapeRichText(std::string_view text);
  static bool isNickColour(std::string_view colorNick);

  // A row template under a list object: a full-width text that is also the click target.
  static MessageChat& create(engine::GameObject& parent);
};
