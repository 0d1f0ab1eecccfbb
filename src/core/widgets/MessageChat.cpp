/*
 * Turns a chat line into one rich-text row that can be clicked to pick its author. init keeps the
 * nick and callback and sets the text composed by rowText; fitHeight measures that text, so it has
 * to come after init. clickOnMessage later reports the stored nick.
 */
#include "core/widgets/MessageChat.h"

#include <algorithm>
#include <cmath>

#include "core/state/MyParametrs.h"
#include "core/widgets/Theme.h"
#include "engine/color.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace {

constexpr std::string_view wordJoiner = "\u2060";
// Room above and below the text of a row.
constexpr float rowMargin = 12;

}  // namespace

// Only '<' needs treatment: "<b>" becomes '<', the joiner, then "b>". Going byte by byte is enough
// in UTF-8, where '<' never occurs inside a multi-byte character.
std::string MessageChat::escapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '<') out += wordJoiner;
  }
  return out;
}

bool MessageChat::isNickColour(std::string_view colorNick) {
  // Only "#RRGGBB": a nick colour carries no alpha.
  return colorNick.size() == 7 && engine::parseHexColor(colorNick).has_value();
}

std::string MessageChat::rowText(std::string_view nick, std::string_view message, std::string_view colorNick) {
  // A system line leaves out its nick and skips the mention check.
  if (colorNick == "Admin") return "<color=#F0E68C>" + std::string(message) + "</color>";
  const std::string shownNick = escapeRichText(nick) + ": ";
  std::string row =
      isNickColour(colorNick) ? "<color=" + std::string(colorNick) + ">" + shownNick + "</color>" : shownNick;
  // Searched in the raw message, because escaping would alter a nick that contains '<'. The
  // brackets are required and case counts: for the nick Ann, "[Ann]" matches but "Ann" and "[ann]"
  // do not.
  const bool mentioned = message.find("[" + MyParametrs::nick + "]") != std::string_view::npos;
  row += mentioned ? "<color=#CE1CA9>" + escapeRichText(message) + "</color>" : escapeRichText(message);
  return row;
}

void MessageChat::init(const std::string& nick, const std::string& message, const std::string& colorNick,
                       std::function<void(const std::string&)> callbackForClick) {
  _nick = nick;
  const bool system = colorNick == "Admin";
  // Clearing the callback also matters when a row is filled again, as a click would otherwise
  // still use the earlier line's callback.
  _callbackForClick = system ? nullptr : std::move(callbackForClick);
  _message->hAlign = system ? engine::HAlign::Center : engine::HAlign::Left;
  _message->setText(rowText(nick, message, colorNick));
}

void MessageChat::fitHeight(float minHeight) {
  engine::RectTransform& row = engine::RectTransform::of(gameObject());
  // Stays in use when the row has no parent, or when the parent has no layout group that stretches
  // its rows.
  float width = row.intendedWidth();
  // A list stretches its rows over its width, less its padding.
  if (engine::GameObject* content = gameObject().parent())
    if (auto* group = content->getComponent<engine::LayoutGroup>(); group && group->expandCross)
      width = engine::RectTransform::of(*content).intendedWidth() - group->padding.left - group->padding.right;
  // A text 85.3 units high gives 86 + 2 * 12 = 110; one of 30 gives 54, which a minHeight of 60
  // raises to 60.
  row.sizeDelta.y = std::max(minHeight, std::ceil(_message->preferredHeight(width)) + 2 * rowMargin);
}

void MessageChat::clickOnMessage() {
  if (_nick != MyParametrs::nick && _callbackForClick) _callbackForClick(_nick);
}

MessageChat& MessageChat::create(engine::GameObject& parent) {
  engine::GameObject& row = parent.addChild("MessageChat");
  engine::RectTransform::of(row).place({.anchor = {0.5f, 1}, .size = {1200, 60}, .pivot = {0.5f, 1}});
  auto& text = row.addComponent<engine::Text>();
  text.fontSize = theme::font::body;
  text.color = theme::text;
  text.vAlign = engine::VAlign::Middle;
  auto& button = row.addComponent<engine::Button>();
  auto& chat = row.addComponent<MessageChat>();
  chat._message = text;
  button.onClick.connect(chat, &MessageChat::clickOnMessage);
  return chat;
}
