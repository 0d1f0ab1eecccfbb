/*
 * Sends events on the server link and builds the common pieces of the community panels: headings,
 * close buttons, input fields, pictures and role icons. The makers add a child to the given
 * parent, place it and return it, so that the caller can connect or change it. Role icons take two
 * steps: roleIcon builds one, and showRole fills it once the registry has pictures.
 */
#include "menu/common/CommunityWidgets.h"

#include <stdexcept>

#include "core/files/MyDebug.h"
#include "core/link/SocketIOComponent.h"
#include "core/state/MyParametrs.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/widgets/IconRole.h"
#include "roles/IRole.h"

namespace community {

// A missing link throws here, so the caller learns that the event was not sent; panelkit::emit
// only logs it.
void emit(const std::string& event, const json::Value& data) {
  SocketIOComponent* socket = MyParametrs::socket.get();
  if (!socket) throw std::runtime_error("no server link to send \"" + event + "\"");
  socket->Emit(event, data);
}

void emit(const std::string& event) {
  SocketIOComponent* socket = MyParametrs::socket.get();
  if (!socket) throw std::runtime_error("no server link to send \"" + event + "\"");
  socket->Emit(event);
}

engine::GameObject& heading(engine::GameObject& panel, const std::string& text) {
  engine::Text& title = engine::ui::text(
      panel, "Heading",
      {.anchor = {0, 1}, .position = {theme::padding + 10, -30}, .size = {1400, 100}, .pivot = {0, 1}},
      {.fontSize = theme::font::heading, .color = theme::text, .align = engine::HAlign::Left, .wrap = false});
  title.setText(text);
  return title.gameObject();
}

engine::Button& closeButton(engine::GameObject& panel) {
  engine::Button& close = engine::ui::button(
      panel, "Close", "", {.anchor = {1, 1}, .position = {-theme::padding, -30}, .size = {100, 100}, .pivot = {1, 1}},
      {.color = theme::cancel});
  picture(close.gameObject(), "Icon", {.size = {60, 60}}, "UI/icon_close");
  return close;
}

// Makes a column of fixed height follow its parent's height. With anchorMin.y at 0, a column of
// 900 gets a sizeDelta.y of -180: 900 high in a parent of 1080 and 1020 in one of 1200. Call it
// once, after the column is placed, because it reads sizeDelta.y as a height and leaves a
// difference there.
void belowHeading(engine::GameObject& column) {
  constexpr float referenceHeight = 1080;
  engine::RectTransform& rect = engine::RectTransform::of(column);
  const float top = referenceHeight - rect.sizeDelta.y - theme::padding;
  rect.anchorMax.y = 1;
  rect.sizeDelta.y = -(theme::padding + top);
  rect.pivot.y = 0;
}

engine::InputField& inputField(engine::GameObject& parent, std::string name, const engine::ui::Place& place,
                               const std::string& placeholder) {
  engine::GameObject& box = engine::ui::panel(parent, std::move(name), place, {0.92f, 0.92f, 0.96f, 1});
  engine::Text& typed = engine::ui::text(
      box, "Text", {},
      {.fontSize = theme::font::body, .color = theme::fieldText, .align = engine::HAlign::Left, .wrap = false});
  engine::RectTransform::of(typed.gameObject()).stretch(20, 20);
  // Typed text is shown as it stands, so markup a user enters does not change its look.
  typed.setRichText(false);
  engine::Text& hint = engine::ui::text(
      box, "Placeholder", {},
      {.fontSize = theme::font::body, .color = theme::fieldHint, .align = engine::HAlign::Left, .wrap = false});
  engine::RectTransform::of(hint.gameObject()).stretch(20, 20);
  hint.setText(placeholder);
  auto& field = box.addComponent<engine::InputField>();
  // The field works on these two texts through its handles, so both are made before it.
  field.textComponent = typed;
  field.placeholder = hint.gameObject();
  return field;
}

engine::GameObject& picture(engine::GameObject& parent, std::string name, const engine::ui::Place& place,
                            const std::string& assetPath) {
  engine::GameObject& object = parent.addChild(std::move(name));
  engine::RectTransform::of(object).place(place);
  engine::ui::image(object, engine::Color::white()).setSprite(assetPath);
  return object;
}

IconRole& roleIcon(engine::GameObject& parent, const engine::ui::Place& place) {
  IconRole& icon = IconRole::create(parent, place);
  // With the handle dropped, init no longer finds the frame and cannot give it the door style's
  // picture; the plain one set by buildParts stays.
  icon._ramka.reset();
  return icon;
}

// With no role pictures in the registry the icon is left as it was and the role's view name is
// logged. Otherwise init runs and throws on a null role.
void showRole(IconRole& icon, std::shared_ptr<IRole> role, SPRITES& sprites, bool isModelNeed) {
  if (sprites.allSprite.empty()) {
    MyDebug::Log("no role pictures for " + (role ? role->getServerNameForRoleView() : std::string("no role")));
    return;
  }
  icon.init(std::move(role), sprites, isModelNeed);
}

}  // namespace community
