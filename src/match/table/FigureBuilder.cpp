/*
 * Assembles a role's figure from pictures on joints and drives it by animation clips written here
 * as code. buildFigure() makes the object tree and attaches an Animator, whose controller holds
 * the clips and the transitions between them. The clips find their parts by path, so the names in
 * the tree and the paths must agree. The Animator's "shoot" and "fall" moments are passed on to
 * the Model. figure() wraps all this in a prefab for one role, and load() adds such a prefab for
 * the catalogue's roles except "unknown".
 */
#include "match/table/FigureBuilder.h"
#include "core/widgets/Theme.h"

#include <memory>
#include <stdexcept>

#include "core/sprites/SPRITES.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "match/table/Model.h"
#include "roles/CatalogueRole.h"
#include "roles/IRole.h"

namespace {

using engine::AnimationClip;
using engine::Vec2;
using engine::Vec3;

constexpr float px = FigureBuilder::unitsPerPixel;
constexpr engine::Color backTint = theme::farLimb;

// A frame point (pixels, y down, feet at (100, 400)) in figure units. The figure is drawn a little
// behind its root, the point it walks to: at its stand point beside a door, 0.9 from the door's
// centre, its body then stands in the middle of the wall between the door's frame and the next door's.
constexpr float drawnBehind = 24;
// A child's offset is the difference of two frame points, in which the 24 cancels: frame(100, 142)
// - frame(100, 262) is 120 pixels up and nothing sideways.
Vec3 frame(float x, float y) { return {(x - 100 - drawnBehind) * px, (400 - y) * px, 0}; }

struct Figure {
  engine::GameObject* root;
  Model* model;
  int order = 0;

