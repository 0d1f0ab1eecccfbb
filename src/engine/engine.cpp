// The engine's core, in sections:
// - start and end: the backend, the assets folder, the frame rate, how a failure is logged.
// - hooks and activation: calling a component's hooks, waking what a build step added, enabling
//   components and following an object's active state through its subtree.
// - hierarchy: creating, re-parenting and finding objects by path and tag.
// - destruction: destroy at the end of the frame or at once, and the queue that does it.
// - scenes: registering builders by name and switching at the end of the frame.
// - frame: frame hooks, updating components, one step of the frame loop, and run().

#include "engine/engine.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <stdexcept>

namespace engine {
namespace {

Engine* currentEngine = nullptr;

// Indexed by the numeric value of Engine::Hook, so the names must keep that enum's order:
// Hook::Update is 3 and gives "update".
const char* hookName(int hook) {
  static const char* const names[] = {"awake", "onEnable", "start", "update", "onDisable", "onDestroy"};
  return names[hook];
}

std::filesystem::path defaultAssetsDir(Backend& backend) {
  // A variable that is set but empty counts as unset. A folder named here is taken without
  // checking that it exists.
  if (const char* env = std::getenv("MAFIA_ASSETS_DIR"); env && *env) return env;
  std::error_code ec;
  const std::filesystem::path beside = backend.executablePath() / "assets";
  // With an empty executable path, "beside" would be plain "assets" and be looked up in the
  // working directory, hence the first test. The error_code overload turns a failed lookup into
  // false instead of an exception.
  if (!backend.executablePath().empty() && std::filesystem::is_directory(beside, ec)) return beside;
  return MAFIA_DEFAULT_ASSETS_DIR;
}

}  // namespace

Engine::Engine(std::unique_ptr<Backend> backend, EngineConfig config) : backend_(std::move(backend)) {
  if (!backend_) throw std::invalid_argument("the engine needs a backend");
  random_.seed(config.randomSeed ? *config.randomSeed : std::random_device{}());
  assets_.setRoot(config.assetsDir.empty() ? defaultAssetsDir(*backend_) : config.assetsDir);
  dataPath_ =
      config.dataDir.empty() ? backend_->preferencesPath(config.organisation, config.application) : config.dataDir;
  if (!dataPath_.empty()) {
    // A folder that cannot be made costs a warning, not the start of the engine; dataPath_ keeps
    // the path either way.
    std::error_code ec;
    std::filesystem::create_directories(dataPath_, ec);
    if (ec) Log::warning("The data folder \"" + dataPath_.string() + "\" cannot be created: " + ec.message());
  }
  lastClock_ = backend_->now();
  // Set last, so a constructor that throws leaves the earlier current engine in place.
  currentEngine = this;
}

// Takes things down in a fixed order: tasks, objects from the back of the root list, the
// graveyards, then subsystems from the newest to the oldest. The subsystems are popped one by one
// because clearing the vector would not promise that order.
Engine::~Engine() {
  tearingDown_ = true;
  tasks_.stopAll();
  while (!roots_.empty()) destroyNow(*roots_.back());
  tasks_.stopAll();  // anything an onDestroy started
  // The objects go before the subsystems: what they hold (sounds, pictures) is freed while its
  // output still exists.
  objectGraveyard_.clear();
  componentGraveyard_.clear();
  while (!subsystems_.empty()) subsystems_.pop_back();
  // A newer engine may have taken the pointer over, and the end of this one must not clear it.
  if (currentEngine == this) currentEngine = nullptr;
}

Engine* Engine::current() { return currentEngine; }

// Zero and negative rates fall back to 60, which also keeps the division in run() valid.
void Engine::setTargetFrameRate(int fps) { time_.targetFrameRate = fps > 0 ? fps : 60; }

void Engine::logFailure(std::string_view what, std::exception_ptr error) noexcept {
  std::string text = "unknown exception";
  // Rethrowing is how the type behind an exception_ptr is recovered. Something thrown that is not
  // a std::exception keeps the default text.
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    text = e.what();
  } catch (...) {
  }
  try {
    Log::error("Exception in " + std::string(what) + ": " + text);
  } catch (...) {
  }
}

