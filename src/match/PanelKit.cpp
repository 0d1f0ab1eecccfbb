/*
 * Shared helpers of the match panels: finding the picture registry, sending events to the server,
 * asking for the local side, and building small layout pieces. Both emit overloads go through
 * link, which answers null when there is no connection, so a panel may send without checking
 * first. The layout helpers add a child to the parent and return its component for further
 * settings.
 */
#include "match/PanelKit.h"

#include <stdexcept>

#include "core/link/SocketIOComponent.h"
#include "core/sprites/SPRITES.h"
#include "core/state/MyParametrs.h"
#include "core/state/Player.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace panelkit {

SPRITES& spritesOf(SPRITES* given, engine::Engine& engine) {
  if (given) return *given;
  // A tagged object that lacks the SPRITES component counts as no registry and also ends in the
  // throw.
  if (engine::GameObject* tagged = engine.findWithTag("SPRITES"))
    if (SPRITES* sprites = tagged->getComponent<SPRITES>()) return *sprites;
  throw std::logic_error("no sprite registry: none given and no object tagged \"SPRITES\"");
}

namespace {
SocketIOComponent* link(const std::string& ev) {
  SocketIOComponent* socket = MyParametrs::socket.get();
  // The warning names the event, so a lost message can be traced in the log.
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

bool iAmMafia() { return MyParametrs::myPlayer && MyParametrs::myPlayer->_isMafia; }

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
  // The icon takes 0.8 of each side, so on a 100 by 100 button it is 80 by 80 and the button's
  // colour shows as a rim.
  engine::Image& icon = picture(button.gameObject(), "Icon", {.size = {place.size.x * 0.8f, place.size.y * 0.8f}});
  icon.setSprite(iconPath);
  // The icon lies on top of the button and must not catch the pointer in its place.
  icon.raycastTarget = false;
  return button;
}

engine::Text& fitText(engine::GameObject& parent, std::string name, const engine::ui::Place& place, float fontSize,
                      engine::Color color, float minFontSize) {
  engine::Text& text = engine::ui::text(parent, std::move(name), place, {.fontSize = fontSize, .color = color});
  text.bestFit = true;
  text.minFontSize = minFontSize;
  return text;
}

}  // namespace panelkit
