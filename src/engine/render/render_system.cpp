/*
 * Draws frames from lists that components enter and leave through add and remove. The constructor
 * asks the backend for a renderer and, if it gets one, hooks Impl::draw to the Render phase. With
 * a camera, draw puts the sprites below the UI and the World passes inside the viewport's clip,
 * lays the light map over them, then runs the Overlay passes and the sprites above the UI, which
 * thus stay unlit. The lists hold raw pointers, so a component must be removed before it dies.
 * Without a renderer, draw does nothing, while registration, layers, spritesAt and name-only
 * pictures still work.
 */
#include "engine/render/render_system.h"
#include <cmath>

#include <algorithm>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Stands for a picture when nothing is drawn: it knows its asset path and no pixels.
class NamedPicture final : public Picture {
 public:
  explicit NamedPicture(std::string name) : name_(std::move(name)) {}
  int width() const override { return 0; }
  int height() const override { return 0; }
  const std::string& name() const override { return name_; }

 private:
  std::string name_;
};

// Held by shared_ptr, so the snapshot in runPasses keeps a callback alive even if removePass drops
// it while it runs.
struct Pass {
  int id;
  RenderPass pass;
  int order;
  std::function<void(Renderer&)> draw;
};

// One sprite's sort keys and screen placement, worked out before sorting. serial settles ties,
// because std::sort does not keep the order of equal entries.
struct SpriteDraw {
  int layer;
  int order;
  unsigned long long serial;
  SpriteRenderer* sprite;
  RectF rect;
  float rotation;
  bool operator<(const SpriteDraw& o) const {
    if (layer != o.layer) return layer < o.layer;
    if (order != o.order) return order < o.order;
    return serial < o.serial;
  }
};

// Erases in place instead of swapping with the last entry, because the order of some lists decides
// which entry is used. An absent item is ignored.
template <class T>
void removeFrom(std::vector<T*>& list, T& item) {
  if (auto it = std::find(list.begin(), list.end(), &item); it != list.end()) list.erase(it);
}