// ---- hooks and activation -------------------------------------------------------------------

void Engine::callHook(Component& c, Hook hook) {
  // A hook's exception ends here, so the loops that wake, update or destroy many components carry
  // on with the next one.
  try {
    switch (hook) {
      case Hook::Awake: c.awake(); break;
      case Hook::OnEnable: c.onEnable(); break;
      case Hook::Start: c.start(); break;
      case Hook::Update: c.update(); break;
      case Hook::OnDisable: c.onDisable(); break;
      case Hook::OnDestroy: c.onDestroy(); break;
    }
  } catch (...) {
    logFailure(std::string(hookName(static_cast<int>(hook))) + " of \"" + c.gameObject().path() + "\"",
               std::current_exception());
  }
}

void Engine::wake(Component& c) {
  // Cleared even when the checks below return early. A component on an inactive object then waits
  // for refreshActive, which skips those still marked as deferred and would otherwise never wake
  // it.
  c.awakeDeferred_ = false;
  // On an object being destroyed nothing wakes: it would never get its onDisable.
  if (c.destroyed() || c.gameObject_->destroying_ || !c.gameObject_->activeInHierarchy_) return;
  if (!c.awoken_) {
    // Set before the call, so a hook that leads back here does not run awake a second time.
    c.awoken_ = true;
    callHook(c, Hook::Awake);
  }
  // Everything is tested again because awake may have disabled the component, deactivated its
  // object or destroyed it.
  if (!c.destroyed() && c.enabled_ && c.gameObject_->activeInHierarchy_) callHook(c, Hook::OnEnable);
}

void Engine::attachComponent(GameObject& object, std::unique_ptr<Component> component) {
  if (object.destroyed()) throw std::logic_error("a component added to a destroyed object");
  Component& c = *component;
  // The owner, the list entry and the update slot are all in place before wake, since the hooks
  // may use the object or destroy the component at once. The reference c stays good after the
  // move: only the owning pointer changes hands.
  c.gameObject_ = &object;
  object.components_.push_back(std::move(component));
  c.updateSlot_ = updateList_.size();
  updateList_.push_back(&c);
  if (buildDepth_ > 0) {
    c.awakeDeferred_ = true;
    pendingAwake_.emplace_back(&c);
  } else {
    wake(c);
  }
}

void Engine::build(const std::function<void()>& builder) {
  ++buildDepth_;
  // guarded swallows an exception from the builder, so the depth is lowered again on failure and
  // the components added up to then still wake.
  guarded("a builder", builder);
  // A build inside another takes the depth from 2 to 1 and returns here; the outer one reaches 0
  // and wakes the components of both.
  if (--buildDepth_ > 0) return;
  // The list is moved out first because an awake hook may start a build of its own, which fills
  // and drains pendingAwake_ while this loop runs. The handles let components destroyed by an
  // earlier hook be skipped.
  auto pending = std::move(pendingAwake_);
  pendingAwake_.clear();
  for (auto& handle : pending)
    if (Component* c = handle.get()) wake(*c);
}

void Engine::setComponentEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  // In these cases only the flag changes. A component that has yet to wake has its flag read by
  // wake, which then decides whether onEnable runs.
  if (!c.awoken_ || c.awakeDeferred_ || c.destroyed() || !c.gameObject_->activeInHierarchy_) return;
  if (enabled && c.gameObject_->destroying_) return;
  callHook(c, enabled ? Hook::OnEnable : Hook::OnDisable);
}