  // A joint at `at` (parent-local units) with a picture whose own pivot (pixels) sits on the joint.
  engine::GameObject& part(engine::GameObject& parent, const std::string& name, Vec3 at, const std::string& picture,
                           Vec2 pictureSize, Vec2 pivot, engine::Color tint = engine::Color::white(), Vec2 drawn = {}) {
    // The joint is what turns; the picture below it is shifted so that its pivot falls on the
    // joint. For an arm of 34 x 120 with the pivot (17, 14) the centre lies 14 - 60 = -46 pixels
    // from the joint, so a rotation swings the arm from the shoulder.
    engine::GameObject& joint = parent.addChild(name);
    joint.transform().setLocalPosition(at);
    // Under a name of its own the picture can be hidden while the joint's children stay: the death
    // clips switch off HeadPicture but keep HeadDead and the hat, which hang from Head.
    engine::GameObject& image = joint.addChild(name + "Picture");
    const Vec2 size = drawn.x > 0 ? drawn : Vec2{pictureSize.x * px, pictureSize.y * px};
    const float kx = size.x / pictureSize.x, ky = size.y / pictureSize.y;
    image.transform().setLocalPosition({(pictureSize.x / 2 - pivot.x) * kx, (pivot.y - pictureSize.y / 2) * ky, 0});
    auto& sprite = image.addComponent<engine::SpriteRenderer>();
    sprite.size = size;
    sprite.color = tint;
    // Parts are layered in the order they are made, so the order of calls in buildFigure() is the
    // drawing order: shadow first, puff last.
    sprite.sortingOrder = order++;
    sprite.setSortingLayerName("Model");
    sprite.setSprite(picture);
    model->allSprites.emplace_back(&sprite);
    return joint;
  }
};

// Clip paths below the figure's root.
const std::string body = "Body";
const std::string torso = body + "/Torso";
const std::string head = torso + "/Head";
const std::string backArm = body + "/BackArm", frontArm = torso + "/FrontArm";
const std::string backLeg = body + "/BackLeg", frontLeg = body + "/FrontLeg";
const std::string gun = frontArm + "/Gun", flash = gun + "/Flash";

// The torso lifts by 3 pixels and returns, taking the head and the front arm along; the back arm
// and the legs hang from Body and stay still.
AnimationClip idleClip() {
  return AnimationClip("Idle", 1.2f, true)
      .position(torso, {{0, frame(100, 262)}, {0.6f, frame(100, 259)}, {1.2f, frame(100, 262)}})
      .active(gun, {{0, false}});
}

// Each arm swings against the leg of its side. The body rises 4 pixels at 0.15 and 0.45, halfway
// between the extremes, when the legs pass each other.
AnimationClip walkClip() {
  return AnimationClip("Walk", 0.6f, true)
      .rotation(backLeg, {{0, 22}, {0.3f, -22}, {0.6f, 22}})
      .rotation(frontLeg, {{0, -22}, {0.3f, 22}, {0.6f, -22}})
      .rotation(backArm, {{0, -20}, {0.3f, 20}, {0.6f, -20}})
      .rotation(frontArm, {{0, 20}, {0.3f, -20}, {0.6f, 20}})
      .position(
          body,
          {{0, {0, 0, 0}}, {0.15f, {0, 4 * px, 0}}, {0.3f, {0, 0, 0}}, {0.45f, {0, 4 * px, 0}}, {0.6f, {0, 0, 0}}})
      .active(gun, {{0, false}});
}

// The front arm raised a quarter turn towards the door, knocking (or holding the gun still).
AnimationClip actClip(bool withGun) {
  AnimationClip clip(withGun ? "ActGun" : "Act", 0.4f, true);
  // Walk may be left in mid-stride, so the legs and the back arm are set straight again.
  clip.rotation(backLeg, {{0, 0}}).rotation(frontLeg, {{0, 0}}).rotation(backArm, {{0, 0}});
  if (withGun) clip.rotation(frontArm, {{0, 90}, {0.2f, 94}, {0.4f, 90}});
  else clip.rotation(frontArm, {{0, 90}, {0.2f, 98}, {0.4f, 90}}).moment(0.2f, "knock");
  // The gun's visibility is keyed in each clip, so that it does not stay in the hand after ActGun.
  return clip.active(gun, {{0, withGun}});
}

// Shot on the torso, recoil, the dead head, the fall about the feet, the hat off, the puff.
AnimationClip dieClip(const std::string& name, float fallAngle) {
  // A fallAngle of 90 turns the figure to the left and gives dir -1, so the recoil shifts it 0.25
  // to the left as well.
  const float dir = fallAngle > 0 ? -1.0f : 1.0f;  // the recoil goes the way the figure falls
  // The puff hangs from the root and not from Body, so it does not turn with the fall; it appears
  // at 0.55, just after the "fall" moment at 0.49.
  return AnimationClip(name, 1.0f, false)
      .active(gun, {{0, false}})
      .active(torso + "/HitFlash", {{0, false}, {0.05f, true}, {0.13f, false}})
      .moment(0.05f, "shoot")
      .position(body, {{0.05f, {0, 0, 0}}, {0.14f, {dir * 0.25f, 0, 0}}})
      .active(head + "/HeadPicture", {{0, true}, {0.12f, false}})
      .active(head + "/HeadDead", {{0, false}, {0.12f, true}})
      .rotation(body, {{0.14f, 0}, {0.49f, fallAngle}})
      .moment(0.49f, "fall")
      .position(head + "/Hat", {{0.14f, frame(100, 70) - frame(100, 142)}, {0.49f, Vec3{-dir * 1.2f, 0.2f, 0}}})
      .rotation(head + "/Hat", {{0.14f, 0}, {0.49f, fallAngle * 0.7f}})
      .active("Puff", {{0, false}, {0.55f, true}})
      .scale("Puff", {{0.55f, {0, 0, 1}}, {0.95f, {1.5f, 1.5f, 1}}})
      .alpha("Puff/PuffPicture", {{0.55f, 1}, {1.0f, 0}});
}

std::shared_ptr<const engine::AnimatorController> controllerFor(bool gunAlways) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->addBool("walk")
      .addBool("act")
      .addBool("secondAct")
      .addInteger("dieDay")
      .addInteger("dieNight")
      .addBool("actVideo");
  c->addState("Idle", idleClip()).addState("Walk", walkClip()).addState("Act", actClip(false));
  c->addState("ActGun", actClip(true));
  c->addState("DieBack", dieClip("DieBack", 90)).addState("DieForward", dieClip("DieForward", -90));
  // A death plays from any state, by day or by night.
  for (const char* die : {"dieDay", "dieNight"}) {
    // No transition below starts from a death state, so a change of walk or act does not raise the
    // fallen figure.
    c->addAnyStateTransition("DieBack").whenEquals(die, 1);
    c->addAnyStateTransition("DieForward").whenEquals(die, 2);
  }
  for (const char* from : {"Idle", "Act", "ActGun"}) c->addTransition(from, "Walk").whenTrue("walk");
  for (const char* from : {"Idle", "Walk"}) {
    if (gunAlways) {
      c->addTransition(from, "ActGun").whenTrue("act").whenFalse("walk");
    } else {
      // With act and secondAct both set, both transitions match; the one to the gun is listed
      // first.
      c->addTransition(from, "ActGun").whenTrue("act").whenFalse("walk").whenTrue("secondAct");
      c->addTransition(from, "Act").whenTrue("act").whenFalse("walk");
    }
  }
  c->addTransition("Idle", "Act").whenTrue("actVideo");
  // act must be off too: with it on, Walk goes straight to Act or ActGun by the transitions above.
  c->addTransition("Walk", "Idle").whenFalse("walk").whenFalse("act");
  // Act is entered through act or through actVideo, so both must be off before the figure leaves
  // it.
  for (const char* from : {"Act", "ActGun"}) c->addTransition(from, "Idle").whenFalse("act").whenFalse("actVideo");
  return c;
}

