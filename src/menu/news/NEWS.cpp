/*
 * Builds and drives a screen with the news page or the elections on the left and the general chat
 * on the right. create leaves it hidden; each enabling asks for the news while the first text is
 * still empty, and newsCome later fills the texts, the main role and the elections. Chat lines are
 * stored in chatLines, and contentForMessage is told how many were added; its binder reads them
 * back by index, so both have to grow together. When the panel is visible, updateChat then scrolls
 * to the newest line.
 */
#include "menu/news/NEWS.h"

#include "core/files/MyDebug.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/MessageChat.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/task.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text_case.h"
#include "menu/common/CommunityWidgets.h"
#include "menu/news/ELECTIONS.h"
#include "menu/news/TabOfNews.h"
#include "roles/IRole.h"

namespace {

// The least height of a chat row; longer lines make theirs higher.
constexpr float chatRowHeight = 64;
// The rating from which a player without premium may write in the chat.
constexpr int mmrToWrite = 56;

}  // namespace

void NEWS::onEnable() {
  // An empty first text stands for news that has not arrived, so reopening a filled panel sends no
  // new request.
  if (_txtNews_1->text().empty()) community::emit("getNews");
  // An unset isGameMaster counts as NOGM; any other value counts as premium.
  const bool premium = MyParametrs::isGameMaster.value_or(MyParametrs::NOGM) != MyParametrs::NOGM;
  // The limit itself is enough: a rating of 56 may write, 55 only with premium.
  const bool mayWrite = MyParametrs::mmr >= mmrToWrite || premium;
  // Exactly one of the two is shown. The send button is a child of the input field and disappears
  // with it.
  _inputText->gameObject().setActive(mayWrite);
  _cantWrite->setActive(!mayWrite);
}

void NEWS::newsCome(const std::string& news1, const std::string& news2, const std::string& news3,
                    const std::string& news4, const std::string& mainRole, const json::Value& arCandidatesToVote) {
  MyDebug::Log("newsCome 0");
  _txtNews_1->setText(engine::toUpper(news1));
  _txtNews_2->setText(engine::toUpper(news2));
  _txtNews_3->setText(engine::toUpper(news3));
  _txtNews_4->setText(engine::toUpper(news4));
  MyDebug::Log("newsCome 1");
  // An empty name means there is no main role: its block is hidden and the title says so.
  if (!mainRole.empty()) {
    newMainRole(mainRole);
  } else {
    _mainRole->setActive(false);
    _titleMainRole->setText(txt::mainRoleNo());
  }
  MyDebug::Log("newsCome 2");
  // Comes last, so the news and the main role are already shown if a malformed candidate makes
  // this throw. It also returns the elections to their candidates page.
  _elections->init(arCandidatesToVote, *sprites);
  MyDebug::Log("newsCome 3");
}

void NEWS::newMainRole(const std::string& mainRole) {
  MyDebug::Log("newMainRole 0");
  // Meant to last, unlike the temporary change in ELECTIONS::updateCandidates, which puts the
  // former role back.
  MyParametrs::mainRole = mainRole;
  _mainRole->setActive(true);
  const std::shared_ptr<IRole> role = IRole::createRole(mainRole);
  _titleMainRole->setText(txt::mainRole() + role->name());
  community::showRole(*_iconRole, role, *sprites, false);
  _roleName->setText(role->name());
  _roleDescription->setText(role->shortMainDescription());
  MyDebug::Log("newMainRole 1");
}

// Relies on an earlier newsCome, because the elections get their sprite registry only in
// ELECTIONS::init.
void NEWS::updateCndidates(const json::Value& arCandidatesToVote) { _elections->updateCandidates(arCandidatesToVote); }

void NEWS::addOldChat(const json::Value& arOldMessage) {
  // The whole history is shown in one go; a malformed line ends it, the lines before it stay.
  const std::size_t before = chatLines.size();
  // Reports just the lines added by this call. With 10 lines present and a history whose fourth
  // line is malformed, three are stored, append(3) adds rows 10 to 12, and the error is then
  // passed on. An empty history starts no scroll.
  const auto show = [&] {
    contentForMessage->append(chatLines.size() - before);
    if (chatLines.size() > before && gameObject().activeInHierarchy()) updateChat();
  };
  try {
    // All three fields are read before the line is stored, so a malformed one leaves no
    // half-filled entry behind.
    for (const json::Value& line : arOldMessage.elements())
      chatLines.push_back({line.field("name").text(), line.field("message").text(), line.field("colorNick").text()});
  } catch (...) {
    show();
    // Rethrown so that the caller still learns of the malformed line.
    throw;
  }
  show();
}