// Brings an object's active state in line with its own flag and its parent's, then goes down to
// the children. Hooks run in between may change anything, so components and children are walked
// through handles copied beforehand, and each is checked again before use.
void Engine::refreshActive(GameObject& object) {
  if (object.destroying_) return;  // its destruction calls the hooks
  const bool parentActive = !object.parent_ || object.parent_->activeInHierarchy_;
  const bool active = parentActive && object.activeSelf_;
  // No change here means none below either, as the children depend on this state and their own
  // flags.
  if (active == object.activeInHierarchy_) return;
  // Stored before the hooks run, so they see the new state and a nested change is compared with
  // it.
  object.activeInHierarchy_ = active;
  Handle<GameObject> self(object);
  std::vector<Handle<Component>> components;
  for (auto& c : object.components_) components.emplace_back(c.get());
  for (auto& handle : components) {
    Component* c = handle.get();
    // A hook may have destroyed this component or flipped the object back. In the second case the
    // nested call has already dealt with the components, and going on would call hooks for a state
    // that no longer holds.
    if (!c || c->awakeDeferred_ || c->gameObject_ != &object || object.activeInHierarchy_ != active) continue;
    if (active) {
      wake(*c);
    } else {
      tasks_.stopAllOf(*c);
      if (c->awoken_ && c->enabled_) callHook(*c, Hook::OnDisable);
    }
  }
  if (self.missing() || object.activeInHierarchy_ != active) return;
  std::vector<Handle<GameObject>> children;
  for (auto& c : object.children_) children.emplace_back(c.get());
  for (auto& child : children)
    if (GameObject* c = child.get(); c && c->parent_ == &object) refreshActive(*c);
}

// ---- hierarchy ------------------------------------------------------------------------------

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  if (parent && parent->destroyed()) throw std::logic_error("an object created under a destroyed parent");
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  if (parent) {
    ref.parent_ = parent;
    // A new object has no components yet, so the parent's state can be copied without calling
    // hooks.
    ref.activeInHierarchy_ = parent->activeInHierarchy_;
    ref.destroying_ = ref.destroyRequested_ = parent->destroying_;  // made during its parent's destruction
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  return ref;
}

// Hands the object's ownership to the caller, who must store it again or let it die. The object
// has to be in its sibling list, because the search result is used directly. That list is fetched
// before parent_ is cleared.
std::unique_ptr<GameObject> Engine::detach(GameObject& object) {
  auto& list = object.siblings();
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  object.parent_ = nullptr;
  return owned;
}

void Engine::reparent(GameObject& object, GameObject* parent, bool worldPositionStays) {
  if (object.parent_ == parent) return;
  // Walks up from the new parent. With A above B, moving A under B meets A on the way and throws.
  // These checks come before any change, so a refused move leaves the hierarchy as it was.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == &object) throw std::invalid_argument("\"" + object.path() + "\" cannot become its own descendant");
  if (parent && (parent->destroyed() || parent->destroying_))
    throw std::logic_error("a destroyed object cannot become a parent");
  if (object.destroying_) throw std::logic_error("\"" + object.path() + "\" is being destroyed and cannot move");
  // World values depend on the chain of parents, so they are read before the object is detached.
  const Vec3 worldPosition = object.transform_.position();
  const Vec3 worldEuler = object.transform_.eulerAngles();
  const Vec3 worldScale = object.transform_.lossyScale();
  auto owned = detach(object);
  object.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(owned));
  if (worldPositionStays) {
    object.transform_.setPosition(worldPosition);
    const Vec3 parentEuler = parent ? parent->transform_.eulerAngles() : Vec3{};
    const Vec3 parentScale = parent ? parent->transform_.lossyScale() : Vec3{1, 1, 1};
    // A parent scale of 0 on an axis gives a local scale of 0 instead of a division by zero.
    // Otherwise a world scale of 6 under a parent scale of 2 becomes 3.
    auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    object.transform_.setLocalEulerAngles(worldEuler - parentEuler);
    object.transform_.setLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                     divide(worldScale.z, parentScale.z)});
  }
  // The new parent may be active where the old one was not, or the reverse; this calls the hooks
  // that follow from it.
  refreshActive(object);
}

