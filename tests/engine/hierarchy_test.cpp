/*
 * Checks how game objects are arranged in a tree: sibling order, reparenting, lookup by path, tag
 * and type, and the transforms that children inherit from their parents. Each test builds a small
 * scene through a TestEngine and then reads it back through the public calls. Expected child lists
 * are compared by name, expected lookups by address. Tests that need the ready-made "List" with
 * children a to d share a fixture, while the others create their own engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_engine.h"

using engine::Component;
using engine::GameObject;
using engine::TestEngine;
using engine::Vec3;
using ::testing::ElementsAre;

namespace {

// Two empty types that differ only in their type, so a lookup by type can be seen to tell them
// apart.
struct Marker : Component {};
struct OtherMarker : Component {};

std::vector<std::string> names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> out;
  for (auto* o : objects) out.push_back(o->name());
  return out;
}

// Compares within a tolerance because rotations leave small rounding errors that an exact
// comparison would reject.
void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class Hierarchy : public ::testing::Test {
 protected:
  Hierarchy() : list(t.create("List")) {
    for (const char* n : {"a", "b", "c", "d"}) list.addChild(n);
  }
  // Must stay declared before list: members are initialised in declaration order, and list refers
  // to an object that t creates.
  TestEngine t;
  GameObject& list;
};

TEST(SiblingIndex, Moves) {
  struct Case {
    const char* child;
    int move;  // -1 first, -2 last, otherwise the index
    std::vector<std::string> order;
  };
  // The index is the position in the finished list, as if the child were taken out first: "a" to 2
  // leaves b, c, d and goes in after c, giving b, c, a, d. An index past the end, such as 99, puts
  // the child last.
  for (const Case& c : std::vector<Case>{{"c", -1, {"c", "a", "b", "d"}},
                                         {"a", -2, {"b", "c", "d", "a"}},
                                         {"a", 2, {"b", "c", "a", "d"}},
                                         {"d", 1, {"a", "d", "b", "c"}},
                                         {"b", 99, {"a", "c", "d", "b"}}}) {
    // A new engine for each case, so every move starts from a, b, c, d.
    TestEngine fresh;
    GameObject& l = fresh.create("List");
    for (const char* n : {"a", "b", "c", "d"}) l.addChild(n);
    GameObject& moved = *l.findChild(c.child);
    if (c.move == -1) moved.setAsFirstSibling();
    else if (c.move == -2) moved.setAsLastSibling();
    else moved.setSiblingIndex(c.move);
    EXPECT_EQ(names(l.children()), c.order) << c.child << " to " << c.move;
    EXPECT_EQ(&l.child(moved.siblingIndex()), &moved);
  }
}

TEST_F(Hierarchy, ReparentingMovesBetweenChildLists) {
  GameObject& other = t.create("Other");
  list.findChild("b")->setParent(&other);
  EXPECT_THAT(names(list.children()), ElementsAre("a", "c", "d"));
  EXPECT_EQ(t.find("Other/b").parent(), &other);
  // A null parent turns the object into a root, placed after the existing roots.
  t.find("Other/b").setParent(nullptr);
  EXPECT_THAT(names(t->rootObjects()), ElementsAre("List", "Other", "b"));
  // Moving an object under its own child would make a cycle, so it is refused with an exception.
  EXPECT_THROW(list.setParent(list.findChild("a")), std::invalid_argument);
  EXPECT_THROW(list.child(9), std::out_of_range);
}

TEST_F(Hierarchy, FindsByPathTagNameAndType) {
  GameObject& button = list.findChild("b")->addChild("Button");
  button.setTag("SPRITES");
  button.addComponent<Marker>();
  list.findChild("d")->addComponent<Marker>();
  list.findChild("c")->addComponent<OtherMarker>();

  EXPECT_EQ(t->find("List/b/Button"), &button);
  EXPECT_EQ(list.findChild("b/Button"), &button);
  EXPECT_EQ(t->find("List/x"), nullptr);
  EXPECT_EQ(t->findWithTag("SPRITES"), &button);
  EXPECT_EQ(t->findObjectsOfType<Marker>().size(), 2u);
  EXPECT_EQ(list.getComponentInChildren<OtherMarker>(), list.findChild("c")->getComponent<OtherMarker>());
  // The upward search starts at the object itself, so the button's own Marker is the one found.
  EXPECT_EQ(button.getComponentInParent<Marker>(), button.getComponent<Marker>());

  // Only b is switched off; Button goes inactive through its ancestor, which is enough to hide it
  // from the default searches.
  list.findChild("b")->setActive(false);
  EXPECT_EQ(t->find("List/b/Button"), nullptr) << "inactive objects are found only when asked";
  EXPECT_EQ(t->find("List/b/Button", true), &button);
  EXPECT_EQ(t->findWithTag("SPRITES"), nullptr);
  EXPECT_EQ(t->findObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(t->findObjectsOfType<Marker>(true).size(), 2u);
  EXPECT_EQ(t->findObjectOfType<Marker>(), list.findChild("d")->getComponent<Marker>());
  EXPECT_EQ(button.path(), "List/b/Button");
}

TEST(Transform, WorldPositionFollowsParents) {
  TestEngine t;
  GameObject& parent = t.create("Parent");
  parent.transform().setLocalPosition({10, 0});
  parent.transform().setLocalEulerAngles({0, 0, 90});
  parent.transform().setLocalScale({2, 2, 1});
  GameObject& child = t.create("Child", &parent);
  child.transform().setLocalPosition({1, 0});
  // Scale, then rotation, then translation: local (1, 0) doubles to (2, 0), turns 90 degrees to
  // (0, 2) and shifts by (10, 0) to (10, 2).
  expectNear(child.transform().position(), {10, 2, 0});
  expectNear(child.transform().inverseTransformPoint({10, 2, 0}), {0, 0, 0});

  child.transform().setPosition({0, 0});
  expectNear(child.transform().position(), {0, 0, 0});
  // The same steps undone: (0, 0) minus (10, 0) is (-10, 0), turned back 90 degrees it is (0, 10),
  // and halved it is (0, 5).
  expectNear(child.transform().localPosition(), {0, 5, 0});
}

TEST(Transform, ReparentKeepsWorldPositionUnlessAsked) {
  TestEngine t;
  GameObject& parent = t.create("Parent");
  parent.transform().setLocalPosition({5, 5});
  parent.transform().setLocalEulerAngles({0, 0, 30});
  GameObject& kept = t.create("Kept");
  kept.transform().setLocalPosition({1, 2});
  // By default the local values are recomputed to cancel the parent's offset and its 30 degree
  // turn, so the object stays put in the world.
  kept.setParent(&parent);
  expectNear(kept.transform().position(), {1, 2, 0});
  expectNear(kept.transform().eulerAngles(), {0, 0, 0});

  GameObject& local = t.create("Local");
  local.transform().setLocalPosition({1, 2});
  local.setParent(&parent, false);
  expectNear(local.transform().localPosition(), {1, 2, 0});
}

}  // namespace