void NEWS::newMessage(const std::string& nick, const std::string& message, const std::string& colorNick) {
  // Stored before the list is told, since the binder looks the new row up in chatLines.
  chatLines.push_back({nick, message, colorNick});
  contentForMessage->append();
  // A hidden panel takes the line but starts no scroll.
  if (gameObject().activeInHierarchy()) updateChat();
}

void NEWS::updateChat() {
  // Stops the scroll still under way, so a burst of messages leaves one task running, counting its
  // frames from the latest message.
  chatScroll_.stop();
  chatScroll_ = startTask([this]() -> engine::Task {
    // Scrolls twice, after three frames and after six. Rows get their height when they are bound,
    // so the end of the list can move after the first jump, and the second one catches up.
    for (int i = 0; i < 3; ++i) co_await engine::nextFrame();
    contentForMessage->scrollToEnd();
    for (int i = 0; i < 3; ++i) co_await engine::nextFrame();
    contentForMessage->scrollToEnd();
  });
}

// Replaces whatever was typed: a tap on the nick Ann leaves "[Ann]-" in the field, ready for the
// message.
void NEWS::mention(const std::string& nick) {
  _inputText->setText("[" + nick + "]-");
  _inputText->select();
}

// Adds nothing to the chat itself; chatLines grows only in newMessage and addOldChat.
void NEWS::sendMessage() {
  community::emit("SendMessageNews", json::Value::object().add("message", _inputText->text()));
  _inputText->setText("");
}

// The two pages and the two tab marks are four separate states, so they are switched together here
// and in onElectionsTabClick.
void NEWS::onNewsTabClick() {
  _newsPage->setActive(true);
  _elections->gameObject().setActive(false);
  _tabNews->setOn(true);
  _tabElections->setOn(false);
}

void NEWS::onElectionsTabClick() {
  _newsPage->setActive(false);
  // While the panel is visible, this runs ELECTIONS::onEnable, which asks for the elections' help.
  _elections->gameObject().setActive(true);
  _tabNews->setOn(false);
  _tabElections->setOn(true);
}

// Only hides the panel: the news and the chat lines stay, and lines that arrive meanwhile are
// still stored.
void NEWS::onCloseClick() { gameObject().setActive(false); }

namespace {

// The x is the tab's left edge. Tabs are 360 wide, so the callers' step of 380 leaves 20 between
// them.
TabOfNews& makeTab(engine::GameObject& parent, std::string name, const std::string& label, float x) {
  namespace ui = engine::ui;
  engine::Button& button = ui::button(parent, std::move(name), label,
                                      {.anchor = {0, 1}, .position = {x, -150}, .size = {360, 90}, .pivot = {0, 1}},
                                      {.color = engine::Color{0.29f, 0.29f, 0.29f, 1},
                                       .label = {.fontSize = theme::font::button, .color = theme::text}});
  auto& tab = button.gameObject().addComponent<TabOfNews>();
  tab.image = button.gameObject().getComponent<engine::Image>();
  // Depends on ui::button naming its text child "Label"; the result is used without a null test.
  tab.text = button.gameObject().findChild("Label")->getComponent<engine::Text>();
  return tab;
}

}  // namespace

namespace {

// The main role's title and block along the bottom of the news page, with their margins.
constexpr float mainRoleHeight = 340;

}  // namespace

