/*
 * Tests the news panel with its chat, main-role vote and voters page, partly by calling it
 * directly and partly through events from a scripted server. Handlers registered by the fixture
 * unpack each event and pass its fields to the panel, inside guards that turn an unreadable
 * payload into a log line. Voting rights and the main role live in MyParametrs, which is shared by
 * the panel and the tests, so a test sets them before it shows the news. The last part draws the
 * panel in two languages and checks its layout at several sizes.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>
#include "community_fixture.h"
#include "core/link/HandlerGuard.h"
#include "core/widgets/MessageChat.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_case.h"
#include "menu/common/IPanelEducation.h"
#include "menu/news/ELECTIONS.h"
#include "menu/news/NEWS.h"
#include "menu/news/PlayerThatVote.h"
#include "menu/news/RolePanelToVote.h"
#include "menu/news/TabOfNews.h"
#include "roles/IRole.h"

namespace {

// Records the hints asked for.
class RecordingHelp : public IPanelEducation {
 public:
  std::vector<int> numbers;
  // Runs the callback at once, as if the hint had been closed, so the panel's flow goes on without
  // a tap. The callback may be empty.
  void init(const std::string&, int number, std::function<void()> callback) override {
    numbers.push_back(number);
    if (callback) callback();
  }
};

// The list is deliberately out of order and has a tie, so that the sorting shows. The don has 9
// votes but three listed voters: the count and the list are separate values.
const char* const candidatesJson = R"([
  {"roleName":"doc","numberVotes":5,"arAllPlayerVotes":[{"name":"Olga","mmr":10}]},
  {"roleName":"don","numberVotes":9,"arAllPlayerVotes":[{"name":"Kim","mmr":10},{"name":"Lev","mmr":40},{"name":"Mia","mmr":25}]},
  {"roleName":"sherif","numberVotes":9,"arAllPlayerVotes":[]}
])";

class NewsTest : public CommunityFixture {
 protected:
  explicit NewsTest(bool offscreen = false) : CommunityFixture(offscreen) {}

  void build(engine::GameObject& root) override {
    news = &NEWS::create(root, *sprites, *acceptPanel);
    help = &root.addChild("Help").addComponent<RecordingHelp>();
    // The hint panel is attached after create, since the elections page it belongs to is made
    // there.
    news->_elections->_helpPanel = help;
  }
  // A stand-in for the menu event receiver: the news events as it passes them to the panel.
  void registerNewsEvents() {
    // GuardLine::Error writes lines starting with "ERROR!!! - " and GuardLine::Err lines starting
    // with "ERR - "; the malformed-event test below tells the handlers apart by that.
    on("newsCome", guarded(GuardLine::Error, [this](const SocketIOEvent& e) {
         // All these fields are read as arguments before newsCome starts, so a payload lacking one
         // of them fails before the panel changes.
         news->newsCome(e.data.field("news1").text(), e.data.field("news2").text(), e.data.field("news3").text(),
                        e.data.field("news4").text(), e.data.field("mainRole").text(),
                        e.data.field("arCandidatesToVote"));
         // The chat history is read last, so a bad one is noticed only after the news has been
         // shown.
         news->addOldChat(e.data.field("oldChat"));
       }));
    on("chatMessageCome", guarded(GuardLine::Err, [this](const SocketIOEvent& e) {
         news->newMessage(e.data.field("name").text(), e.data.field("message").text(),
                          e.data.field("colorNick").text());
       }));
    on("newVoteForRole", guarded(GuardLine::Err, [this](const SocketIOEvent& e) {
         const std::string& name = e.data.field("name").text();
         // The chat line is added before the candidates are read. If the candidates turn out to be
         // malformed, the line stays, and the malformed-event test counts on it.
         news->newMessage(name, name + " voted for " + IRole::createRole(e.data.field("role").text())->name(), "Admin");
         news->updateCndidates(e.data.field("arCandidates"));
       }));
    on("newMainRole", guarded(GuardLine::Err, [this](const SocketIOEvent& e) {
         // The vote state is reset before updateCndidates, since the vote buttons are worked out
         // from it. It also happens before mainRole is read, so an unreadable mainRole still
         // resets the vote but leaves MyParametrs::mainRole alone.
         MyParametrs::iMayChooseMyVote = false;
         MyParametrs::iVoteForMainRole = "";
         news->newMainRole(e.data.field("mainRole").text());
         news->updateCndidates(e.data.field("arCandidates"));
       }));
  }
  // What a role icon shows: its role, the picture's name, the main-role frame, the figure reference.
  static std::string iconShows(const IconRole& icon) {
    // An icon that has not been given a role has no picture to name, so this comes first.
    if (!icon._role) return "nothing";
    // For example, a don shown as the main role with a figure gives "don don main figure".
    return icon._role->serverName() + " " + std::string(SPRITES::nameOf(icon.getImage()->sprite())) +
           (icon._ramkaMainRole->activeSelf() ? " main" : "") + (icon.getModel() ? " figure" : "");
  }
  // The expected suffix is taken from the sprite registry, so the checks hold for roles with and
  // without a figure.
  std::string figureOf(const std::string& name) const { return sprites->getModel(name) ? " figure" : ""; }
  // at() throws on an index past the last panel instead of reading beyond the array.
  RolePanelToVote& votePanel(int i) { return *news->_elections->arRolePanels.at(static_cast<std::size_t>(i)); }
  std::vector<std::string> voteButtons() {
    std::vector<std::string> out;
    // Looks at the first three panels, in panel order, so callers that compare the result need
    // three candidates with different vote counts.
    for (int i = 0; i < 3; ++i)
      if (votePanel(i)._btnVote->activeSelf()) out.push_back(votePanel(i).role->serverName());
    return out;
  }
  // Calls the panel directly, so it needs no link and no registered events, and an exception would
  // reach the test unguarded.
  void showNews(const char* candidates = candidatesJson, const std::string& mainRole = "") {
    news->newsCome("Season two has begun", "Tournament on Friday", "New door styles in the wardrobe",
                   "Vote for the main role", mainRole, json::parse(candidates));
  }

  NEWS* news = nullptr;
  RecordingHelp* help = nullptr;
};

TEST_F(NewsTest, ShowingAsksForTheNewsOnceAndOpensTheChatByRankOrPremium) {
  connect();
  struct Case {
    int mmr;
    const char* isGameMaster;
    bool mayWrite;
  };
  // The rating limit lies between 55 and 56. The last case has a rating of 0 and gets in through
  // isGameMaster alone.
  for (const Case c : {Case{55, "0", false}, Case{56, "0", true}, Case{0, "12", true}}) {
    MyParametrs::mmr = c.mmr;
    MyParametrs::isGameMaster = c.isGameMaster;
    news->gameObject().setActive(true);
    // The panel's reaction to being shown is given a frame before the input row is checked.
    game.frames(1);
    EXPECT_EQ(news->_inputText->gameObject().activeSelf(), c.mayWrite) << c.mmr;
    EXPECT_EQ(news->_cantWrite->activeSelf(), !c.mayWrite) << c.mmr;
    news->gameObject().setActive(false);
  }
  // The loop showed the panel three times without any news arriving, and frame 3 is still a
  // getNews: the request is repeated until an answer comes.
  EXPECT_EQ(sentFrame(1), R"(42["getNews"])");
  EXPECT_EQ(sentFrame(3), R"(42["getNews"])");
  showNews();
  news->gameObject().setActive(true);
  news->sendMessage();
  // Once showNews has delivered the news, showing the panel again asks for nothing, so the chat
  // message is frame 4.
  EXPECT_EQ(sentFrame(4), R"(42["SendMessageNews",{"message":""}])");
}

TEST_F(NewsTest, NewsShowTheMainRoleAndCandidatesAsMainRoles) {
  MyParametrs::mainRole = "vor";
  showNews(candidatesJson, "");
  // The panel shows news texts in capitals.
  EXPECT_EQ(news->_txtNews_1->text(), "SEASON TWO HAS BEGUN");
  EXPECT_FALSE(news->_mainRole->activeSelf());
  EXPECT_EQ(news->_titleMainRole->text(), txt::mainRoleNo());
  // Drawing candidates as main roles must not leak into the player's stored main role, so the
  // value set at the start has to survive.
  EXPECT_EQ(MyParametrs::mainRole, "vor");
  // Most votes first (the two 9s in either order), shown as main roles, the main role unchanged.
  std::set<std::string> nines{votePanel(0).role->serverName(), votePanel(1).role->serverName()};
  EXPECT_EQ(nines, (std::set<std::string>{"don", "sherif"}));
  EXPECT_EQ(votePanel(2).role->serverName(), "doc");
  EXPECT_EQ(votePanel(2).txtNumberVotes->text(), "5 " + txt::votes());
  EXPECT_EQ(votePanel(2)._roleDescription->text(), votePanel(2).role->shortMainDescription());
  EXPECT_EQ(MyParametrs::mainRole, "vor");
  EXPECT_TRUE(game.logged("newsCome 3"));
  // Each candidate's icon shows it as the main role, with its figure reference.
  for (int i = 0; i < 3; ++i) {
    const std::string name = votePanel(i).role->serverName();
    // The role's name, its picture's name and the frame, then the figure if there is one: "doc doc
    // main" for a doctor without a figure.
    EXPECT_EQ(iconShows(*votePanel(i)._iconRole), name + " " + name + " main" + figureOf(name));
  }

  showNews(R"([{"roleName":"don","numberVotes":1,"arAllPlayerVotes":[]}])", "don");
  EXPECT_TRUE(news->_mainRole->activeSelf());
  EXPECT_EQ(MyParametrs::mainRole, "don");
  const auto don = IRole::createRole("don");
  EXPECT_EQ(news->_titleMainRole->text(), txt::mainRole() + don->name());
  EXPECT_EQ(news->_roleDescription->text(), don->shortMainDescription());
  // Unlike the candidates' icons, the icon of the current main role carries no figure reference,
  // so no suffix is expected.
  EXPECT_EQ(iconShows(*news->_iconRole), "don don main");
  EXPECT_TRUE(game.logged("newMainRole 1"));
  // The panels beyond the candidates keep what they showed.
  EXPECT_EQ(votePanel(2).role->serverName(), "doc");
}

// The first list is well formed but too long; the other six break the format in different ways. In
// every case the stored main role must stay as it was.
TEST_F(NewsTest, TheMainRoleSurvivesTooManyAndMalformedCandidates) {
  MyParametrs::mainRole = "vor";
  showNews();
  const char* cases[] = {
      R"([{"roleName":"don","numberVotes":1,"arAllPlayerVotes":[]},{"roleName":"sherif","numberVotes":2,"arAllPlayerVotes":[]},
          {"roleName":"doc","numberVotes":3,"arAllPlayerVotes":[]},{"roleName":"vor","numberVotes":4,"arAllPlayerVotes":[]},
          {"roleName":"putana","numberVotes":5,"arAllPlayerVotes":[]},{"roleName":"spy","numberVotes":6,"arAllPlayerVotes":[]}])",
      R"([{"roleName":"don","numberVotes":1}])",
      R"([{"numberVotes":1,"arAllPlayerVotes":[]}])",
      R"([{"roleName":"don","arAllPlayerVotes":[]}])",
      R"([{"roleName":7,"numberVotes":1,"arAllPlayerVotes":[]}])",
      R"({"roleName":"don"})",
      "null",
  };
  for (const char* c : cases) {
    // Called directly with the guard, this takes the same path as an event handler without needing
    // a link.
    guardHandler(GuardLine::Err, [&] { news->updateCndidates(json::parse(c)); });
    EXPECT_EQ(MyParametrs::mainRole, "vor") << c;
  }
  EXPECT_TRUE(game.logged("ELECTIONS 6 candidates for 4 vote panels; the rest are not shown"));
  // Six candidates are sorted by votes and cut to four panels: spy 6, putana 5, vor 4, doc 3.
  // Sherif with 2 and don with 1 are dropped. This is read after all the malformed lists, so it
  // also shows that they left these panels alone.
  EXPECT_EQ(votePanel(0).role->serverName(), "spy");
  EXPECT_EQ(votePanel(3).role->serverName(), "doc");
  // Asks for at least one guard line over the whole loop, not one for each list.
  EXPECT_TRUE(game.logged("ERR - "));
}

TEST_F(NewsTest, APremiumPlayerVotesOnceAndTheButtonsFollowTheVote) {
  connect();
  struct Case {
    const char* isGameMaster;
    const char* myVote;
    bool mayChange;
    std::vector<std::string> buttons;
  };
  // In order: no premium, so no buttons; premium without a vote, so all three; a vote that may be
  // changed, so all but the role voted for; a vote that is final, so none.
  const Case cases[] = {
      {"0", "", false, {}},
      {"3", "", false, {"don", "sherif", "doc"}},
      {"3", "don", true, {"sherif", "doc"}},
      {"3", "don", false, {}},
  };
  for (const Case& c : cases) {
    // The buttons are set while the news is shown, so the state has to be in place before
    // showNews. The votes 9, 8 and 7 fix the panel order, which lets the button lists be compared
    // as vectors.
    MyParametrs::isGameMaster = c.isGameMaster;
    MyParametrs::iVoteForMainRole = c.myVote;
    MyParametrs::iMayChooseMyVote = c.mayChange;
    showNews(
        R"([{"roleName":"don","numberVotes":9,"arAllPlayerVotes":[]},{"roleName":"sherif","numberVotes":8,"arAllPlayerVotes":[]},
                 {"roleName":"doc","numberVotes":7,"arAllPlayerVotes":[]}])");
    EXPECT_EQ(voteButtons(), c.buttons) << c.isGameMaster << " " << c.myVote << " " << c.mayChange;
  }
  // The loop ends with a final vote for the don. Clearing it and showing the news again brings the
  // buttons back; isGameMaster stays "3" from the last case.
  MyParametrs::iVoteForMainRole = "";
  showNews(
      R"([{"roleName":"don","numberVotes":9,"arAllPlayerVotes":[]},{"roleName":"sherif","numberVotes":8,"arAllPlayerVotes":[]},
               {"roleName":"doc","numberVotes":7,"arAllPlayerVotes":[]}])");
  news->gameObject().setActive(true);
  news->onElectionsTabClick();
  game.frames(1);
  // Opening the elections tab asks for hint 25, once.
  EXPECT_EQ(help->numbers, (std::vector<int>{25}));
  // Panel 1 is the sherif, who has the second most votes.
  game.click(*votePanel(1)._btnVote);
  const auto sherif = IRole::createRole("sherif");
  // The dialog turns the whole question into capitals, the role's name included.
  EXPECT_EQ(acceptPanel->_text->text(),
            engine::toUpper(txt::acceptVote1() + sherif->name() + "? " + txt::acceptVote2()));
  game.click("Canvas/AcceptMenuPanel/Box/OK");
  // The vote is the first frame because the news was already there when the panel was shown, so no
  // getNews went out before it.
  EXPECT_EQ(sentFrame(1), R"(42["voteForRole",{"role":"sherif"}])");
  // The client closes the vote itself without waiting for a reply, and the state it leaves is that
  // of the last case above: a vote that may not be changed.
  EXPECT_TRUE(voteButtons().empty());
  EXPECT_EQ(MyParametrs::iVoteForMainRole, "sherif");
  EXPECT_FALSE(MyParametrs::iMayChooseMyVote);
}

TEST_F(NewsTest, TheVotersPageListsTheHighestRatingFirst) {
  showNews();
  news->gameObject().setActive(true);
  news->onElectionsTabClick();
  game.frames(1);
  // Don and sherif both have 9 votes and may come in either order, so the panel is looked up by
  // role.
  RolePanelToVote& don = votePanel(0).role->serverName() == "don" ? votePanel(0) : votePanel(1);
  game.click(don.gameObject());
  EXPECT_TRUE(news->_elections->mainPlayersThatVote->activeSelf());
  EXPECT_FALSE(news->_elections->mainCandidates->activeSelf());
  // The heading uses numberVotes, so it says 9 although three voters are listed.
  EXPECT_EQ(news->_elections->txtNumberVotes->text(), "9 " + txt::votes());
  std::vector<std::string> lines;
  for (engine::GameObject* line : news->_elections->contentForPlayers->children()) {
    auto* voter = line->getComponent<PlayerThatVote>();
    lines.push_back(voter->_txtNumber->text() + " " + voter->_txtNick->text() + " " +
                    std::to_string(voter->_rang->_mmr));
  }
  // The JSON lists Kim 10, Lev 40, Mia 25; the page sorts by rating and then numbers the lines.
  EXPECT_EQ(lines, (std::vector<std::string>{"1. Lev 40", "2. Mia 25", "3. Kim 10"}));
  // The recorder keeps all hints, so 25 from opening the tab is still there before the 26 of the
  // voters page.
  EXPECT_EQ(help->numbers, (std::vector<int>{25, 26}));
  game.click("Canvas/NEWS/Pages/ELECTIONS/PlayersThatVote/Back");
  EXPECT_TRUE(news->_elections->mainCandidates->activeSelf());
  // Opening another candidate replaces the lines.
  game.click(votePanel(2).gameObject());
  game.frames(1);
  // The doc has one voter, Olga. Lines left over from the don would make this four.
  EXPECT_EQ(news->_elections->contentForPlayers->childCount(), 1u);
}

TEST_F(NewsTest, TheChatShowsHistoryAndLinesAndTappingALineMentionsItsAuthor) {
  connect();
  registerNewsEvents();
  MyParametrs::nick = "Ivan";
  // A rating of 80 is above the chat limit, so the input row is available.
  MyParametrs::mmr = 80;
  news->gameObject().setActive(true);
  // Starts the chat with two lines, one by another player and one by the player, whose nick is
  // Ivan; both are tapped below.
  serverSends("newsCome", R"({"news1":"a","news2":"b","news3":"c","news4":"d","mainRole":"","arCandidatesToVote":[],
    "oldChat":[{"name":"Olga","message":"hello","colorNick":"#3CB371"},{"name":"Ivan","message":"hi all","colorNick":"#AAAAAA"}]})");
  serverSends("chatMessageCome", R"({"name":"Petr","message":"<color=red>[Ivan]</color> look","colorNick":"#1E90FF"})");
  serverSends(
      "newVoteForRole",
      R"({"name":"Olga","role":"don","arCandidates":[{"roleName":"don","numberVotes":1,"arAllPlayerVotes":[]}]})");
  game.frames(8);
  // Two lines of history, one chat message and the line written for the vote.
  ASSERT_EQ(news->chatLines.size(), 4u);
  // The vote line is a system line, marked by "Admin" in place of a colour.
  EXPECT_EQ(news->chatLines[3].colorNick, "Admin");
  EXPECT_TRUE(news->contentForMessage->atEnd());
  // Markup in another player's message is shown as typed.
  EXPECT_NE(game.findText(MessageChat::escapeRichText("<color=red>[Ivan]</color> look")), nullptr);
  // Tapping one's own line does nothing; another player's fills the input.
  game.click(*news->contentForMessage->row(1));
  EXPECT_EQ(news->_inputText->text(), "");
  game.click(*news->contentForMessage->row(0));
  // The mention is put in front and the input takes the focus, so what is typed next follows it:
  // "[Olga]-" becomes "[Olga]-see you".
  EXPECT_EQ(news->_inputText->text(), "[Olga]-");
  EXPECT_TRUE(news->_inputText->isFocused());
  game.type("see you");
  game.click("Canvas/NEWS/Chat/InputRow/Input/Send");
  EXPECT_EQ(sentFrame(1), R"(42["getNews"])");
  EXPECT_EQ(sentFrame(2), R"(42["SendMessageNews",{"message":"[Olga]-see you"}])");
  EXPECT_EQ(news->_inputText->text(), "");
  // A sent message is not added locally; the line count stays at 4 because the server has not sent
  // it back as a chatMessageCome.
  EXPECT_EQ(news->chatLines.size(), 4u);
  serverSends("newMainRole", R"({"mainRole":"sherif","arCandidates":[]})");
  EXPECT_EQ(MyParametrs::mainRole, "sherif");
  EXPECT_TRUE(news->_mainRole->activeSelf());
}

TEST_F(NewsTest, MalformedNewsEventsWriteTheGuardLineAndTheNextGoodOneIsHandled) {
  connect();
  registerNewsEvents();
  MyParametrs::mainRole = "vor";
  struct Bad {
    const char* event;
    const char* data;
    const char* line;
  };
  // The events differ in how far their handlers get: some payloads fail on the first field, others
  // after the texts have been read, as with candidates given as 5 or lacking their votes.
  const Bad cases[] = {
      {"newsCome", "null", "ERROR!!! - "},
      {"newsCome", R"({"news1":"a"})", "ERROR!!! - "},
      {"newsCome",
       R"({"news1":"a","news2":"b","news3":"c","news4":"d","mainRole":"","arCandidatesToVote":5,"oldChat":[]})",
       "ERROR!!! - "},
      {"chatMessageCome", R"({"name":"Olga"})", "ERR - "},
      {"chatMessageCome", "[]", "ERR - "},
      {"newVoteForRole", R"({"name":"Olga","role":"don","arCandidates":[{"roleName":"don"}]})", "ERR - "},
      {"newMainRole", R"({"mainRole":null})", "ERR - "},
  };
  for (const Bad& c : cases) {
    // The log is cleared for each case, so the guard line found below can't come from an earlier
    // one.
    game.log().clear();
    serverSends(c.event, c.data);
    EXPECT_TRUE(game.logged(c.line)) << c.event << " " << c.data;
    EXPECT_TRUE(game.errors().empty()) << c.event << " " << c.data;
    // None of the bad payloads may change the stored main role, not even the ones that are partly
    // readable.
    EXPECT_EQ(MyParametrs::mainRole, "vor") << c.event << " " << c.data;
  }
  std::string many = "[";
  // Builds a JSON array by hand: the comma goes before every element but the first.
  for (int i = 0; i < 500; ++i)
    many +=
        std::string(i ? "," : "") + R"({"name":"p","message":"m)" + std::to_string(i) + R"(","colorNick":"#AAAAAA"})";
  serverSends(
      "newsCome",
      R"({"news1":"a","news2":"b","news3":"c","news4":"d","mainRole":"don","arCandidatesToVote":[],"oldChat":)" + many +
          "]}");
  // All 500 history lines are kept, none being dropped for length.
  EXPECT_EQ(news->chatLines.size(), 501u);  // with the newVoteForRole system line shown before it failed
  EXPECT_EQ(MyParametrs::mainRole, "don");
}

// The news panel in each language, with the news texts the server sends in it.
class NewsScreenshotTest : public NewsTest, public ::testing::WithParamInterface<std::string> {
 protected:
  // Drawing and measuring need a renderer, hence the offscreen engine. The language is set in the
  // constructor because that runs before SetUp.
  NewsScreenshotTest() : NewsTest(true) { language = GetParam(); }
};

TEST_P(NewsScreenshotTest, TheNewsPanelIsDrawn) {
  connect();
  // Together these give a player who can write in the chat and vote, so the pictures include the
  // input row and the buttons.
  MyParametrs::nick = "Ivan";
  MyParametrs::mmr = 80;
  MyParametrs::isGameMaster = "5";
  news->gameObject().setActive(true);
  if (language == "ru")
    news->newsCome("Начался второй сезон: каждый рейтинг начинается заново",
                   "Турнир в пятницу в 20:00, первым трём местам достанутся сундуки с наградами",
                   "Новые стили дверей в гардеробе", "Премиум-игроки выбирают следующую главную роль", "don",
                   json::parse(candidatesJson));
  else
    news->newsCome("Season two has begun: every rating starts again",
                   "Tournament on Friday at 20:00 with reward boxes for the top three",
                   "New door styles in the wardrobe", "Premium players choose the next main role", "don",
                   json::parse(candidatesJson));
  // The history mixes the cases that change a row's look: other players, the player's own line, a
  // system line, a mention and a message long enough to wrap.
  news->addOldChat(json::parse(R"([{"name":"Olga","message":"good luck everyone","colorNick":"#3CB371"},
    {"name":"","message":"Lev voted for Don","colorNick":"Admin"},{"name":"Petr","message":"[Ivan] rematch?","colorNick":"#1E90FF"},
    {"name":"Ivan","message":"sure, in five minutes","colorNick":"#FFBE00"},
    {"name":"Olga","message":"who wants a duel after the tournament? I am looking for someone who plays the mafia side well, rating over 40","colorNick":"#3CB371"},
    {"name":"Petr","message":"me","colorNick":"#1E90FF"}])"));
  game.frames(8);
  expectRowsFitTheirText(*news->contentForMessage);
  screenshot("news_panel");
  screenshots("news_chat", [&] { game.frames(8); });
  // At each size the news column stands below its tabs, and its texts neither overlap nor spill.
  const auto rect = [](engine::GameObject& object) { return engine::RectTransform::of(object).rect(); };
  // Rectangles are measured upwards from their lower edge, so y + h is the top of the column and
  // tabs.y the bottom of the tabs. With tabs at 900, a column from 100 with height 780 ends at 880
  // and passes.
  const auto belowTabs = [&](const char* view) {
    const engine::CanvasRect tabs = rect(news->_tabNews->gameObject());
    // The column is the parent of the news page, which lets the same check serve when the
    // elections tab is open.
    const engine::CanvasRect column = rect(*news->_newsPage->parent());
    EXPECT_LE(column.y + column.h, tabs.y) << view << " " << engine::RectTransform::of(*canvas).width();
  };
  screenshots("news_page", [&] {
    game.frames(2);
    belowTabs("news");
    engine::GameObject& page = *news->_newsPage;
    std::vector<engine::CanvasRect> parts;
    // Named from top to bottom; the overlap check after the loop compares neighbours and relies on
    // this order.
    for (const char* name : {"News1", "News2", "News3", "News4", "TitleMainRole", "MainRole"}) {
      engine::GameObject& part = *page.findChild(name);
      // A hidden part takes no space, so it is left out and the parts around it become neighbours.
      if (!part.activeSelf()) continue;
      parts.push_back(rect(part));
      if (auto* text = part.getComponent<engine::Text>()) {
        engine::Renderer& renderer = *engine::RenderSystem::of(game.engine()).renderer();
        // The renderer measures in pixels and the rectangles are in canvas units, so k converts
        // both ways. With k = 2, a text 300 units wide is wrapped at 600 pixels, and a height of
        // 80 pixels counts as 40 units. The extra 0.5 absorbs rounding.
        const float k = text->rectTransform().canvas()->pixelsPerUnit();
        engine::TextStyle style;
        style.size = text->resolvedFontSize() * k;
        style.wrap = text->wrap;
        const std::string plain = text->plainText();
        const engine::TextRun run{plain, text->color};
        EXPECT_LE(renderer.measureText({&run, 1}, parts.back().w * k, style).y / k, parts.back().h + 0.5f) << name;
      }
    }
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // list. Each part's lower edge must be at or above the top of the next.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
      EXPECT_GE(parts[i].y, parts[i + 1].y + parts[i + 1].h) << "row " << i << " overlaps the next";
  });
  news->onElectionsTabClick();
  game.frames(2);
  screenshot("news_elections");
  screenshots("news_elections", [&] { belowTabs("elections"); });
  RolePanelToVote& don = votePanel(0).role->serverName() == "don" ? votePanel(0) : votePanel(1);
  // Opens the voters page by a direct call rather than a click, since only its drawing matters
  // here.
  news->_elections->openCandidateRole(don);
  screenshot("news_voters");
  screenshots("news_voters");
  EXPECT_TRUE(game.errors().empty());
}

// Runs the test once per language; the value reaches the constructor through GetParam, and "ru"
// also selects the Russian news texts.
INSTANTIATE_TEST_SUITE_P(Languages, NewsScreenshotTest, ::testing::Values("en", "ru"));

}  // namespace
