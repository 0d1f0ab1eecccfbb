/*
 * Checks who hears a signal and when: call order, targets that vanish, changes made while it
 * fires, exceptions and the lifetime of connections. Listeners mostly append to one journal in the
 * fixture, so a single expected list shows which calls ran, in what order and with what value. A
 * listener may be a bare callable, a component's method or a callable tied to a game object, and
 * the last two drop out with their target. The test engine supplies those objects and the frames
 * that deferred destruction needs.
 */
#include "engine/signal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_engine.h"

using engine::Connection;
using engine::GameObject;
using engine::ScopedConnection;
using engine::Signal;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Writes its name and the value it got into a shared journal.
class Listener : public engine::Component {
 public:
  // Set by the fixture's listener() before the component is connected; hear() relies on it.
  std::vector<std::string>* journal = nullptr;
  void hear(int value) { journal->push_back(name() + std::to_string(value)); }
};

class SignalTest : public ::testing::Test {
 protected:
  // The object's name becomes the prefix of the journal entries: listener "a" hearing 1 writes
  // "a1".
  Listener& listener(std::string name) {
    auto& l = t.create(std::move(name)).addComponent<Listener>();
    l.journal = &heard;
    return l;
  }
  // Members are destroyed in reverse order, so the signal goes before the engine that owns its
  // targets.
  engine::TestEngine t;
  Signal<int> signal;
  std::vector<std::string> heard;
};

TEST_F(SignalTest, ListenersRunInConnectionOrderWhateverTheirKind) {
  Listener& a = listener("a");
  signal.connect([this](int v) { heard.push_back("free" + std::to_string(v)); });
  signal.connect(a, &Listener::hear);
  signal.connect(a.gameObject(), [this](int v) { heard.push_back("owned" + std::to_string(v)); });
  signal.invoke(1);
  // The call operator does the same as invoke().
  signal(2);
  EXPECT_THAT(heard, ElementsAre("free1", "a1", "owned1", "free2", "a2", "owned2"));
  EXPECT_EQ(signal.listenerCount(), 3u);
}

// A target destroyed at once or at the end of the frame is never called again and its connection
// drops out by itself; the others stay.
TEST_F(SignalTest, ADestroyedTargetIsNotCalledAndItsConnectionDrops) {
  for (const bool immediate : {true, false}) {
    SCOPED_TRACE(immediate ? "destroyImmediate" : "destroy");
    heard.clear();
    // The kept listener of the first round is still alive and connected, and would otherwise be
    // heard and counted in the second.
    signal.disconnectAll();
    Listener& gone = listener("gone");
    Listener& kept = listener("kept");
    GameObject& owner = t.create("owner");
    const Connection method = signal.connect(gone, &Listener::hear);
    const Connection lambda = signal.connect(owner, [this](int) { heard.push_back("owner"); });
    signal.connect(kept, &Listener::hear);
    if (immediate) {
      // This branch destroys only the component for the method connection but the whole object for
      // the lambda, so both kinds of target are covered.
      t->destroyImmediate(gone);
      t->destroyImmediate(owner);
    } else {
      t->destroy(gone.gameObject());
      t->destroy(owner);
      t.frames(1);
    }
    EXPECT_FALSE(method.connected());
    EXPECT_FALSE(lambda.connected());
    // Counted before the next invoke, so dead connections do not linger until the signal fires.
    EXPECT_EQ(signal.listenerCount(), 1u);
    signal.invoke(7);
    EXPECT_THAT(heard, ElementsAre("kept7"));
  }
}

TEST_F(SignalTest, ConnectingToADestroyedObjectGivesAnInertConnection) {
  Listener& gone = listener("gone");
  t->destroyImmediate(gone.gameObject());
  EXPECT_FALSE(signal.connect(gone, &Listener::hear).connected());
  EXPECT_EQ(signal.listenerCount(), 0u);
  signal.invoke(1);
  EXPECT_THAT(heard, IsEmpty());
}