NEWS& NEWS::create(engine::GameObject& parent, SPRITES& sprites, AcceptMenuPanel& acceptPanel) {
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild("NEWS");
  engine::RectTransform::of(root).stretch();
  ui::image(root, theme::screenBackground);
  auto& news = root.addComponent<NEWS>();
  news.sprites = sprites;
  community::heading(root, Texts::get("Menu_Code", "NewsTitle"));
  community::closeButton(root).onClick.connect(news, &NEWS::onCloseClick);

  news._tabNews = makeTab(root, "TabNews", Texts::get("Menu_Code", "NewsTabNews"), theme::padding);
  news._tabNews->gameObject().getComponent<engine::Button>()->onClick.connect(news, &NEWS::onNewsTabClick);
  news._tabElections = makeTab(root, "TabElections", Texts::get("Menu_Code", "NewsTabElections"), theme::padding + 380);
  news._tabElections->gameObject().getComponent<engine::Button>()->onClick.connect(news, &NEWS::onElectionsTabClick);

  // The left column: the news page or the elections.
  engine::GameObject& pages = root.addChild("Pages");
  engine::RectTransform::of(pages).place(
      {.anchor = {0, 0}, .position = {theme::padding, theme::padding}, .size = {1140, 780}, .pivot = {0, 0}});
  community::belowHeading(pages);
  engine::GameObject& page = ui::panel(pages, "NewsPage", {}, theme::panel);
  engine::RectTransform::of(page).stretch();
  const ui::TextSpec newsSpec{.fontSize = theme::font::body,
                              .color = theme::text,
                              .align = engine::HAlign::Left,
                              .vAlign = engine::VAlign::Middle};
  // The four news share the page above the main role, a quarter of it each: on a wide screen,
  // whose page is lower, they fit their texts to less height.
  engine::Handle<engine::Text>* texts[] = {&news._txtNews_1, &news._txtNews_2, &news._txtNews_3, &news._txtNews_4};
  for (int i = 0; i < 4; ++i) {
    engine::Text& t = ui::text(page, "News" + std::to_string(i + 1), {}, newsSpec);
    const auto n = static_cast<float>(i);
    // Row n spans the n-th quarter of the page, moved to leave 20 above the first row and the main
    // role's height below the last, less a gap of 10 between rows.
    constexpr float top = 20, gap = 10, shift = (mainRoleHeight + top) / 4;
    // With mainRoleHeight at 340, shift is (340 + 20) / 4 = 90. On a page 780 high a quarter is
    // 195, so each row is 195 - 100 = 95 high, and the rows span 20 to 115, 125 to 220, 230 to 325
    // and 335 to 430 from the top. The main role's area begins at 440.
    engine::RectTransform& rect = t.rectTransform();
    rect.anchorMin = {0, 1 - (n + 1) / 4};
    rect.anchorMax = {0, 1 - n / 4};
    // The pivot is at the top left, so the position below counts from the upper edge of the row's
    // quarter.
    rect.pivot = {0, 1};
    // The width is absolute because both anchors have x = 0; the negative height is taken off the
    // quarter the anchors span.
    rect.sizeDelta = {1080, -(shift + gap)};
    rect.setAnchoredPosition({30, -top + shift * n});
    t.bestFit = true;
    t.minFontSize = 22;
    *texts[i] = t;
  }
  // Counted up from the page's bottom, the block takes 20 to 250 and this title 260 to 330, which
  // fits in mainRoleHeight; a change of one needs the others checked.
  news._titleMainRole =
      ui::text(page, "TitleMainRole", {.anchor = {0, 0}, .position = {30, 260}, .size = {1080, 70}, .pivot = {0, 0}},
               {.fontSize = theme::font::title, .color = theme::gold, .align = engine::HAlign::Left, .wrap = false});
  news._titleMainRole->bestFit = true;
  news._titleMainRole->minFontSize = theme::font::body;
  engine::GameObject& block = page.addChild("MainRole");
  engine::RectTransform::of(block).place(
      {.anchor = {0, 0}, .position = {30, 20}, .size = {1080, 230}, .pivot = {0, 0}});
  news._iconRole =
      community::roleIcon(block, {.anchor = {0, 0.5f}, .position = {10, 0}, .size = {200, 200}, .pivot = {0, 0.5f}});
  news._roleName =
      ui::text(block, "RoleName", {.anchor = {0, 1}, .position = {260, 0}, .size = {800, 70}, .pivot = {0, 1}},
               {.fontSize = theme::font::title, .color = theme::accent, .align = engine::HAlign::Left, .wrap = false});
  // The block is 230 high: the name takes the upper 70 and this text the lower 150, leaving 10
  // between them.
  news._roleDescription =
      ui::text(block, "RoleDescription", {.anchor = {0, 0}, .position = {260, 0}, .size = {800, 150}, .pivot = {0, 0}},
               {.fontSize = theme::font::body,
                .color = theme::mutedText,
                .align = engine::HAlign::Left,
                .vAlign = engine::VAlign::Top});
  news._roleDescription->bestFit = true;
  news._roleDescription->minFontSize = 22;
  // Hidden until newMainRole has a role to show.
  block.setActive(false);
  news._mainRole = block;
  news._newsPage = page;
  // Shares the parent of the news page and so the same area; one of the two has to be hidden, as
  // the tab handlers do.
  news._elections = ELECTIONS::create(pages, acceptPanel);
  news._elections->gameObject().setActive(false);
  news._tabNews->setOn(true);
  news._tabElections->setOn(false);

  // The right column: the general chat.
  engine::GameObject& chat =
      ui::panel(root, "Chat",
                {.anchor = {1, 0}, .position = {-theme::padding, theme::padding}, .size = {780, 880}, .pivot = {1, 0}},
                theme::panel);
  community::belowHeading(chat);
  engine::GameObject& lines = chat.addChild("Lines");
  // The input row starts 10 above the bottom and is one button high, so this bottom margin leaves
  // 20 between it and the lines.
  engine::RectTransform::of(lines).stretch(10, 10, theme::buttonHeight + 30, 10);
  engine::ListView& list = engine::ListView::create(lines);
  if (auto* group = list.scrollRect->content->gameObject().getComponent<engine::VerticalLayoutGroup>()) {
    group->padding = {10, 10, 10, 10};
    group->spacing = 6;
  }
  // The factory makes rows without content; the binder below fills each one for a given index.
  list.rowFactory = [](engine::GameObject& rows) -> engine::GameObject& {
    MessageChat& row = MessageChat::create(rows);
    row._message->fontSize = theme::font::body;
    return row.gameObject();
  };
  list.binder = [&news](engine::GameObject& row, std::size_t index) {
    // Using at() makes an index without a stored line throw instead of reading past the end.
    const Line& line = news.chatLines.at(index);
    MessageChat& shown = *row.getComponent<MessageChat>();
    // The row keeps this callback, so it holds a handle and does nothing once the panel is gone.
    shown.init(line.nick, line.message, line.colorNick, [handle = engine::Handle<NEWS>(news)](const std::string& nick) {
      if (NEWS* n = handle.get()) n->mention(nick);
    });
    shown.fitHeight(chatRowHeight);
  };
  news.contentForMessage = list;
  engine::GameObject& inputRow = chat.addChild("InputRow");
  engine::RectTransform::of(inputRow).place(
      {.anchor = {0.5f, 0}, .position = {0, 10}, .size = {760, theme::buttonHeight}, .pivot = {0.5f, 0}});
  news._inputText = community::inputField(inputRow, "Input",
                                          {.anchor = {0, 0.5f}, .size = {560, theme::buttonHeight}, .pivot = {0, 0.5f}},
                                          Texts::get("Menu_Code", "NewsChatHint"));
  // Placed from the field's right edge: the field covers 0 to 560 of the row's 760 and the button
  // 580 to 760.
  engine::Button& send =
      ui::button(news._inputText->gameObject(), "Send", "",
                 {.anchor = {1, 0.5f}, .position = {200, 0}, .size = {180, theme::buttonHeight}, .pivot = {1, 0.5f}},
                 {.color = theme::confirm});
  community::picture(send.gameObject(), "Icon", {.size = {64, 64}}, "UI/icon_send");
  send.onClick.connect(news, &NEWS::sendMessage);
  // Takes the full width of the input row, in the same place as the field; onEnable picks which of
  // them is seen.
  engine::Text& cantWrite = ui::text(inputRow, "CantWrite", {.size = {760, theme::buttonHeight}},
                                     {.fontSize = theme::font::body, .color = theme::mutedText});
  cantWrite.setText(Texts::get("Menu_Code", "NewsCantWrite"));
  cantWrite.bestFit = true;
  cantWrite.minFontSize = 22;
  news._cantWrite = cantWrite.gameObject();
  // Hidden only after every reference is set, because onEnable uses the first news text, the input
  // field and this notice without null tests.
  root.setActive(false);
  return news;
}