// The mark goes on the root because switchScene looks at roots only, so the whole tree around the
// object stays.
void Engine::dontDestroyOnLoad(GameObject& object) { object.root().survivesSceneLoad_ = true; }

std::vector<GameObject*> Engine::rootObjects() const {
  std::vector<GameObject*> out;
  for (const auto& r : roots_)
    if (!r->destroyRequested_) out.push_back(r.get());
  return out;
}

// For "Canvas/Panel/Button" the root must be named "Canvas", and "Panel/Button" is looked up below
// it. Roots may share a name: when one lacks the child, or holds only an inactive match, the
// search moves on to the next.
GameObject* Engine::find(std::string_view path, bool includeInactive) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->destroyRequested_ || root->name_ != first) continue;
    GameObject* found = slash == std::string_view::npos ? root.get() : root->findChild(path.substr(slash + 1));
    if (found && (includeInactive || found->activeInHierarchy_)) return found;
  }
  return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  auto all = findGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& root : roots_)
    root->visit(false, [&](const GameObject& o) {
      if (o.tag_ == tag) out.push_back(const_cast<GameObject*>(&o));
      return true;
    });
  return out;
}

// ---- destruction ----------------------------------------------------------------------------

void Engine::destroy(GameObject& object) {
  if (object.destroyed() || object.destroyRequested_) return;
  std::vector<Handle<GameObject>> subtree;
  collectSubtree(object, subtree);
  // The whole subtree is marked at once, so updateComponents skips its components from now on
  // although the objects stay in place until the queue runs. A child queued earlier may go with
  // its parent; its own entry then finds nothing left.
  for (auto& h : subtree) h->destroyRequested_ = true;
  destroyQueue_.emplace_back(object);
}

void Engine::destroy(Component& component) {
  if (component.destroyed() || component.destroyRequested_) return;
  component.destroyRequested_ = true;
  componentDestroyQueue_.emplace_back(component);
}

void Engine::destroyImmediate(GameObject& object) {
  object.destroyRequested_ = true;
  destroyNow(object);
}

void Engine::destroyImmediate(Component& component) {
  component.destroyRequested_ = true;
  destroyNow(component);
}

void Engine::unregister(Component& c) {
  tasks_.stopAllOf(c);
  // The slot is emptied, not erased, because updateComponents may be walking the list by index. It
  // closes the gaps itself once enough have gathered.
  if (c.updateSlot_ < updateList_.size() && updateList_[c.updateSlot_] == &c) {
    updateList_[c.updateSlot_] = nullptr;
    ++removedFromUpdateList_;
  }
  c.markDestroyed();
}

void Engine::destroyNow(Component& c) {
  if (c.destroyed()) return;
  GameObject& object = *c.gameObject_;
  if (object.destroying_) return;  // goes with its object
  // Read before any hook runs, so onDisable goes to a component that was really active. One that
  // never woke gets no onDestroy either.
  const bool wasActive = c.isActiveAndEnabled() && !c.awakeDeferred_;
  tasks_.stopAllOf(c);
  if (wasActive) callHook(c, Hook::OnDisable);
  if (c.awoken_) callHook(c, Hook::OnDestroy);
  // The hooks above may have destroyed this component themselves, in which case nothing is left to
  // remove.
  if (c.destroyed()) return;
  auto& list = object.components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it == list.end()) return;
  // Moved aside, not freed, because the request may come from one of the component's own hooks,
  // which still has to return into it.
  componentGraveyard_.push_back(std::move(*it));
  list.erase(it);
  unregister(c);
}

