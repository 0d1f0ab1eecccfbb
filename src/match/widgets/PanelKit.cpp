/*
 * Sends messages, tells the local side and builds the pieces the match panels are put together
 * from. The senders and the side checks read the shared state in MyParametrs at each call, so they
 * follow a link or player that changes. The widget makers add a child, place it and return the new
 * part for the caller to adjust further. The functions of the column share its constants, so
 * widgets placed by them fit the object middleColumn makes.
 */
#include "match/widgets/PanelKit.h"

#include <algorithm>
#include <stdexcept>

#include "core/link/SocketIOComponent.h"
#include "core/sprites/SPRITES.h"
#include "core/state/MyParametrs.h"
#include "core/state/Player.h"
#include "core/text/txt.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/render_system.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace panelkit {

// A tagged object without the SPRITES component also ends in the throw.
SPRITES& spritesOf(SPRITES* given, engine::Engine& engine) {
  if (given) return *given;
  if (engine::GameObject* tagged = engine.findWithTag("SPRITES"))
    if (SPRITES* sprites = tagged->getComponent<SPRITES>()) return *sprites;
  throw std::logic_error("no sprite registry: none given and no object tagged \"SPRITES\"");
}

namespace {
// Both emit functions go through here, so a lost link is logged with the event's name and the
// caller carries on.
SocketIOComponent* link(const std::string& ev) {
  SocketIOComponent* socket = MyParametrs::socket.get();
  if (!socket) engine::Log::warning("no server link: \"" + ev + "\" not sent");
  return socket;
}
}  // namespace

void emit(const std::string& ev) {
  if (SocketIOComponent* socket = link(ev)) socket->Emit(ev);
}

void emit(const std::string& ev, const json::Value& data) {
  if (SocketIOComponent* socket = link(ev)) socket->Emit(ev, data);
}

// No player and a player of the other side both read as false; a caller that must tell them apart
// uses localIsMafia, which throws.
bool mafiaIfKnown() { return MyParametrs::myPlayer && MyParametrs::myPlayer->_isMafia; }

bool localIsMafia() {
  if (!MyParametrs::myPlayer) throw std::logic_error("there is no local player in this match");
  return MyParametrs::myPlayer->_isMafia;
}

void destroyChildren(engine::GameObject& object) {
  for (engine::GameObject* child : object.children()) object.engine().destroy(*child);
}

engine::Image& picture(engine::GameObject& parent, std::string name, const engine::ui::Place& place) {
  engine::GameObject& object = parent.addChild(std::move(name));
  engine::RectTransform::of(object).place(place);
  return engine::ui::image(object, engine::Color::white());
}

engine::Button& iconButton(engine::GameObject& parent, std::string name, std::string_view iconPath,
                           const engine::ui::Place& place, engine::Color color) {
  engine::Button& button = engine::ui::button(parent, std::move(name), "", place, {.color = color});
  // The icon covers 80% of the square (80 units on a button of 100) and takes no taps, so they
  // reach the button beneath.
  engine::Image& icon = picture(button.gameObject(), "Icon", {.size = {place.size.x * 0.8f, place.size.y * 0.8f}});
  icon.setSprite(iconPath);
  icon.raycastTarget = false;
  return button;
}

engine::Text& fitText(engine::GameObject& parent, std::string name, const engine::ui::Place& place, float fontSize,
                      engine::Color color, float minFontSize) {
  engine::Text& text = engine::ui::text(parent, std::move(name), place, {.fontSize = fontSize, .color = color});
  text.bestFit = true;
  text.minFontSize = minFontSize;
  text.balanced = true;  // no word left alone on a last line
  return text;
}

namespace {
// Advances of the font, in ems, on the wide side: an ASCII letter, any other letter (Cyrillic is
// wider), a space; and the line height.
constexpr float asciiLetter = 0.62f, otherLetter = 0.74f, space = 0.32f, lineHeight = 1.17f;

// Wraps greedily, as a renderer would: words are added to the line until one does not fit. At font
// size 10 and width 50, "abc def ghi" gives 18.6, then 40.4, then 62.2, so the third word starts a
// second line and the height is 2 * 1.17 * 10 = 23.4.
float estimatedHeight(std::string_view text, float fontSize, float width) {
  const auto widthOf = [&](std::string_view word) {
    float ems = 0;
    for (unsigned char c : word) {
      // Counts letters, not bytes: the continuation bytes of a UTF-8 sequence match neither test
      // and add nothing, so a two-byte Cyrillic letter counts once.
      if (c < 0x80) ems += asciiLetter;
      else if ((c & 0xC0) == 0xC0) ems += otherLetter;  // the lead byte of a longer sequence
    }
    return ems * fontSize;
  };
  int lines = 1;
  float line = 0;
  // The <= gives an empty text, or the end after a last space or line break, one more pass with an
  // empty word. That pass adds no width and moves start past the end, which stops the loop.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t stop = std::min(text.find_first_of(" \n", start), text.size());
    const float word = widthOf(text.substr(start, stop - start));
    const float next = line > 0 ? line + space * fontSize + word : word;
    if (line > 0 && next > width) {
      ++lines;
      line = word;
    } else {
      line = next;
    }
    // A word of 74.4 units in a width of 50 adds one line and leaves 24.4 on it. The test for
    // width > 0 keeps a zero width from looping for ever.
    for (; line > width && width > 0; line -= width) ++lines;  // a word longer than a line breaks inside
    if (stop < text.size() && text[stop] == '\n') {
      ++lines;
      line = 0;
    }
    start = stop + 1;
  }
  return static_cast<float>(lines) * lineHeight * fontSize;
}
}  // namespace

