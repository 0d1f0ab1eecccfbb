/*
 * Loads scenes through a test engine and checks which root objects remain, which scene is active
 * and what is logged. The fixture registers two scenes whose builders create named objects, and a
 * callback records the name of each loaded scene. The Menu builder makes a new "Main" on every
 * load, so a reload puts a second copy beside the one that survived.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_engine.h"

using engine::Component;
using engine::GameObject;
using engine::Handle;
using engine::TestEngine;
using ::testing::ElementsAre;

namespace {

// Lives across scene loads; a second copy brought by a reload destroys itself.
struct StartupObject : Component {
  // The count includes this component: the first copy sees 1 and makes itself persistent, a
  // reloaded one sees 2 and removes itself.
  void awake() override {
    if (engine().findObjectsOfType<StartupObject>().size() > 1) engine().destroy(gameObject());
    else engine().dontDestroyOnLoad(gameObject());
  }
};

struct SceneSwitcher : Component {
  std::string target;
  // The request comes from an object that belongs to the scene being replaced, so the switch has
  // to wait until the updates are over.
  void update() override { engine().loadScene(target); }
};

class Scenes : public ::testing::Test {
 protected:
  Scenes() {
    t->registerScene("Menu", [](engine::Engine& e) {
      e.createObject("Main").addComponent<StartupObject>();
      e.createObject("MenuRoot");
    });
    t->registerScene("Game", [](engine::Engine& e) { e.createObject("GameRoot"); });
    t->onSceneLoaded([this](const std::string& name) { loaded.push_back(name); });
  }
  std::vector<std::string> rootNames() {
    std::vector<std::string> out;
    for (auto* o : t->rootObjects()) out.push_back(o->name());
    return out;
  }
  TestEngine t;
  std::vector<std::string> loaded;
};

TEST_F(Scenes, SurvivorStaysAndReloadedCopyDestroysItself) {
  t.loadScene("Menu");
  Handle<GameObject> original = t.find("Main");
  t.loadScene("Game");
  EXPECT_THAT(rootNames(), ElementsAre("Main", "GameRoot"));
  t.loadScene("Menu");
  // The copy leaves through destroy(), so a frame is run before the roots are listed.
  t.frames(1);
  EXPECT_THAT(rootNames(), ElementsAre("Main", "MenuRoot"));
  EXPECT_FALSE(original.missing());
  EXPECT_EQ(t->findObjectsOfType<StartupObject>().size(), 1u);
  EXPECT_EQ(t->findObjectOfType<StartupObject>()->name(), "Main");
  // Same address as at the first load, so it was the newcomer that went and not the original.
  EXPECT_EQ(&t.find("Main"), original.get());
  EXPECT_THAT(loaded, ElementsAre("Menu", "Game", "Menu"));
  EXPECT_EQ(t->activeSceneName(), "Menu");
}

TEST_F(Scenes, LoadRequestedInAFrameSwitchesAtItsEnd) {
  t.loadScene("Menu");
  auto& switcher = t.find("MenuRoot").addComponent<SceneSwitcher>();
  switcher.target = "Game";
  Handle<GameObject> menuRoot = t.find("MenuRoot");
  t.frames(1);
  EXPECT_TRUE(menuRoot.missing());
  EXPECT_EQ(t->activeSceneName(), "Game");
  EXPECT_THAT(rootNames(), ElementsAre("Main", "GameRoot"));
}

TEST_F(Scenes, UnknownSceneThrowsAndFailingBuilderIsLogged) {
  EXPECT_THROW(t.loadScene("Nowhere"), std::out_of_range);
  t->registerScene("Broken", [](engine::Engine& e) {
    e.createObject("Half");
    throw std::runtime_error("bad scene");
  });
  // A throwing builder does not undo the load: the scene becomes active, the object made before
  // the throw stays, and the exception ends up in the log instead of reaching the caller. An
  // unregistered name, by contrast, throws to the caller.
  t.loadScene("Broken");
  EXPECT_EQ(t->activeSceneName(), "Broken");
  EXPECT_NE(t.tryFind("Half"), nullptr);
  EXPECT_THAT(t.errors(), ElementsAre("Exception in the builder of scene \"Broken\": bad scene"));
}

}  // namespace
