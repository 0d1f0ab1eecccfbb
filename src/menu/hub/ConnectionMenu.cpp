#include "menu/hub/ConnectionMenu.h"

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/files/MyDebug.h"
#include "core/link/HandlerGuard.h"
#include "core/screens/Need.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "menu/friends/FriendInList.h"
#include "menu/hub/MenuController.h"
#include "roles/IRole.h"

const char* const ConnectionMenu::eventNames[23] = {"gameStart",
                                                    "newsCome",
                                                    "resultTop",
                                                    "buyRoleResult",
                                                    "addSearcherResult",
                                                    "playersInFindCome",
                                                    "declineInvite",
                                                    "recieveInvite",
                                                    "adminInfoCome",
                                                    "resultPurchasePA",
                                                    "buyDekorResult",
                                                    "chatMessageCome",
                                                    "newVoteForRole",
                                                    "newMainRole",
                                                    "inviteFriendship",
                                                    "newFriend",
                                                    "deleteFriend",
                                                    "friendOnlineOffline",
                                                    "FriendWantToPlay",
                                                    "PlayWithFriendResult",
                                                    "getTournamentInfoResult",
                                                    "tournamentTime",
                                                    "openBoxTournamentResult"};

namespace {

const json::Value& listOf(const json::Value& object, std::string_view name) {
  const json::Value& list = object.field(name);
  list.elements();  // throws when it is no list
  return list;
}

// The text of a decimal number as the log and the admin line show it.
std::string numberText(double number) {
  json::Value v = json::Value::ofNumber(number);
  return v.write();
}

// Runs the part of a handler that shows an answer the player waits for. When it fails, `failed`
// ends the wait on the panel and the toast says so (the entry notice of "Menu_Code"); the failure
// then goes on to the guard's line.
template <class Body, class Failed>
void showOrToast(ConnectionMenu& c, Body&& body, Failed&& failed, const char* notice = "ServerAnswerError") {
  try {
    body();
  } catch (...) {
    failed();
    if (ErrorMessage* toast = c._errrorMessage.get()) toast->show(Texts::get("Menu_Code", notice));
    throw;
  }
}

// The result code of a purchase answer: 0 is success. A result that is not a number is no code the
// server sent, so the answer cannot be read.
bool purchaseSucceeded(const json::Value& d) {
  const json::Value& result = d.field("result");
  if (!result.isNumber()) throw json::Error("result is not a number");
  return result.number() == 0;
}

// The answers {result, obj}: obj holds the new values of a success, which values reads, or the
// server's text of a refusal. Returns whether the purchase succeeded. The answer is read whole
// before anything of it is applied; one that cannot be read ends the purchase as refused (end makes
// the waiting screen usable again) and the toast says so.
template <class Values, class End>
bool readObjAnswer(ConnectionMenu& c, const json::Value& d, std::string& refusal, Values values, End end) {
  bool success = false;
  showOrToast(
      c,
      [&] {
        success = purchaseSucceeded(d);
        const json::Value& obj = d.field("obj");
        if (success) values(obj);
        else refusal = obj.text();
      },
      end, "PurchaseUnreadable");
  return success;
}

// The places of the stored friend records by nick, so that a status update touches its friend's
// records alone however long the list. Made again whenever the stored list's storage or length has
// changed, or a place no longer holds its nick.
class FriendPlaces {
 public:
  const std::vector<std::size_t>& of(const std::string& nick) {
    static const std::vector<std::size_t> none;
    if (!MyParametrs::friends.isArray()) return none;
    const std::vector<json::Value>& list = MyParametrs::friends.elements();
    if (list.data() != data_ || list.size() != size_) rebuild(list);
    auto found = byNick_.find(nick);
    if (found == byNick_.end()) return none;
    for (std::size_t i : found->second)
      if (i >= list.size() || list[i].field("nick").tryText() != nick) {
        rebuild(list);
        found = byNick_.find(nick);
        return found == byNick_.end() ? none : found->second;
      }
    return found->second;
  }