// The estimate lets a layout be computed with no renderer present. Both ways return the full
// height of all lines, without any margin.
float wrappedTextHeight(engine::Engine& engine, std::string_view text, float fontSize, float width) {
  if (engine::Renderer* renderer = engine::RenderSystem::of(engine).renderer()) {
    engine::TextStyle style;
    style.size = fontSize;
    style.wrap = true;
    const engine::TextRun run{text, theme::text};
    return renderer->measureText({&run, 1}, width, style).y;
  }
  return estimatedHeight(text, fontSize, width);
}

namespace column {

// The anchor and pivot are at the top edge, where y grows upwards, so the distance down is
// negated.
engine::ui::Place row(float y, float height, float widgetWidth, float x) {
  return {.anchor = {0.5f, 1}, .position = {x, -y}, .size = {widgetWidth, height}, .pivot = {0.5f, 1}};
}

// With inner 520 and a button 200 wide, side -1 gives x = -160, which puts the button's left edge
// at -260, the edge of the inner area.
engine::ui::Place buttonRow(int row, int side, float buttonWidth) {
  const float x = static_cast<float>(side) * (inner - buttonWidth) / 2;  // against its side's edge
  const float y = padding + static_cast<float>(row) * (theme::buttonHeight + theme::gap);
  return {.anchor = {0.5f, 0}, .position = {x, y}, .size = {buttonWidth, theme::buttonHeight}, .pivot = {0.5f, 0}};
}

}  // namespace column

engine::GameObject& middleColumn(engine::GameObject& parent, std::string name) {
  engine::GameObject& object = parent.addChild(std::move(name));
  engine::RectTransform& rect = engine::RectTransform::of(object);
  // The full height of the screen below the top buttons, at any height.
  rect.anchorMin = {0.5f, 0};
  // With the anchors at the parent's bottom and top, sizeDelta.y is a difference from its height:
  // a parent 1080 high gives a column of 935. The pivot at the bottom takes the whole difference
  // off the top.
  rect.anchorMax = {0.5f, 1};
  rect.pivot = {0.5f, 0};
  rect.sizeDelta = {column::width, -column::top};
  rect.setAnchoredPosition({0, 0});
  return object;
}

engine::Button& columnButton(engine::GameObject& parent, std::string name, std::string label,
                             const engine::ui::Place& place, engine::Color color) {
  engine::Button& button = engine::ui::button(parent, std::move(name), std::move(label), place,
                                              {.color = color, .label = {.fontSize = theme::font::button}});
  // The caption is found by its child name "Label"; without that child the button is returned with
  // its default caption layout.
  if (engine::GameObject* caption = button.gameObject().findChild("Label")) {
    engine::RectTransform::of(*caption).stretch(12, 12, 4, 4);
    if (auto* text = caption->getComponent<engine::Text>()) {
      // One line: a caption broken in two reads as two buttons.
      text->wrap = false;
      text->bestFit = true;
      text->minFontSize = theme::font::caption;
    }
  }
  return button;
}

// Starts hidden, and the caller switches it on. The text begins at 172, 12 units below the icon
// (40 + 120), and ends at 280 of the box's 300.
engine::GameObject& waitingView(engine::GameObject& column) {
  engine::GameObject& waiting = engine::ui::panel(column, "Waiting", {.size = {column::inner, 300}}, theme::panel);
  picture(waiting, "Icon", column::row(40, 120, 120)).setSprite("UI/icon_wait");
  engine::Text& text = fitText(waiting, "Text", column::row(172, 108, column::inner - 40), theme::font::title,
                               theme::mutedText, theme::font::body);
  text.setText(txt::waitPlayer());
  waiting.setActive(false);
  return waiting;
}

}  // namespace panelkit