engine::GameObject& buildFigure(engine::GameObject& root, const std::shared_ptr<IRole>& role) {
  const std::string side = role->isMafia() ? "_mafia" : "_town";
  Model& model = root.addComponent<Model>();
  Figure f{&root, &model};
  f.part(root, "Shadow", frame(100, 398), "Figures/shadow", {130, 26}, {65, 13});
  engine::GameObject& bodyObject = root.addChild("Body");  // turns about the feet when the figure falls
  f.part(bodyObject, "BackArm", frame(68, 152), "Figures/arm" + side, {34, 120}, {17, 14}, backTint);
  f.part(bodyObject, "BackLeg", frame(92, 256), "Figures/leg" + side, {48, 150}, {20, 8}, backTint);
  f.part(bodyObject, "FrontLeg", frame(108, 256), "Figures/leg" + side, {48, 150}, {20, 8});
  engine::GameObject& torsoObject =
      f.part(bodyObject, "Torso", frame(100, 262), "Figures/torso" + side, {120, 130}, {60, 126});
  // Children of the torso are placed from its joint, so t is taken off their frame points.
  const Vec3 t = frame(100, 262);
  f.part(torsoObject, "Badge", frame(100, 200) - t, "Roles/" + role->getServerNameForRoleView(), {256, 256}, {128, 128},
         engine::Color::white(), {50 * px, 50 * px});
  engine::GameObject& hit = f.part(torsoObject, "HitFlash", frame(100, 200) - t, "Figures/flash", {80, 80}, {40, 40});
  hit.setActive(false);
  engine::GameObject& headObject = f.part(torsoObject, "Head", frame(100, 142) - t, "Figures/head", {80, 90}, {40, 86});
  engine::GameObject& dead = f.part(headObject, "HeadDead", {0, 0, 0}, "Figures/head_dead", {80, 90}, {40, 86});
  dead.setActive(false);
  f.part(headObject, "Hat", frame(100, 70) - frame(100, 142), "Figures/hat" + side, {110, 56}, {55, 46});
  engine::GameObject& arm =
      f.part(torsoObject, "FrontArm", frame(132, 152) - t, "Figures/arm" + side, {34, 120}, {17, 14});
  engine::GameObject& gunObject = f.part(arm, "Gun", {0, -92 * px, 0}, "Figures/gun", {64, 34}, {14, 26});
  // When actClip() raises the arm to 90, the gun comes to 90 - 90 = 0 and its picture lies level,
  // as drawn.
  gunObject.transform().setLocalEulerAngles({0, 0, -90});  // along the hanging arm
  gunObject.setActive(false);
  engine::GameObject& flashObject =
      f.part(gunObject, "Flash", {48 * px, 17 * px, 0}, "Figures/flash", {80, 80}, {40, 40});
  flashObject.setActive(false);
  engine::GameObject& puff = f.part(root, "Puff", frame(100, 300), "Figures/puff", {128, 128}, {64, 64});
  puff.setActive(false);

  const std::string name = role->serverName();
  auto& animator = root.addComponent<engine::Animator>(controllerFor(name == "mafiaKill" || name == "killer"));
  model._animator = &animator;
  animator.onMoment("shoot", [&model] { model.eventShoot(); });
  animator.onMoment("fall", [&model] { model.eventFall(); });
  return root;
}

}  // namespace

engine::Prefab<engine::GameObject> FigureBuilder::figure(std::string_view serverName) {
  // Copied, since the prefab's lambda runs later, when the viewed text may be gone. An unknown
  // name throws here and not at the first instantiation.
  const std::string name(serverName);
  bool known = false;
  for (const RoleRow& row : CatalogueRole::rows()) known = known || row.serverName == name;
  if (!known) throw std::out_of_range("FigureBuilder: no role \"" + name + "\"");
  return engine::Prefab<engine::GameObject>(name, [name](engine::GameObject& root) -> engine::GameObject& {
    return buildFigure(root, IRole::createRole(name));
  });
}

void FigureBuilder::load(SPRITES& sprites) {
  for (const RoleRow& row : CatalogueRole::rows()) {
    if (row.serverName == "unknown") continue;
    sprites.allModel.push_back(figure(row.serverName));
  }
}