 private:
  void rebuild(const std::vector<json::Value>& list) {
    byNick_.clear();
    for (std::size_t i = 0; i < list.size(); ++i)
      if (const auto nick = list[i].field("nick").tryText()) byNick_[std::string(*nick)].push_back(i);
    data_ = list.data();
    size_ = list.size();
  }

  const json::Value* data_ = nullptr;
  std::size_t size_ = 0;
  std::unordered_map<std::string, std::vector<std::size_t>> byNick_;
};

bool menuShown(MenuController& m) { return m.gameObject().activeInHierarchy(); }
bool menuLive(MenuController& m) { return m.isActiveAndEnabled(); }
bool chooserShown(MenuController& m) {
  IPanelChooseGameStyle* chooser = m._panelChooseGameStyle.get();
  return chooser && chooser->gameObject().activeInHierarchy();
}

}  // namespace

void ConnectionMenu::init() {
  _socket = MyParametrs::socket;
  SocketIOComponent& socket = need(_socket, "server link");
  engine::Handle<ConnectionMenu> self(this);
  // Registers one handler; the body gets the menu hub. A handler whose menu is gone drops its event.
  auto on = [&](const char* name, GuardLine kind,
                std::function<void(ConnectionMenu&, MenuController&, const json::Value&)> body) {
    socket.On(name, [self, kind, body = std::move(body), name = std::string(name)](const SocketIOEvent& e) {
      ConnectionMenu* receiver = self.get();
      if (!receiver) {
        MyDebug::LogNew("menu event without a menu - " + name);
        return;
      }
      guardHandler(kind, [&] {
        MyDebug::Log("On menu event - " + name);
        body(*receiver, need(receiver->_menuController, "menu hub"), e.data);
      });
    });
  };
  // Registers a handler that runs in any scene: what it writes into MyParametrs is kept also during
  // a match, when there is no menu (the body then gets no hub) and the rows follow from the stored
  // list when the menu shows again.
  auto onAnyScene = [&](const char* name, GuardLine kind,
                        std::function<void(MenuController*, const json::Value&)> body) {
    socket.On(name, [self, kind, body = std::move(body), name = std::string(name)](const SocketIOEvent& e) {
      guardHandler(kind, [&] {
        MyDebug::Log("On menu event - " + name);
        ConnectionMenu* receiver = self.get();
        body(receiver ? receiver->_menuController.get() : nullptr, e.data);
      });
    });
  };
  const auto live = [](MenuController* m) { return m && menuLive(*m); };
  using G = GuardLine;

  on("gameStart", G::Error, [](ConnectionMenu&, MenuController& m, const json::Value& d) {
    if (!d.isObject()) throw json::Error("the room is not an object");
    m.startGame(d);
  });
  on("newsCome", G::Error, [](ConnectionMenu&, MenuController& m, const json::Value& d) {
    const std::string& n1 = d.field("news1").text();
    const std::string& n2 = d.field("news2").text();
    const std::string& n3 = d.field("news3").text();
    const std::string& n4 = d.field("news4").text();
    const std::string& mainRole = d.field("mainRole").text();
    const json::Value& candidates = listOf(d, "arCandidatesToVote");
    const json::Value& oldChat = listOf(d, "oldChat");
    INews& news = need(m._news, "news panel");
    news.newsCome(n1, n2, n3, n4, mainRole, candidates);
    news.addOldChat(oldChat);
  });
  on("resultTop", G::Error, [](ConnectionMenu& c, MenuController& m, const json::Value& d) {
    ITop& top = need(m._top, "top panel");
    showOrToast(
        c, [&] { top.resultTop(listOf(d, "arTopPlayers")); }, [&] { top.resultTopFailed(); });
  });
  on("buyRoleResult", G::Error, [](ConnectionMenu& c, MenuController& m, const json::Value& d) {
    IPanelTeam* mafia = m._panelMafia.get();
    IPanelTeam& editor =
        mafia && mafia->gameObject().activeInHierarchy() ? *mafia : need(m._panelMirnie, "peaceful team editor");
    int money = 0;
    std::string rolesBuy, refusal;
    const bool success = readObjAnswer(
        c, d, refusal,
        [&](const json::Value& obj) {
          money = obj.field("money").toInt();
          rolesBuy = obj.field("rolesBuy").text();
        },
        [&] { editor.roleBuyed(false); });
    if (success) {
      MyParametrs::money = money;
      MyParametrs::rolesBuy = rolesBuy;
    } else {
      need(c._errrorMessage, "error toast").show(refusal);
    }
    editor.roleBuyed(success);
  });
  on("addSearcherResult", G::Error, [](ConnectionMenu& c, MenuController& m, const json::Value& d) {
    if (d.field("result").roundEven() != 1) return;
    need(c._errrorMessage, "error toast").show(d.field("err").text());
    m.OnButtonStopClick();
  });
  on("playersInFindCome", G::Error, [](ConnectionMenu&, MenuController& m, const json::Value& d) {
    if (!chooserShown(m)) return;
    m._panelChooseGameStyle->playersInFindCome(listOf(d, "playersInFindCome"));
  });
  on("declineInvite", G::Error, [](ConnectionMenu&, MenuController& m, const json::Value&) {
    if (!menuShown(m) || !chooserShown(m)) return;
    m._panelChooseGameStyle->declineInvite();
  });
  on("recieveInvite", G::Error, [](ConnectionMenu&, MenuController& m, const json::Value& d) {
    if (!chooserShown(m)) return;
    m._panelChooseGameStyle->recieveInvite(d.field("name").text());
  });
  on("adminInfoCome", G::Error, [](ConnectionMenu&, MenuController& m, const json::Value& d) {
    if (!menuShown(m)) return;
    const double data1 = d.field("data1").number();
    const double data2 = d.field("data2").number();
    m.adminInfoCome(numberText(data1), numberText(data2));
  });
  on("resultPurchasePA", G::Error, [](ConnectionMenu& c, MenuController& m, const json::Value& d) {
    IShop& shop = need(m._panelSHOP, "shop");
    bool success = false;
    std::string text;
    showOrToast(
        c,
        [&] {
          success = purchaseSucceeded(d);
          text = d.field("text").text();
        },
        [&] { shop.isDisableCanvas(false); }, "PurchaseUnreadable");
    if (!success) {
      shop.isDisableCanvas(false);
      need(c._errrorMessage, "error toast").show(text);
      return;
    }
    MyParametrs::isGameMaster = text;
    shop.purchaseCome();
    m.PAbuy(d.has("isBuyByMoney"));
  });
  on("buyDekorResult", G::Error, [](ConnectionMenu& c, MenuController& m, const json::Value& d) {
    int money = 0, diamond = 0;
    std::string dekorBuy, refusal;
    const bool success = readObjAnswer(
        c, d, refusal,
        [&](const json::Value& obj) {
          money = obj.field("money").toInt();
          diamond = obj.field("diamond").toInt();
          dekorBuy = obj.field("dekorBuy").text();
        },
        [] {});
    ErrorMessage& toast = need(c._errrorMessage, "error toast");
    if (!success) {
      toast.show(refusal);
      return;
    }
    // The price is paid whatever the wardrobe makes of the bought list.
    MyParametrs::money = money;
    MyParametrs::diamond = diamond;
    if (!need(m._wardrobe, "wardrobe").onBuyDekorResult(dekorBuy)) toast.show(Texts::get("Menu_Code", "DekorUnknown"));
  });
  on("chatMessageCome", G::Err, [](ConnectionMenu&, MenuController& m, const json::Value& d) {
    const std::string& name = d.field("name").text();
    const std::string& message = d.field("message").text();
    const std::string& colour = d.field("colorNick").text();
    need(m._news, "news panel").newMessage(name, message, colour);
  });
  on("newVoteForRole", G::Err, [](ConnectionMenu&, MenuController& m, const json::Value& d) {
    const std::string& name = d.field("name").text();
    const std::string& role = d.field("role").text();
    const json::Value& candidates = listOf(d, "arCandidates");
    const std::string roleName = IRole::createRole(role)->name();
    INews& news = need(m._news, "news panel");
    news.newMessage(name, name + txt::playerVoteForRole() + roleName, "Admin");
    news.updateCndidates(candidates);
  });
  onAnyScene("newMainRole", G::Err, [](MenuController* m, const json::Value& d) {
    const std::string& mainRole = d.field("mainRole").text();
    const json::Value& candidates = listOf(d, "arCandidates");
    MyParametrs::iMayChooseMyVote = false;
    MyParametrs::iVoteForMainRole = "";
    if (!m) {
      MyParametrs::mainRole = mainRole;
      return;
    }
    INews& news = need(m->_news, "news panel");
    news.newMainRole(mainRole);
    news.updateCndidates(candidates);
  });
  on("inviteFriendship", G::Plain, [](ConnectionMenu&, MenuController& m, const json::Value& d) {
    if (!menuLive(m)) return;
    const std::string& nick = d.field("nick").text();
    need(m._friendsPanel, "friends panel").inviteFriendship(nick);
  });
  onAnyScene("newFriend", G::Plain, [live](MenuController* m, const json::Value& d) {
    if (!d.isObject()) throw json::Error("the friend record is not an object");
    // A record no row can be made of is not stored: it would break every later rebuild of the list.
    FriendInList::checkRecord(d);
    if (!MyParametrs::friends.isArray()) MyParametrs::friends = json::Value::array();
    MyParametrs::friends.append(d);
    if (!live(m)) return;
    need(m->_friendsPanel, "friends panel").addNewFriend(d);
  });
  onAnyScene("deleteFriend", G::Plain, [live](MenuController* m, const json::Value& d) {
    const std::string& nick = d.field("nick").text();
    if (live(m)) {
      need(m->_friendsPanel, "friends panel").deleteNewFriend(d);
      return;
    }
    FriendInList::removeRecord(nick);
  });
  onAnyScene("friendOnlineOffline", G::Plain, [live](MenuController* m, const json::Value& d) {
    const std::string nick = d.field("nick").text();
    if (!d.has("isOnline")) throw json::Error("the payload has no field \"isOnline\"");
    // Anything but true reads false, as every truth value on the wire.
    const bool isOnline = d.field("isOnline").boolean();
    static FriendPlaces places;
    for (std::size_t i : places.of(nick)) MyParametrs::friends.at(i).set("isOnline", isOnline);
    if (!live(m)) return;
    need(m->_friendsPanel, "friends panel").friendOnlineOffline(nick, isOnline);
  });
  on("FriendWantToPlay", G::Plain, [](ConnectionMenu&, MenuController& m, const json::Value& d) {
    if (!menuLive(m)) return;
    need(m._friendsPanel, "friends panel").FriendWantToPlay(d.field("nick").text());
  });
  on("PlayWithFriendResult", G::Plain, [](ConnectionMenu&, MenuController& m, const json::Value& d) {
    if (!menuLive(m)) return;
    m.ShowErrorMessage(d.field("err").text());
  });
  on("getTournamentInfoResult", G::Error, [](ConnectionMenu& c, MenuController& m, const json::Value& d) {
    ITournament& panel = need(m._tournament, "tournament panel");
    showOrToast(
        c,
        [&] {
          const json::Value& tournament = d.field("tournament");
          if (!tournament.isObject()) throw json::Error("tournament is not an object");
          panel.tournamentInfoCome(tournament);
        },
        [&] { panel.tournamentInfoFailed(); });
  });
  on("tournamentTime", G::Error, [](ConnectionMenu&, MenuController& m, const json::Value& d) {
    const json::Value& games = listOf(d, "tournamentGameShouldPlay");
    const int timeleft = d.field("timeleft").toInt();
    MyParametrs::tournamentGameShouldPlay = games;
    MyParametrs::tournamentTime = timeleft;
    need(m._tournament, "tournament panel").tournamentTime(timeleft);
  });
  on("openBoxTournamentResult", G::Error, [](ConnectionMenu& c, MenuController& m, const json::Value& d) {
    ITournament& panel = need(m._tournament, "tournament panel");
    showOrToast(
        c, [&] { panel.rewardComeFromBox(d.field("result").toInt(), d); }, [&] { panel.rewardFromBoxFailed(); });
  });
}