// Destroys a whole subtree in stages: mark every object, call onDisable throughout, call onDestroy
// throughout, then unlink and finalize. No onDestroy from these loops therefore runs before the
// last onDisable.
void Engine::destroyNow(GameObject& object) {
  if (object.destroyed() || object.destroying_) return;
  std::vector<Handle<GameObject>> subtree;
  collectSubtree(object, subtree);
  if (std::any_of(subtree.begin(), subtree.end(), [](const auto& h) { return h->destroying_; })) {
    // Asked from a hook of a destruction running inside the subtree: follows once that one ended.
    for (auto& h : subtree) h->destroyRequested_ = true;
    destroyQueue_.emplace_back(object);
    return;
  }
  // Set before the first hook. From here wake, refreshActive, reparent and a nested destroyNow
  // leave these objects alone, so hooks cannot move them or start their destruction twice.
  for (auto& h : subtree) h->destroying_ = true;
  std::vector<std::pair<Handle<Component>, bool>> components;
  for (auto& h : subtree)
    for (auto& c : h->components_) components.emplace_back(c.get(), c->isActiveAndEnabled() && !c->awakeDeferred_);
  for (auto& [handle, wasActive] : components)
    if (Component* c = handle.get()) {
      tasks_.stopAllOf(*c);
      if (wasActive) callHook(*c, Hook::OnDisable);
    }
  for (auto& [handle, wasActive] : components)
    if (Component* c = handle.get(); c && c->awoken_) callHook(*c, Hook::OnDestroy);
  // Unlinked after the hooks, which can still reach the parent and the object's path.
  auto owned = detach(object);
  finalize(*owned);
  objectGraveyard_.push_back(std::move(owned));
}

// Walks the tree as it now stands, not the list collected earlier, so objects and components that
// hooks added during the destruction are unregistered and marked too.
void Engine::finalize(GameObject& object) {
  object.destroying_ = true;
  object.destroyRequested_ = true;
  for (auto& c : object.components_) unregister(*c);
  for (auto& child : object.children_) finalize(*child);
  object.markDestroyed();
}

void Engine::collectSubtree(GameObject& object, std::vector<Handle<GameObject>>& out) {
  out.emplace_back(object);
  for (auto& child : object.children_) collectSubtree(*child, out);
}

void Engine::processDestroyQueue() {
  // Both loops go by index and read the size each time, since hooks may append to the queue being
  // walked; such entries are handled in the same pass. A component queued while the objects are
  // being destroyed waits for the next frame.
  for (std::size_t i = 0; i < componentDestroyQueue_.size(); ++i)
    if (Component* c = componentDestroyQueue_[i].get()) destroyNow(*c);
  componentDestroyQueue_.clear();
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
    if (GameObject* o = destroyQueue_[i].get()) destroyNow(*o);
  destroyQueue_.clear();
}

// ---- scenes ---------------------------------------------------------------------------------

void Engine::registerScene(std::string name, std::function<void(Engine&)> builder) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.first == name; });
  if (it != scenes_.end()) it->second = std::move(builder);
  else scenes_.emplace_back(std::move(name), std::move(builder));
}

bool Engine::hasScene(std::string_view name) const {
  return std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.first == name; });
}

void Engine::loadScene(std::string_view name) {
  if (!hasScene(name)) throw std::out_of_range("no scene named \"" + std::string(name) + "\"");
  // Several loads in one frame leave just the last name, and one switch happens.
  if (inFrame_) pendingScene_ = std::string(name);
  else switchScene(std::string(name));
}

void Engine::switchScene(const std::string& name) {
  // Collected first because destroyNow removes entries from roots_, and a hook may destroy other
  // roots too.
  std::vector<Handle<GameObject>> leaving;
  for (const auto& root : roots_)
    if (!root->survivesSceneLoad_) leaving.emplace_back(root.get());
  for (auto& h : leaving)
    if (GameObject* o = h.get()) destroyNow(*o);
  activeScene_ = name;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.first == name; });
  // loadScene has checked the name, so the search succeeds. The builder is copied because it may
  // register scenes, which can move or replace the stored one while it runs.
  const auto builder = it->second;
  build([&] { guarded("the builder of scene \"" + name + "\"", [&] { builder(*this); }); });
  // A copy lets listeners add or remove listeners. One added now is first called at the next
  // switch, and one removed now may still be called in this round.
  auto listeners = sceneLoadedListeners_;
  for (auto& entry : listeners) guarded("a scene-loaded listener", [&] { entry.second(name); });
}

