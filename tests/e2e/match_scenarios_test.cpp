// Whole matches against the peer server, each from the sign-in through the menu's search into the
// match and back to the menu, played by taps. The server's scenario checks the wire form of every
// event the client sends and sends the match as a game server would.
#include <gtest/gtest.h>

#include "e2e/peer_client.h"

namespace {

using e2e::PeerClientTest;

TEST_F(PeerClientTest, MafiaWin) {
  startWith("mafia_win");
  signIn("Tester");
  EXPECT_EQ(game.textOf("Canvas/Menu/MenuUI/TopBar/Nick"), "Tester");
  EXPECT_EQ(waitServerStep(5), "");
  expectServerStepsPassed();
  expectNoGuardLines();
}

}  // namespace