// Changes made while the signal fires: a listener connected then first runs at the next invoke; one
// disconnected, or whose owner an earlier listener destroyed, does not run in this one.
TEST_F(SignalTest, ChangesDuringAnInvoke) {
  Listener& victim = listener("victim");
  // Declared ahead of the first listener, which captures it by reference, and filled in
  // afterwards, so that listener can disconnect one that comes after it in the order.
  Connection later;
  signal.connect([&](int v) {
    heard.push_back("first" + std::to_string(v));
    if (v == 1) {
      later.disconnect();
      t->destroyImmediate(victim.gameObject());
      signal.connect([this](int w) { heard.push_back("added" + std::to_string(w)); });
    }
  });
  later = signal.connect([this](int v) { heard.push_back("later" + std::to_string(v)); });
  signal.connect(victim, &Listener::hear);
  signal.connect([this](int v) { heard.push_back("last" + std::to_string(v)); });
  // With 1, the first listener removes two of those behind it and adds one, leaving only "last1"
  // to follow. With 2 it changes nothing, and the added listener takes its turn at the end.
  signal.invoke(1);
  signal.invoke(2);
  EXPECT_THAT(heard, ElementsAre("first1", "last1", "first2", "last2", "added2"));
}

TEST_F(SignalTest, AListenerMayDisconnectItselfOrEverything) {
  Connection self;
  self = signal.connect([&](int) {
    heard.push_back("once");
    self.disconnect();
  });
  signal.connect([&](int) {
    heard.push_back("clears");
    signal.disconnectAll();
  });
  signal.connect([&](int) { heard.push_back("never"); });
  // The first invoke runs "once" and "clears", which cuts off the third listener; the second finds
  // nobody left.
  signal.invoke(0);
  signal.invoke(0);
  EXPECT_THAT(heard, ElementsAre("once", "clears"));
  EXPECT_EQ(signal.listenerCount(), 0u);
}

TEST_F(SignalTest, AThrowingListenerIsLoggedAndTheOthersRun) {
  signal.connect([](int) { throw std::runtime_error("boom"); });
  signal.connect([this](int v) { heard.push_back("after" + std::to_string(v)); });
  // The exception is caught around the single listener, so it neither reaches this call nor stops
  // the next one.
  signal.invoke(3);
  EXPECT_THAT(heard, ElementsAre("after3"));
  EXPECT_THAT(t.errors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(SignalTest, ScopedConnectionDisconnectsWhenItGoes) {
  ScopedConnection moved;
  {
    ScopedConnection scoped = signal.connect([this](int) { heard.push_back("scoped"); });
    EXPECT_TRUE(scoped.connected());
    ScopedConnection dropped = signal.connect([this](int) { heard.push_back("dropped"); });
    // The move hands the listener to the outer variable, so the end of this block disconnects only
    // the dropped one.
    moved = std::move(scoped);
  }
  signal.invoke(0);
  EXPECT_TRUE(moved.connected());
  // release() gives up ownership without disconnecting, so replacing the scoped connection below
  // leaves the listener in place, and the second invoke is heard.
  const Connection released = moved.release();
  moved = ScopedConnection();
  EXPECT_TRUE(released.connected());
  signal.invoke(0);
  EXPECT_THAT(heard, ElementsAre("scoped", "scoped"));
}

TEST_F(SignalTest, ConnectionsOutlivingTheirSignalAreInert) {
  Connection plain;
  ScopedConnection scoped;
  {
    Signal<int> shortLived;
    plain = shortLived.connect([](int) {});
    scoped = shortLived.connect([](int) {});
    EXPECT_TRUE(plain.connected());
  }
  EXPECT_FALSE(plain.connected());
  EXPECT_FALSE(scoped.connected());
  // Must do nothing, since the signal it pointed to is gone.
  plain.disconnect();
  // scoped's destructor disconnects through the inert handle too.
}

TEST_F(SignalTest, ASignalDestroyedByItsOwnListenerStopsAtOnce) {
  auto owned = std::make_unique<Signal<int>>();
  owned->connect([&](int) {
    heard.push_back("destroys");
    // Destroys the signal while its own invoke() is still on the stack, so invoke() may not touch
    // the signal or go on to the next listener once this one returns.
    owned.reset();
  });
  owned->connect([this](int) { heard.push_back("after"); });
  owned->invoke(0);
  EXPECT_THAT(heard, ElementsAre("destroys"));
}

TEST_F(SignalTest, CopiesOfAConnectionShareOneListener) {
  const Connection c = signal.connect([](int) {});
  Connection copy = c;
  // Disconnecting through one copy shows in the other, because both refer to the same listener.
  copy.disconnect();
  EXPECT_FALSE(c.connected());
  EXPECT_EQ(signal.listenerCount(), 0u);
  EXPECT_FALSE(Connection().connected());
}

}  // namespace
