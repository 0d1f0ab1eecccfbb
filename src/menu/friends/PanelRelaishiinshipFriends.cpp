/*
 * Shows one friend in detail and turns the player's choices about that friend into emitted
 * requests. create builds the view once and keeps its parts in handles; openFriendInfoPanel
 * refills those same parts from a friend row and remembers the row in _currentFriend. New chat
 * lines and both dialog answers look that row up again before use, since it can disappear while
 * the view remains.
 */
#include "menu/friends/PanelRelaishiinshipFriends.h"

#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "menu/common/CommunityWidgets.h"
#include "menu/friends/Chat.h"
#include "menu/friends/FriendInList.h"
#include "menu/friends/FriendsPanel.h"

void PanelRelaishiinshipFriends::openFriendInfoPanel(FriendInList& friendObject, SPRITES& sprites) {
  _currentFriend = friendObject;
  const bool online = friendObject.isOnline();
  // The status is read once per call and drives the button, its colour and both marks, so they
  // agree with each other.
  _btnPlayWithFriend->interactable = online;
  if (auto* look = _btnPlayWithFriend->gameObject().getComponent<engine::Image>())
    look->color = online ? theme::confirm : theme::panelBorder;
  _txtNick->setText(friendObject.getName());
  _imgRang->setRang(sprites, friendObject.getMMR());
  onlineImage->setActive(online);
  offlineImage->setActive(!online);
  // The number is joined straight to the translated text, so any separator must be part of that
  // text: "Wins: " and 3 give "Wins: 3".
  _txtWins->setText(Texts::get("Menu_Code", "WinsStart") + std::to_string(friendObject.getWins()));
  _txtLoose->setText(Texts::get("Menu_Code", "LoosesStart") + std::to_string(friendObject.getLoose()));
  chat->AddAllMesseges(friendObject.getName(), friendObject.GetAllMessages());
  friendObject.HideMewMessages();
  // Emitted on every opening, whether or not the row had unread messages.
  community::emit("ReadMessage", json::Value::object().add("nick", friendObject.getName()));
}

void PanelRelaishiinshipFriends::AddNewMessage(const std::string& name, const std::string& text,
                                               const std::string& colorName) {
  FriendInList* current = _currentFriend.get();
  // With "Ann" open, a line named "Bob" is dropped here. Returning to the list keeps
  // _currentFriend, so Ann's lines still reach the chat then.
  if (!current || current->getName() != name) return;
  chat->AddNewMessege(name, text, colorName);
}

void PanelRelaishiinshipFriends::onClickDeleteFriend() {
  acceptPanel->show(
      Texts::get("Menu_Code", "DeleteThisFriend"),
      [this] {
        // The row is fetched when the dialog is answered, not when it opens; if it has gone by
        // then, nothing is emitted.
        FriendInList* current = _currentFriend.get();
        if (!current) return;
        community::emit("DeleteFriend", json::Value::object().add("nick", current->getName()));
        // Goes back to the list without removing the row, which stays until the "deleteFriend"
        // event comes.
        if (FriendsPanel* panel = _friendsPanel.get()) panel->Open("");
      },
      nullptr);
}

void PanelRelaishiinshipFriends::onClickPlayWithFriend() {
  acceptPanel->show(
      Texts::get("Menu_Code", "InviteToGameFriend"),
      [this] {
        FriendInList* current = _currentFriend.get();
        FriendsPanel* panel = _friendsPanel.get();
        if (!current || !panel) return;
        // Calling an empty std::function would throw std::bad_function_call, which does not tell
        // what was left unset.
        if (!panel->makeDataForStartGame) throw std::runtime_error("the friends panel has no start-game request");
        community::emit("PlayWithFriend", json::Value::object()
                                              .add("FriendNick", current->getName())
                                              .add("dataFromClient", panel->makeDataForStartGame(2)));
      },
      nullptr);
}

PanelRelaishiinshipFriends& PanelRelaishiinshipFriends::create(engine::GameObject& parent, FriendsPanel& friendsPanel,
                                                               AcceptMenuPanel& acceptPanel) {
  namespace ui = engine::ui;
  engine::GameObject& root = ui::panel(parent, "PanelRelaishiinshipFriends", {}, theme::panel);
  engine::RectTransform::of(root).stretch();
  auto& info = root.addComponent<PanelRelaishiinshipFriends>();
  info._friendsPanel = friendsPanel;
  info.acceptPanel = acceptPanel;

  engine::GameObject& rangSlot = root.addChild("RangSlot");
  engine::RectTransform::of(rangSlot).place({.anchor = {0, 1}, .position = {110, -120}, .size = {160, 200}});
  info._imgRang = Rang::create(rangSlot);
  info._imgRang->gameObject().transform().setLocalScale({0.85f, 0.85f, 1});

  info._txtNick = ui::text(root, "Nick", {.anchor = {0, 1}, .position = {220, -30}, .size = {480, 80}, .pivot = {0, 1}},
                           {.fontSize = theme::font::title,
                            .color = theme::text,
                            .align = engine::HAlign::Left,
                            .wrap = false,
                            .ellipsis = true});
  // A long nick first shrinks from the title size towards the body size; the ellipsis is for one
  // too long even then.
  info._txtNick->bestFit = true;
  info._txtNick->minFontSize = theme::font::body;
  info._txtNick->setRichText(false);
  // Both marks share this place, so only one may be active at a time; openFriendInfoPanel switches
  // them as a pair.
  const ui::Place mark{.anchor = {0, 1}, .position = {200, -70}, .size = {28, 28}};
  info.onlineImage = ui::panel(root, "Online", mark, theme::confirm);
  info.offlineImage = ui::panel(root, "Offline", mark, theme::mutedText);
  const ui::TextSpec score{
      .fontSize = theme::font::body, .color = theme::mutedText, .align = engine::HAlign::Left, .wrap = false};
  // Wins spans x 220 to 450 and losses 460 to 700, which leaves a gap of 10 and ends level with
  // the nick (220 + 480).
  info._txtWins =
      ui::text(root, "Wins", {.anchor = {0, 1}, .position = {220, -130}, .size = {230, 60}, .pivot = {0, 1}}, score);
  info._txtLoose =
      ui::text(root, "Loose", {.anchor = {0, 1}, .position = {460, -130}, .size = {240, 60}, .pivot = {0, 1}}, score);

  const ui::TextSpec label{.fontSize = theme::font::button, .color = theme::text};
  info._btnPlayWithFriend =
      ui::button(root, "PlayWithFriend", Texts::get("Menu_Code", "FriendsPlay"),
                 {.anchor = {1, 1}, .position = {-370, -50}, .size = {320, theme::buttonHeight}, .pivot = {1, 1}},
                 {.color = theme::confirm, .label = label});
  info._btnPlayWithFriend->onClick.connect(info, &PanelRelaishiinshipFriends::onClickPlayWithFriend);
  ui::button(root, "DeleteFriend", Texts::get("Menu_Code", "FriendsDelete"),
             {.anchor = {1, 1}, .position = {-30, -50}, .size = {320, theme::buttonHeight}, .pivot = {1, 1}},
             {.color = theme::cancel, .label = label})
      .onClick.connect(info, &PanelRelaishiinshipFriends::onClickDeleteFriend);

  engine::GameObject& chatSlot = root.addChild("ChatSlot");
  engine::RectTransform::of(chatSlot).stretch(30, 30, 30, 230);
  info.chat = Chat::create(chatSlot, friendsPanel);
  return info;
}