// A repeated add changes nothing, so one removeFrom is enough to leave no pointer behind.
template <class T>
void addTo(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// Sharing an edge is not enough: {0, 0, 10, 10} and {10, 0, 5, 5} fail at 10 < 10.
bool overlaps(RectF a, RectF b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

struct RenderSystem::Impl {
  Engine& engine;
  std::unique_ptr<Renderer> renderer;
  // 0 means that no hook was added, so the destructor has none to remove.
  int hook = 0;
  int nextPassId = 1;
  std::vector<std::shared_ptr<Pass>> passes;  // sorted by pass, then order, then id
  SortingLayers layers;
  // Filled only when there is no renderer; a null entry remembers a missing asset.
  std::unordered_map<std::string, Sprite> namedPictures;

  std::vector<Camera*> cameras;
  std::vector<SpriteRenderer*> sprites;
  std::vector<SpriteMask*> masks;
  std::vector<GlobalLight2D*> globals;
  std::vector<PointLight2D*> lights;

  // Reused every frame.
  std::vector<SpriteDraw> drawList;
  std::vector<RectF> maskRects;
  std::vector<LightDraw> lightList;
  std::vector<std::shared_ptr<Pass>> passSnapshot;

  explicit Impl(Engine& e) : engine(e) {}

  void runPasses(RenderPass which) {
    // Walks a copy, so a callback may add or remove passes without upsetting the loop. A pass
    // removed meanwhile can still run this time; one added waits for the next runPasses call.
    passSnapshot.assign(passes.begin(), passes.end());
    for (const auto& pass : passSnapshot)
      if (pass->pass == which && pass->draw) engine.guarded("a drawing pass", [&] { pass->draw(*renderer); });
    passSnapshot.clear();
  }

  // Whether an object's picture shows mirrored on the screen (turned about the vertical axis, or a
  // negative scale on one axis); then rotation is the turn to draw the mirrored picture with.
  static bool mirrored(const Transform& t, float& rotation) {
    const Quat q = t.rotation();
    const Vec3 s = t.lossyScale();
    if (q.x == 0 && q.y == 0 && (s.x < 0) == (s.y < 0)) return false;  // the common case: a turn in the plane
    // The picture's x and y axes as they point on the screen, with the signs of the scale applied.
    const Vec3 ax = q.rotate(Vec3{s.x < 0 ? -1.0f : 1.0f, 0, 0});
    const Vec3 ay = q.rotate(Vec3{0, s.y < 0 ? -1.0f : 1.0f, 0});
    // The cross product turns negative when the axes swap handedness. Half a turn about y gives ax
    // (-1, 0) and ay (0, 1), so -1 * 1 - 0 * 0 = -1: mirrored.
    if (ax.x * ay.y - ax.y * ay.x >= 0) return false;
    // Mirroring already reverses the x axis, so the remaining turn is the angle of -ax: 0 degrees
    // for that half turn about y.
    rotation = std::atan2(-ax.y, -ax.x) * 180.0f / 3.14159265358979f;
    return true;
  }

  // The nearest UI object at or above a sprite, when it was laid out in a shown screen-space canvas.
  static const RectTransform* screenUiAnchor(const SpriteRenderer& s) {
    // The search ends at the first RectTransform, the sprite's own object included. If its canvas
    // does not qualify, the result is null and the sprite is placed in the world; no higher one is
    // tried.
    for (const GameObject* o = &s.gameObject(); o; o = o->parent())
      if (const auto* rt = o->getComponent<RectTransform>()) {
        const Canvas* canvas = rt->canvas();
        return canvas && canvas->renderMode() == RenderMode::ScreenSpace && canvas->visible() ? rt : nullptr;
      }
    return nullptr;
  }

  // A sprite inside a screen-space canvas is placed by the canvas: its offset, size and turn relative
  // to its nearest UI object are in that object's canvas units.
  static void placeOnCanvas(const SpriteRenderer& s, const RectTransform& anchor, RectF& rect, float& rotation) {
    // Safe to dereference only because screenUiAnchor returns anchors that have a canvas.
    const Canvas& canvas = *anchor.canvas();
    const Transform& a = anchor.transform();
    const Transform& t = s.transform();
    const CanvasRect r = anchor.rect();
    // Laid-out size over the anchor's own size: 200 over 100 doubles offsets and sizes. The lower
    // bound keeps a zero size from dividing by zero.
    const Vec2 scale{r.w / std::max(anchor.size().x, 1e-6f), r.h / std::max(anchor.size().y, 1e-6f)};
    const Vec3 local = a.inverseTransformPoint(t.position());
    const Vec3 as = a.lossyScale(), ts = t.lossyScale();
    const float turn = (anchor.rotation() - a.eulerAngles().z) * 3.14159265358979f / 180.0f;
    const Vec2 offset{local.x * scale.x, local.y * scale.y};
    const Vec2 pivot{r.x + anchor.pivot.x * r.w, r.y + anchor.pivot.y * r.h};
    const Vec2 at = canvas.canvasToScreen({pivot.x + offset.x * std::cos(turn) - offset.y * std::sin(turn),
                                           pivot.y + offset.x * std::sin(turn) + offset.y * std::cos(turn)});
    const float k = canvas.pixelsPerUnit();
    // Dividing by the anchor's scale leaves only the sprite's share: 3 under 2 gives 1.5. A zero
    // anchor scale counts as 1, and fabs drops the sign because drawSprites handles mirroring
    // itself.
    const Vec2 size{s.size.x * std::fabs(ts.x / (as.x != 0 ? as.x : 1)) * scale.x * k,
                    s.size.y * std::fabs(ts.y / (as.y != 0 ? as.y : 1)) * scale.y * k};
    // Centred on the computed point, since drawSprite rotates about the rectangle's centre.
    rect = {at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
    rotation += anchor.rotation() - a.eulerAngles().z;
  }

  // Draws the sprites of the layers that draw above the UI (aboveUi) or of the others.
  void drawSprites(const Camera& camera, RectF view, bool aboveUi) {
    const float upp = camera.unitsPerPixel();
    // Nothing to show, and the division by upp below needs a positive value.
    if (upp <= 0) return;
    drawList.clear();
    for (SpriteRenderer* s : sprites) {
      // A negative layer index marks an unknown layer, so it must be dropped before the index is
      // used for the lookup below.
      if (!s->sprite || s->color.a <= 0 || s->sortingLayerIndex() < 0) continue;
      if (layers.drawAboveUi(s->sortingLayerIndex()) != aboveUi) continue;
      const RectTransform* anchor = screenUiAnchor(*s);
      RectF rect;
      float rotation = 0;
      // mirrored sets rotation only when it returns true; otherwise the plain z angle is used.
      const bool flipped = mirrored(s->transform(), rotation);
      if (!flipped) rotation = s->transform().eulerAngles().z;
      if (anchor) {
        placeOnCanvas(*s, *anchor, rect, rotation);
        // Half of width plus height is never less than half the diagonal: 30 x 40 gives 35 against
        // 25.
        const float reach = (std::fabs(rect.w) + std::fabs(rect.h)) / 2;  // holds the rectangle at any turn
        const Vec2 c{rect.x + rect.w / 2, rect.y + rect.h / 2};
        if (!overlaps({c.x - reach, c.y - reach, 2 * reach, 2 * reach}, view)) continue;
      } else {
        const Bounds b = s->worldBounds();
        const Vec2 lo = camera.worldToScreen(b.min), hi = camera.worldToScreen(b.max);
        // y flips on the way to the screen, so the top edge is hi.y and the height lo.y - hi.y.
        if (!overlaps({lo.x, hi.y, hi.x - lo.x, lo.y - hi.y}, view)) continue;
        // drawSprite does the turning, so it gets the sprite's size and not the bounds used for
        // culling.
        const Vec2 size = s->worldSize() * (1 / upp);
        const Vec2 c = camera.worldToScreen(s->transform().position());
        rect = {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
      }
      // Negated only after the overlap tests, which need a positive width. x stays, because
      // drawSprite takes the box as starting at dst.x either way.
      if (flipped) rect.w = -rect.w;  // drawn mirrored: a figure turned about the vertical axis faces the other way
      drawList.push_back({s->sortingLayerIndex(), s->sortingOrder, s->serial(), s, rect, rotation});
    }
    std::sort(drawList.begin(), drawList.end());

    maskRects.clear();
    for (SpriteMask* m : masks) {
      const Bounds b = m->worldBounds();
      const Vec2 lo = camera.worldToScreen(b.min), hi = camera.worldToScreen(b.max);
      maskRects.push_back({lo.x, hi.y, hi.x - lo.x, lo.y - hi.y});
    }

    for (const SpriteDraw& d : drawList) {
      if (d.sprite->maskInteraction == SpriteMaskInteraction::None) {
        renderer->drawSprite(*d.sprite->sprite, d.rect, d.rotation, d.sprite->color);
        continue;
      }
      // The sprite is drawn once per mask, clipped to that mask's bounding rectangle; with no mask
      // registered it does not appear.
      for (const RectF& mask : maskRects) {
        renderer->pushClip(mask);
        renderer->drawSprite(*d.sprite->sprite, d.rect, d.rotation, d.sprite->color);
        renderer->popClip();
      }
    }
  }

  void drawLights(const Camera& camera, RectF view) {
    // Point lights alone do not darken or light anything; the map needs a global light for its
    // ambient colour.
    if (globals.empty()) return;
    // Only the global light registered first counts; further ones are not added up.
    const GlobalLight2D& global = *globals.front();
    const Color ambient{clamp01(global.color.r * global.intensity), clamp01(global.color.g * global.intensity),
                        clamp01(global.color.b * global.intensity), 1};
    if (ambient.r >= 1 && ambient.g >= 1 && ambient.b >= 1) return;  // nothing can get darker
    const float upp = camera.unitsPerPixel();
    if (upp <= 0) return;
    lightList.clear();
    for (PointLight2D* l : lights) {
      if (l->intensity <= 0 || l->outerRadius <= 0) continue;
      const Vec2 c = camera.worldToScreen(l->transform().position());
      // World units to pixels: a radius of 3 at 0.1 units per pixel is 30. The inner radius is
      // clamped to this below, so the fade never runs backwards.
      const float outer = l->outerRadius / upp;
      if (!overlaps({c.x - outer, c.y - outer, 2 * outer, 2 * outer}, view)) continue;
      lightList.push_back({c, std::clamp(l->innerRadius / upp, 0.0f, outer), outer, l->innerAngle, l->outerAngle,
                           l->transform().eulerAngles().z, l->color, l->intensity});
    }
    renderer->drawLightMap(ambient, lightList, view);
  }

  void draw() {
    if (!renderer) return;
    Renderer& r = *renderer;
    r.beginFrame();
    Camera* camera = mainCamera();
    const ScreenSize out = r.outputSize();
    const RectF view = camera ? camera->pixelRect() : RectF{};
    // Around a viewport that leaves part of the output uncovered the output is black.
    if (!camera || camera->background.a < 1 || view.x > 0 || view.y > 0 || view.x + view.w < out.width ||
        view.y + view.h < out.height)
      r.clear(Color::black());
    if (camera) {
      // The clip also confines the World passes. It is popped before drawLights, which gets the
      // viewport as its area.
      r.pushClip(view);
      r.fillRect(view, camera->background);
      drawSprites(*camera, view, false);
      runPasses(RenderPass::World);
      r.popClip();
      drawLights(*camera, view);
    } else {
      // With no camera, World passes still run, unclipped and without a light map.
      runPasses(RenderPass::World);
    }
    runPasses(RenderPass::Overlay);
    if (camera) {
      r.pushClip(view);
      drawSprites(*camera, view, true);
      r.popClip();
    }
    r.endFrame();
  }

  Camera* mainCamera() const {
    for (Camera* c : cameras)
      if (c->gameObject().compareTag("MainCamera")) return c;
    return cameras.empty() ? nullptr : cameras.front();
  }
};

RenderSystem::RenderSystem(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {
  // May be null when the backend draws nothing; then no hook is added.
  impl_->renderer = engine.backend().createRenderer(engine.assets());
  if (impl_->renderer) impl_->hook = engine.addFrameHook(FramePhase::Render, [this] { impl_->draw(); });
}

RenderSystem::~RenderSystem() {
  // The hook captures this, so it must be gone before impl_ is destroyed.
  if (impl_->hook) impl_->engine.removeFrameHook(impl_->hook);
}

RenderSystem& RenderSystem::of(Engine& engine) { return engine.subsystem<RenderSystem>(); }

Renderer* RenderSystem::renderer() { return impl_->renderer.get(); }

int RenderSystem::addPass(RenderPass pass, int order, std::function<void(Renderer&)> draw) {
  const int id = impl_->nextPassId++;
  auto entry = std::make_shared<Pass>(Pass{id, pass, order, std::move(draw)});
  auto& list = impl_->passes;
  // upper_bound inserts behind equal entries, so passes with the same pass and order run in the
  // order they were added. Adding order 5 to 0, 5, 9 gives 0, 5, 5, 9 with the new one third.
  auto at = std::upper_bound(list.begin(), list.end(), entry, [](const auto& a, const auto& b) {
    return std::pair(a->pass, a->order) < std::pair(b->pass, b->order);
  });
  list.insert(at, std::move(entry));
  return id;
}

void RenderSystem::removePass(int id) {
  // Ids are not reused, so a stale or unknown id removes nothing.
  std::erase_if(impl_->passes, [id](const auto& p) { return p->id == id; });
}

Camera* RenderSystem::mainCamera() const { return impl_->mainCamera(); }

Sprite RenderSystem::picture(std::string_view assetPath) {
  if (impl_->renderer) return impl_->renderer->picture(assetPath);
  const std::string key(assetPath);
  if (auto it = impl_->namedPictures.find(key); it != impl_->namedPictures.end()) return it->second;
  Sprite found;
  if (impl_->engine.assets().find(assetPath, {".svg", ".png"})) found = std::make_shared<NamedPicture>(key);
  else Log::warning("Missing picture \"" + key + "\"");
  // Stores a failed lookup too, so asking again for a missing picture neither searches nor warns
  // twice.
  impl_->namedPictures.emplace(key, found);
  return found;
}

SortingLayers& RenderSystem::sortingLayers() { return impl_->layers; }

std::vector<SpriteRenderer*> RenderSystem::spritesAt(Vec2 worldPoint) {
  std::vector<SpriteDraw> hits;
  // Colour and masks are not looked at, so a fully transparent sprite still counts as a hit.
  for (SpriteRenderer* s : impl_->sprites)
    if (s->sprite && s->sortingLayerIndex() >= 0 && s->containsWorldPoint(worldPoint))
      hits.push_back({s->sortingLayerIndex(), s->sortingOrder, s->serial(), s, {}, 0});
  std::sort(hits.begin(), hits.end());
  std::vector<SpriteRenderer*> out;
  // Sorted in drawing order, so walking backwards puts the topmost sprite first.
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) out.push_back(it->sprite);
  return out;
}

void RenderSystem::draw() { impl_->draw(); }

// Enabling a camera again puts it at the back of the list, which can make another one the main
// camera; the same goes for global lights.
void RenderSystem::add(Camera& c) { addTo(impl_->cameras, c); }
void RenderSystem::remove(Camera& c) { removeFrom(impl_->cameras, c); }
void RenderSystem::add(SpriteRenderer& s) { addTo(impl_->sprites, s); }
void RenderSystem::remove(SpriteRenderer& s) { removeFrom(impl_->sprites, s); }
void RenderSystem::add(SpriteMask& m) { addTo(impl_->masks, m); }
void RenderSystem::remove(SpriteMask& m) { removeFrom(impl_->masks, m); }
void RenderSystem::add(GlobalLight2D& l) { addTo(impl_->globals, l); }
void RenderSystem::remove(GlobalLight2D& l) { removeFrom(impl_->globals, l); }
void RenderSystem::add(PointLight2D& l) { addTo(impl_->lights, l); }
void RenderSystem::remove(PointLight2D& l) { removeFrom(impl_->lights, l); }

}  // namespace engine
