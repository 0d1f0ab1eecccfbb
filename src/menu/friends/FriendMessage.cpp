/*
 * Runs one reusable pop-up: create builds it hidden, ShowMessage fills and shows it, and it is
 * hidden again either by a short fade from Close or at once by OpenChat. The author's nick is kept
 * in currentName so that the friends panel can be opened on that conversation. ShowMessage has to
 * restore what the fade leaves behind, namely the inert buttons and the lowered alpha.
 */
#include "menu/friends/FriendMessage.h"

#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/task.h"
#include "engine/ui/build.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "menu/common/CommunityWidgets.h"
#include "menu/friends/FriendsPanel.h"

void FriendMessage::ShowMessage(const std::string& name, const std::string& message) {
  close->interactable = true;
  openChat->interactable = true;
  if (auto* group = gameObject().getComponent<engine::CanvasGroup>()) group->alpha = 1;
  gameObject().setActive(true);
  currentName = name;
  nick->setText(name);
  text->setText(message);
}

void FriendMessage::Close() {
  // Both buttons are switched off first, so a second press cannot start another fade or open the
  // chat during this one.
  close->interactable = false;
  openChat->interactable = false;
  // The closing fade; it ends by hiding the pop-up.
  startTask([this]() -> engine::Task {
    auto* group = gameObject().getComponent<engine::CanvasGroup>();
    const double start = engine().time().time;
    while (engine().time().time - start < closingSeconds) {
      // Alpha falls evenly with time: 0.1 s into the 0.25 s it is 0.6. Without a canvas group the
      // pop-up waits the same time at full strength and then vanishes.
      if (group) group->alpha = 1 - static_cast<float>((engine().time().time - start) / closingSeconds);
      co_await engine::nextFrame();
    }
    Disable();
  });
}

void FriendMessage::Disable() { gameObject().setActive(false); }

void FriendMessage::OpenChat() {
  // Hidden without a fade, since the friends panel takes over the screen.
  gameObject().setActive(false);
  if (FriendsPanel* panel = menuController.get()) panel->Open(currentName);
}

FriendMessage& FriendMessage::create(engine::GameObject& parent, FriendsPanel& friendsPanel) {
  namespace ui = engine::ui;
  engine::GameObject& root =
      ui::panel(parent, "FriendMessage",
                {.anchor = {0.5f, 1}, .position = {0, -30}, .size = {1100, 230}, .pivot = {0.5f, 1}}, theme::panel);
  // ShowMessage and the fade look this group up to set the alpha of the whole pop-up.
  root.addComponent<engine::CanvasGroup>();
  auto& popup = root.addComponent<FriendMessage>();
  popup.menuController = friendsPanel;
  community::picture(root, "Icon", {.anchor = {0, 0.5f}, .position = {80, 0}, .size = {90, 90}}, "UI/icon_chat");
  popup.nick = ui::text(root, "Nick", {.anchor = {0, 1}, .position = {160, -20}, .size = {540, 60}, .pivot = {0, 1}},
                        {.fontSize = theme::font::body,
                         .color = theme::accent,
                         .align = engine::HAlign::Left,
                         .wrap = false,
                         .ellipsis = true});
  popup.nick->setRichText(false);
  popup.text = ui::text(root, "Text", {.anchor = {0, 1}, .position = {160, -85}, .size = {540, 125}, .pivot = {0, 1}},
                        {.fontSize = theme::font::body,
                         .color = theme::text,
                         .align = engine::HAlign::Left,
                         .vAlign = engine::VAlign::Top});
  popup.text->bestFit = true;
  popup.text->minFontSize = theme::font::caption;
  // Another player wrote this text, so markup in it is shown as typed.
  popup.text->setRichText(false);
  // Measured from the right edge, this button covers 140 to 380 and the close button 25 to 125.
  // The texts end 700 from the left, which is 400 from the right, so 20 units stay free between
  // them and this button.
  popup.openChat =
      ui::button(root, "OpenChat", Texts::get("Menu_Code", "FriendsOpenChat"),
                 {.anchor = {1, 0.5f}, .position = {-140, 0}, .size = {240, theme::buttonHeight}, .pivot = {1, 0.5f}},
                 {.color = theme::confirm, .label = {.fontSize = theme::font::button, .color = theme::text}});
  popup.openChat->onClick.connect(popup, &FriendMessage::OpenChat);
  popup.close =
      ui::button(root, "Close", "", {.anchor = {1, 0.5f}, .position = {-25, 0}, .size = {100, 100}, .pivot = {1, 0.5f}},
                 {.color = theme::cancel});
  community::picture(popup.close->gameObject(), "Icon", {.size = {60, 60}}, "UI/icon_close");
  popup.close->onClick.connect(popup, &FriendMessage::Close);
  root.setActive(false);
  return popup;
}
