#include "engine/prefab.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "recorder.h"
#include "support/test_engine.h"

using engine::GameObject;
using engine::Prefab;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Journal = std::vector<std::string>;

namespace {

// Looks up, in awake, a child and a sibling component that its builder adds after it.
class Seeker : public engine::Component {
 public:
  Journal* journal = nullptr;
  GameObject* foundChild = nullptr;
  Recorder* foundSibling = nullptr;

 protected:
  void awake() override {
    foundChild = gameObject().findChild("Body/Head");
    foundSibling = getComponent<Recorder>();
    journal->push_back(std::string("seeker.awake ") + (foundChild ? "child" : "-") +
                       (foundSibling ? " sibling" : " -"));
  }
};

class PrefabTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the engine, whose teardown still writes to it
  engine::TestEngine t;

  // A figure whose root has a Seeker, then children, then a Recorder: nothing of it is wired when the
  // Seeker is added.
  Prefab<Seeker> figure{"Figure", [this](GameObject& root) -> Seeker& {
                          auto& seeker = root.addComponent<Seeker>();
                          seeker.journal = &journal;
                          GameObject& body = root.addChild("Body");
                          body.addComponent<Recorder>(journal, "body");
                          body.addChild("Head");
                          root.addComponent<Recorder>(journal, "root");
                          journal.push_back("built");
                          return seeker;
                        }};
};

TEST_F(PrefabTest, NothingWakesBeforeTheCopyIsBuiltAndWired) {
  GameObject& parent = t.create("Table");
  Seeker& seeker = figure.instantiate(&parent);
  EXPECT_EQ(seeker.gameObject().name(), "Figure");
  EXPECT_EQ(seeker.gameObject().parent(), &parent);
  EXPECT_EQ(seeker.foundChild, seeker.gameObject().findChild("Body/Head"));
  EXPECT_NE(seeker.foundSibling, nullptr);
  t.frames(1);
  // Awake then onEnable of each component in the order added; start at the next frame.
  EXPECT_THAT(journal, ElementsAre("built", "seeker.awake child sibling", "body.awake", "body.onEnable", "root.awake",
                                   "root.onEnable", "body.start", "body.update", "root.start", "root.update"));
}

TEST_F(PrefabTest, ACopyAsARootObjectAndTheRootItself) {
  Prefab<GameObject> plain{"Crate", [](GameObject& root) -> GameObject& {
                             root.addChild("Lid");
                             return root;
                           }};
  GameObject& a = plain.instantiate(nullptr);
  GameObject& b = plain.instantiate(nullptr);
  EXPECT_NE(&a, &b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(t->rootObjects().size(), 2u);
  EXPECT_NE(a.findChild("Lid"), nullptr);
}

// A template made inside another template's builder wakes with the outer copy, once all of it is
// built; inside a scene builder, once the scene is.
TEST_F(PrefabTest, NestedCopiesWakeWhenTheOutermostBuildEnds) {
  Prefab<GameObject> room{"Room", [this](GameObject& root) -> GameObject& {
                            figure.instantiate(&root);
                            journal.push_back("room built");
                            root.addComponent<Recorder>(journal, "room");
                            return root;
                          }};
  GameObject& copy = room.instantiate(nullptr);
  EXPECT_THAT(journal, ElementsAre("built", "room built", "seeker.awake child sibling", "body.awake", "body.onEnable",
                                   "root.awake", "root.onEnable", "room.awake", "room.onEnable"));
  EXPECT_NE(copy.findChild("Figure/Body/Head"), nullptr);
  t->registerScene("Game", [&](engine::Engine&) {
    journal.clear();  // the previous scene's objects are gone
    figure.instantiate(nullptr);
    journal.push_back("scene built");
  });
  t.loadScene("Game");
  EXPECT_THAT(journal, ElementsAre("built", "scene built", "seeker.awake child sibling", "body.awake", "body.onEnable",
                                   "root.awake", "root.onEnable"));
}

TEST_F(PrefabTest, UnderAnInactiveParentNothingWakesUntilItIsShown) {
  GameObject& hidden = t.create("Hidden");
  hidden.setActive(false);
  Seeker& seeker = figure.instantiate(&hidden);
  t.frames(1);
  EXPECT_THAT(journal, ElementsAre("built"));
  EXPECT_FALSE(seeker.gameObject().activeInHierarchy());
  hidden.setActive(true);  // wakes object by object, from the top
  EXPECT_THAT(journal, ElementsAre("built", "seeker.awake child sibling", "root.awake", "root.onEnable", "body.awake",
                                   "body.onEnable"));
}

TEST_F(PrefabTest, AFailingBuilderLeavesNothingAndThrows) {
  Prefab<GameObject> broken{"Broken", [this](GameObject& root) -> GameObject& {
                              root.addComponent<Recorder>(journal, "broken");
                              throw std::runtime_error("no picture");
                            }};
  EXPECT_THROW(broken.instantiate(nullptr), std::runtime_error);
  EXPECT_THAT(t->rootObjects(), IsEmpty());
  EXPECT_THAT(journal, IsEmpty());
}

}  // namespace
