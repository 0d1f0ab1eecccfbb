// The event index of the wire: every name the client sends or handles, with its direction. After
// the last scenario of the run, each one must have been seen at least once: a sent name in an
// "expect" step whose payload check passed at the server, a handled name sent by the server in a
// scenario that ended without a guard line or an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "e2e/peer_client.h"

namespace {

// Direction as seen from the client; it selects which of the two sets a row is looked up in.
enum class Way { Sent, Handled };

// The names are views of string literals, so the table can be built at compile time. They are
// compared exactly, case included: "DeleteFriend" and "deleteFriend" are different events.
struct WireEvent {
  std::string_view name;
  Way way;
};

// A name used in both directions has two rows, as "declineInvite" does, and each must be seen
// separately. Adding a row means raising the array size and the matching count in the
// static_assert. Too many rows do not compile, while too few leave empty rows at the end, which
// count as Sent.
constexpr std::array<WireEvent, 84> eventIndex = {{
    // Link and sign-in.
    {"connect", Way::Handled},
    {"disconnect", Way::Handled},
    {"login", Way::Sent},
    {"resultLogin", Way::Handled},
    {"insertPlayerInfo", Way::Sent},
    {"resultInsertNick", Way::Handled},
    {"newMessageToFriend", Way::Handled},
    // Menu.
    {"joinChatChannel", Way::Sent},
    {"leaveChatChannel", Way::Sent},
    {"addSearcher", Way::Sent},
    {"addSearcherResult", Way::Handled},
    {"removeSearcher", Way::Sent},
    {"gameStart", Way::Handled},
    {"adminInfoCome", Way::Handled},
    {"enterfindPlayerToDuel", Way::Sent},
    {"exitfindPlayerToDuel", Way::Sent},
    {"playersInFindCome", Way::Handled},
    {"sendInviteToPlayer", Way::Sent},
    {"recieveInvite", Way::Handled},
    {"acceptInvite", Way::Sent},
    {"declineInvite", Way::Sent},
    {"declineInvite", Way::Handled},
    {"buyRole", Way::Sent},
    {"buyRoleResult", Way::Handled},
    {"buyPAbyMoney", Way::Sent},
    {"resultPurchasePA", Way::Handled},
    {"deleteAccount", Way::Sent},
    {"reviewMade", Way::Sent},
    {"AddFriend", Way::Sent},
    {"inviteFriendship", Way::Handled},
    {"AcceptFriendship", Way::Sent},
    {"newFriend", Way::Handled},
    {"DeleteFriend", Way::Sent},
    {"deleteFriend", Way::Handled},
    {"friendOnlineOffline", Way::Handled},
    {"ReadMessage", Way::Sent},
    {"newMessageToFriend", Way::Sent},
    {"sendMessageChat", Way::Sent},
    {"PlayWithFriend", Way::Sent},
    {"FriendWantToPlay", Way::Handled},
    {"FriendSolutionTOPlay", Way::Sent},
    {"PlayWithFriendResult", Way::Handled},
    {"getNews", Way::Sent},
    {"newsCome", Way::Handled},
    {"SendMessageNews", Way::Sent},
    {"chatMessageCome", Way::Handled},
    {"voteForRole", Way::Sent},
    {"newVoteForRole", Way::Handled},
    {"newMainRole", Way::Handled},
    {"ResetOrStayStat", Way::Sent},
    {"getTop", Way::Sent},
    {"resultTop", Way::Handled},
    {"getTournamentInfo", Way::Sent},
    {"getTournamentInfoResult", Way::Handled},
    {"tournamentTime", Way::Handled},
    {"openBoxTournament", Way::Sent},
    {"openBoxTournamentResult", Way::Handled},
    {"buyDekor", Way::Sent},
    {"buyDekorResult", Way::Handled},
    // Match.
    {"gameLoaded", Way::Sent},
    {"nowPickPlayer", Way::Handled},
    {"nowBanPlayer", Way::Handled},
    {"pickTimerTic", Way::Handled},
    {"playerPick", Way::Sent},
    {"playerBan", Way::Sent},
    {"pickFinish", Way::Handled},
    {"nightStart", Way::Handled},
    {"nightTimerTic", Way::Handled},
    {"nightAction", Way::Sent},
    {"endTurnNight", Way::Sent},
    {"finishNight", Way::Handled},
    {"dayStart", Way::Handled},
    {"dayTimerTic", Way::Handled},
    {"dayAction", Way::Sent},
    {"execute", Way::Sent},
    {"endTurnDay", Way::Sent},
    {"finishDay", Way::Handled},
    {"sendSmile", Way::Sent},
    {"smileCome", Way::Handled},
    {"playerDisconnect", Way::Handled},
    {"gameFinish", Way::Handled},
    {"leaveRoom", Way::Sent},
    {"messageAfterEnd", Way::Sent},
    {"messageCome", Way::Handled},
}};

// Has to stay constexpr, since the static_assert below evaluates it during compilation.
constexpr std::size_t countOf(Way way) {
  return static_cast<std::size_t>(
      std::count_if(eventIndex.begin(), eventIndex.end(), [way](const WireEvent& e) { return e.way == way; }));
}
// Catches a dropped row or a wrong direction. If one handled row is deleted and the size stays 84,
// the empty row left over counts as Sent, giving 43 and 41. Two opposite mistakes would cancel
// out, so the names themselves still need care.
static_assert(countOf(Way::Sent) == 42 && countOf(Way::Handled) == 42, "the index holds 42 sent and 42 handled names");

// The names of the index that the run never saw, one line each.
std::string missingNames() {
  std::ostringstream out;
  for (const WireEvent& e : eventIndex) {
    // Looking only in the set of the row's own direction means that a "declineInvite" from the
    // server does not cover the one the client sends.
    const std::set<std::string>& seen = e.way == Way::Sent ? e2e::sent() : e2e::handled();
    // The set is keyed by std::string with the default ordering, which cannot search by
    // string_view, hence the temporary string.
    if (!seen.contains(std::string(e.name)))
      out << "\n  " << (e.way == Way::Sent ? "sent    " : "handled ") << '"' << e.name << '"';
  }
  return out.str();
}

// Checks the table once every scenario of the executable has run.
class WireTableCheck : public ::testing::Environment {
 public:
  // GoogleTest calls this once the tests have finished, when both sets hold what the whole process
  // gathered. A failure added here belongs to no single test but still fails the run.
  void TearDown() override {
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    const std::string filter = GTEST_FLAG_GET(filter);
    // A narrowed run leaves out scenarios, and their names would be reported as missing. The
    // filter text is compared, not its effect: any pattern other than "*" turns the check off,
    // even one that happens to match every test.
    if (filter != "*" && !filter.empty()) {
      std::printf("[ wire table ] not checked: the run is narrowed by --gtest_filter=%s\n", filter.c_str());
      return;
    }
    // A skipped scenario files no names, so checking the table now would blame the wire for a test
    // that did not run.
    if (run.skipped_test_count() > 0) {
      std::printf("[ wire table ] not checked: %d scenario(s) were skipped\n", run.skipped_test_count());
      return;
    }
    // The missing names are gathered into one failure, so a single run shows the whole gap.
    const std::string missing = missingNames();
    if (!missing.empty())
      ADD_FAILURE() << "names of the event index never seen on the wire over the whole run:" << missing;
    else std::printf("[ wire table ] all %zu names of the event index were seen on the wire\n", eventIndex.size());
  }
};

// Registration happens while globals are initialised, which puts it before RUN_ALL_TESTS, as
// GoogleTest requires. GoogleTest takes ownership of the environment and deletes it, so nothing
// here may do so. The pointer exists only to make the call run, hence maybe_unused.
[[maybe_unused]] ::testing::Environment* const wireTableCheck = ::testing::AddGlobalTestEnvironment(new WireTableCheck);

}  // namespace
