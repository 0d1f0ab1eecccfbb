/*
 * Builds a role's icon from four stacked pictures and fills them from the sprite registry. create
 * and the prefab both size the root, add the component and let buildParts make the pictures and
 * set the handles; init then gives the icon its role and pictures, and onParticlePick plays the
 * sparkle. A handle that is empty is skipped, so an owner may drop a part it does not want.
 */
#include "match/widgets/IconRole.h"

#include <stdexcept>

#include "core/sprites/SPRITES.h"
#include "core/state/MyParametrs.h"
#include "engine/task.h"
#include "engine/ui/build.h"
#include "engine/ui/particle_burst.h"
#include "roles/IRole.h"

namespace {

// The pictures take no taps, which leaves them to a button the icon stands in.
engine::Image& picture(engine::GameObject& parent, std::string name, const engine::ui::Place& place) {
  engine::GameObject& object = parent.addChild(std::move(name));
  engine::RectTransform::of(object).place(place);
  engine::Image& image = engine::ui::image(object, engine::Color::white());
  image.raycastTarget = false;
  return image;
}

}  // namespace

// The null check comes before any field changes, so a failed call leaves the icon as it was. The
// registry is kept by address and must outlive the icon's use of it.
void IconRole::init(std::shared_ptr<IRole> role, SPRITES& sprites, bool isModelNeed) {
  if (!role) throw std::invalid_argument("IconRole::init without a role");
  _SPRITES = &sprites;
  _role = std::move(role);
  const std::string view = _role->getServerNameForRoleView();
  if (engine::Image* image = _image.get())
    image->setSprite(view == "unknown" ? sprites.getDoor(sprites.nameOfDoor) : sprites.getRole(view));
  if (engine::Image* ramka = _ramka.get()) ramka->setSprite(sprites.getDoorRamka(sprites.nameOfDoor));
  if (isModelNeed) _model = sprites.getModel(_role->serverName());
  if (engine::GameObject* main = _ramkaMainRole.get())
    main->setActive(MyParametrs::mainRole && *MyParametrs::mainRole == _role->serverName());
}

// Does nothing until init has given both the role and the registry.
void IconRole::updateIconSpriteForRole() {
  if (!_role || !_SPRITES) return;
  if (engine::Image* image = _image.get()) image->setSprite(_SPRITES->getRole(_role->getServerNameForRoleView()));
}

void IconRole::onParticlePick() {
  engine::GameObject* particle = _particlePick.get();
  if (!particle) return;
  particle->setActive(false);
  particle->setActive(true);  // every showing restarts the burst
  if (!gameObject().activeInHierarchy()) return;
  // The task holds a handle and asks it again after the wait, because the object may be destroyed
  // in the meantime.
  engine::Handle<engine::GameObject> shown = particle;
  startTask([shown]() -> engine::Task {
    co_await engine::waitSeconds(0.8);
    if (engine::GameObject* p = shown.get()) p->setActive(false);
  });
}

// Sizes come from root's sizeDelta, read once, so root must have its size before the call. An icon
// of 100 units gets a picture of 86, a main-role frame of 108 and a sparkle of 120.
void IconRole::buildParts(engine::GameObject& root, IconRole& icon) {
  const engine::Vec2 size = engine::RectTransform::of(root).sizeDelta;
  engine::Image& ramka = picture(root, "Ramka", {.size = size});
  ramka.setSprite("UI/role_frame");  // until init gives the door style's frame
  engine::Image& image = picture(root, "Image", {.size = {size.x * 0.86f, size.y * 0.86f}});
  engine::Image& main = picture(root, "RamkaMainRole", {.size = {size.x * 1.08f, size.y * 1.08f}});
  main.setSprite("UI/main_role_frame");
  main.gameObject().setActive(false);
  engine::Image& sparkle = picture(root, "ParticlePick", {.size = {size.x * 1.2f, size.y * 1.2f}});
  sparkle.setSprite("Effects/sparkle");
  // The same 0.8 seconds that onParticlePick waits before it hides the sparkle; change both
  // together.
  sparkle.gameObject().addComponent<engine::ParticleBurst>().duration = 0.8f;
  sparkle.gameObject().setActive(false);
  icon._ramka = ramka;
  icon._image = image;
  icon._ramkaMainRole = main.gameObject();
  icon._particlePick = sparkle.gameObject();
}

engine::Prefab<IconRole> iconRolePrefab(float size) {
  return engine::Prefab<IconRole>("IconRole", [size](engine::GameObject& root) -> IconRole& {
    engine::RectTransform::of(root).sizeDelta = {size, size};
    IconRole& widget = root.addComponent<IconRole>();
    IconRole::buildParts(root, widget);
    return widget;
  });
}

IconRole& IconRole::create(engine::GameObject& parent, const engine::ui::Place& place) {
  engine::GameObject& root = parent.addChild("IconRole");
  engine::RectTransform::of(root).place(place);
  IconRole& icon = root.addComponent<IconRole>();
  buildParts(root, icon);
  return icon;
}