int Engine::onSceneLoaded(std::function<void(const std::string&)> listener) {
  sceneLoadedListeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void Engine::removeSceneLoadedListener(int id) {
  std::erase_if(sceneLoadedListeners_, [&](const auto& l) { return l.first == id; });
}

// ---- frame ----------------------------------------------------------------------------------

int Engine::addFrameHook(FramePhase phase, std::function<void()> hook) {
  frameHooks_.push_back({nextListenerId_, phase, std::move(hook)});
  return nextListenerId_++;
}

// Only empties the function, so indices stay valid if runHooks is under way; step erases the entry
// later.
void Engine::removeFrameHook(int id) {
  for (auto& h : frameHooks_)
    if (h.id == id) h.fn = nullptr;
}

void Engine::runHooks(FramePhase phase) {
  for (std::size_t i = 0; i < frameHooks_.size(); ++i) {
    if (frameHooks_[i].phase != phase || !frameHooks_[i].fn) continue;
    auto fn = frameHooks_[i].fn;  // the hook may add or remove hooks
    guarded("a frame hook", fn);
  }
}

void Engine::updateComponents() {
  // The count is fixed up front: a component added during this pass gets its start and first
  // update in the next frame.
  const std::size_t count = updateList_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updateList_[i];
    if (!c || !c->isActiveAndEnabled() || c->destroyRequested_ || c->gameObject_->destroyRequested_) continue;
    if (!c->started_) {
      c->started_ = true;
      callHook(*c, Hook::Start);
      // start may have disabled or destroyed the component. A destroyed one has an empty slot, so
      // it is skipped here.
      if (updateList_[i] != c || !c->isActiveAndEnabled()) continue;
    }
    callHook(*c, Hook::Update);
  }
  // Compacts when over a quarter of the slots are empty: with 100 slots, 25 removals leave the
  // list alone and 26 compact it. Each survivor's updateSlot_ must be rewritten, because
  // unregister finds a component by it.
  if (removedFromUpdateList_ * 4 > updateList_.size()) {
    std::erase(updateList_, nullptr);
    for (std::size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = i;
    removedFromUpdateList_ = 0;
  }
}

void Engine::step() {
  inFrame_ = true;
  const double now = backend_->now();
  // A clock that went back gives 0, and a long stall is cut to maxDeltaTime. As lastClock_ still
  // takes the real time, the part cut off is dropped, not made up later.
  time_.deltaTime = std::clamp(now - lastClock_, 0.0, time_.maxDeltaTime);
  lastClock_ = now;
  time_.time += time_.deltaTime;
  time_.frameCount++;

  for (auto& callback : queue_->take()) guarded("a posted callback", callback);
  runHooks(FramePhase::Input);
  updateComponents();
  tasks_.resumeFrameWaits();
  runHooks(FramePhase::LateUpdate);
  tasks_.resumeEndOfFrame();
  processDestroyQueue();
  // The name is taken out before the switch, so a load requested by the builder or a listener is
  // kept for the next frame.
  if (pendingScene_) switchScene(*std::exchange(pendingScene_, std::nullopt));
  runHooks(FramePhase::Render);
  // No phase is being walked at this point, so the emptied entries can go.
  std::erase_if(frameHooks_, [](const FrameHook& h) { return !h.fn; });
  backend_->present();
  inFrame_ = false;
  // Objects destroyed during the frame keep their memory until here, so hooks and loops that were
  // still using them could finish.
  objectGraveyard_.clear();
  componentGraveyard_.clear();
}

void Engine::run() {
  while (!quitRequested_ && backend_->pumpEvents()) {
    // The wait is measured from the frame's start, so the work counts towards it: at 50 frames a
    // second, a step of 5 ms leaves 15 of the 20 ms.
    const double frameStart = backend_->now();
    step();
    backend_->waitUntil(frameStart + 1.0 / time_.targetFrameRate);
  }
}

}  // namespace engine
