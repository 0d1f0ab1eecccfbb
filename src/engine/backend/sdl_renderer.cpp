#include "engine/backend/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/sdl_handles.h"
#include "engine/backend/sdl_light_maps.h"
#include "engine/backend/sdl_picture_cache.h"
#include "engine/backend/sdl_prepared_sprites.h"
#include "engine/backend/sdl_target.h"
#include "engine/backend/sdl_text_cache.h"
#include "engine/log.h"
#include "engine/render/text_layout.h"

namespace engine {
namespace {

constexpr std::uint64_t keepFrames = 120;  // unused rendered texts and prepared sprites are dropped after this

using sdl::byte;

// Offscreen, SDL may be used without being started, and nothing else frees what it keeps for this
// thread (its error texts); done last, when everything else of the renderer is gone.
struct ThreadCleanup {
  bool offscreen = false;
  ~ThreadCleanup() {
    if (offscreen && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_TLSCleanup();
  }
};

}  // namespace

// Members are declared in the order they are needed by those after them: every texture goes
// before the renderer it was made on, the renderer before the picture it draws into.
struct SdlRenderer::Impl {
  ThreadCleanup cleanup;
  std::function<ScreenSize()> offscreenSize;  // set for the offscreen renderer
  sdl::Surface surface;                       // the offscreen picture
  sdl::Renderer ownRenderer;                  // the offscreen renderer drawing into it
  SdlTarget target;                           // the renderer drawn through
  SdlTextCache text;
  SdlPictureCache pictures;
  SdlPreparedSprites prepared;
  SdlTargetLightMap lightMap;
  SdlCpuLightMap cpuLightMap;  // offscreen: computed on the CPU and multiplied in, with bilinear filtering
  TextLayout layout;
  std::vector<SDL_Rect> clips;  // each the intersection of those below it
  std::uint64_t frame = 0;

  explicit Impl(const Assets& assets)
      : text(assets, target), pictures(assets, target), prepared(target, pictures), lightMap(target) {}
  ~Impl() { dropTextures(); }

  // Everything made on the SDL renderer goes; pictures make their textures again when next drawn.
  void dropTextures() {
    pictures.dropTextures();
    text.dropTextures();
    prepared.clear();
    lightMap.dropTextures();
  }

  void makeOffscreen(ScreenSize size) {
    dropTextures();
    target.renderer = nullptr;
    ownRenderer.reset();
    surface = sdl::makeArgbSurface(std::max(size.width, 1), std::max(size.height, 1));
    cleanup.offscreen = true;
    if (surface) ownRenderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    if (!ownRenderer) Log::warning(std::string("The offscreen renderer cannot start: ") + SDL_GetError());
    target.renderer = ownRenderer.get();
    learnRenderer();
  }

  void learnRenderer() {
    SDL_RendererInfo info{};
    target.software =
        target.renderer && SDL_GetRendererInfo(target.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    target.scaleMode = target.software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  }

  // Lays the runs out in the font.
  void layOut(TTF_Font* f, std::span<const TextRun> runs, float boxWidth, bool wrap) {
    layout.layout(runs, boxWidth, wrap, [this, f](std::string_view piece) { return text.width(f, piece); });
  }

  // Draws a texture into r, turned, tinted and mirrored, keeping its blending and scaling right:
  // opaque ones untinted by alpha need no blending, and one only ever drawn at its own size on whole
  // pixels is sampled at the nearest texel (what filtering would give there, for a quarter of the
  // reads). Once filtered, a texture stays so: each change makes SDL send what it has queued.
  void copy(SDL_Texture* texture, bool opaque, SDL_ScaleMode& current, const SDL_FRect& r, float rotation, Color tint,
            bool mirror, SDL_ScaleMode scaleMode = SDL_ScaleModeNearest) {
    SDL_SetTextureColorMod(texture, sdl::byte(tint.r), sdl::byte(tint.g), sdl::byte(tint.b));
    SDL_SetTextureAlphaMod(texture, sdl::byte(tint.a));
    SDL_SetTextureBlendMode(texture, opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (rotation != 0) scaleMode = target.scaleMode;
    if (current == SDL_ScaleModeNearest && scaleMode != current) {
      SDL_SetTextureScaleMode(texture, scaleMode);
      current = scaleMode;
    }
    if (rotation == 0 && !mirror) SDL_RenderCopyF(target.renderer, texture, nullptr, &r);
    else
      SDL_RenderCopyExF(target.renderer, texture, nullptr, &r, -rotation, nullptr,
                        mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }

  bool clippedAway() const { return !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0); }

  void applyClip() {
    if (!target.renderer) return;
    if (clips.empty() || clippedAway())
      SDL_RenderSetClipRect(target.renderer, nullptr);  // an empty clip draws nothing anyway (tested before drawing)
    else SDL_RenderSetClipRect(target.renderer, &clips.back());
  }
};

SdlRenderer::SdlRenderer(SDL_Renderer* window, const Assets& assets) : impl_(std::make_unique<Impl>(assets)) {
  impl_->target.renderer = window;
  impl_->learnRenderer();
}

SdlRenderer::SdlRenderer(std::function<ScreenSize()> size, const Assets& assets)
    : impl_(std::make_unique<Impl>(assets)) {
  impl_->offscreenSize = std::move(size);
  impl_->makeOffscreen(impl_->offscreenSize());
}

SdlRenderer::~SdlRenderer() = default;

ScreenSize SdlRenderer::outputSize() const {
  ScreenSize size;
  if (impl_->target.renderer) SDL_GetRendererOutputSize(impl_->target.renderer, &size.width, &size.height);
  return size;
}

void SdlRenderer::beginFrame() {
  if (!impl_->offscreenSize) return;
  const ScreenSize wanted = impl_->offscreenSize();
  if (!impl_->surface || wanted.width != impl_->surface->w || wanted.height != impl_->surface->h)
    impl_->makeOffscreen(wanted);
}

void SdlRenderer::endFrame() {
  Impl& m = *impl_;
  ++m.frame;
  if (m.frame % 60 != 0) return;
  m.text.dropUnused(m.frame, keepFrames);
  m.prepared.dropUnused(m.frame, keepFrames);
  m.pictures.dropUnused(m.frame, keepFrames);
}

void SdlRenderer::clear(Color color) {
  SDL_Renderer* r = impl_->target.renderer;
  if (!r) return;
  SDL_SetRenderDrawColor(r, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
  SDL_RenderClear(r);
}

void SdlRenderer::fillRect(RectF rect, Color color) {
  SDL_Renderer* renderer = impl_->target.renderer;
  if (!renderer || impl_->clippedAway() || color.a <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
  // An opaque fill of the whole output clears it, which costs a fraction of drawing a rectangle
  // over every pixel (SDL's clear ignores the clip rectangle, so only when that covers the output).
  if (color.a >= 1) {
    const ScreenSize out = outputSize();
    const std::vector<SDL_Rect>& clips = impl_->clips;
    const bool clipCovers =
        clips.empty() || (clips.back().x <= 0 && clips.back().y <= 0 && clips.back().x + clips.back().w >= out.width &&
                          clips.back().y + clips.back().h >= out.height);
    if (clipCovers && rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= static_cast<float>(out.width) &&
        rect.y + rect.h >= static_cast<float>(out.height)) {
      SDL_RenderClear(renderer);
      return;
    }
  }
  const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(renderer, &r);
}

void SdlRenderer::drawSprite(const Picture& picture, RectF dst, float rotationDegrees, Color tint) {
  Impl& m = *impl_;
  SDL_Renderer* renderer = m.target.renderer;
  const bool mirror = dst.w < 0;
  if (mirror) dst.w = -dst.w;
  if (!renderer || m.clippedAway() || tint.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
  SdlPicture* pic = m.pictures.own(picture);
  if (!pic) return;
  const bool turned = rotationDegrees != 0;
  // On whole pixels: unturned the rounded rectangle; turned the drawn size around the rounded centre.
  int x = static_cast<int>(std::lround(dst.x)), y = static_cast<int>(std::lround(dst.y));
  int w = static_cast<int>(std::lround(dst.x + dst.w)) - x, h = static_cast<int>(std::lround(dst.y + dst.h)) - y;
  if (turned) {
    w = static_cast<int>(std::lround(dst.w));
    h = static_cast<int>(std::lround(dst.h));
    x = static_cast<int>(std::lround(dst.x + dst.w / 2)) - w / 2;
    y = static_cast<int>(std::lround(dst.y + dst.h / 2)) - h / 2;
  }
  const SDL_FRect box{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
  // At its texture's own size the texture is drawn as it is (in software only plainly: turning and
  // tinting are what prepared copies are for).
  if (m.pictures.textureSize(*pic) == PictureSize{w, h} &&
      (!m.target.software || (!turned && !mirror && tint == Color::white()))) {
    if (SDL_Texture* texture = m.pictures.textureOf(*pic, m.frame))
      m.copy(texture, pic->opaque, pic->scaleMode, box, rotationDegrees, tint, mirror);
    return;
  }
  if (m.target.software) {
    if (const auto* ready = m.prepared.get(*pic, w, h, rotationDegrees, tint, m.frame, mirror)) {
      // Turned, the copy is the turned rectangle's bounding box around the same centre.
      const SDL_Rect r{x + w / 2 - ready->w / 2, y + h / 2 - ready->h / 2, ready->w, ready->h};
      SDL_RenderCopy(renderer, ready->texture.get(), nullptr, &r);
      return;
    }
  } else if (auto* ready = m.prepared.get(*pic, w, h, 0, Color::white(), m.frame)) {
    // A GPU turns and tints while drawing; the copy only has the drawn size.
    m.copy(ready->texture.get(), ready->opaque, ready->scaleMode, box, rotationDegrees, tint, mirror);
    return;
  }
  // Scaled while drawn, from the picture's texture.
  SDL_Texture* texture = m.pictures.textureOf(*pic, m.frame);
  if (!texture) return;
  m.copy(texture, pic->opaque, pic->scaleMode, {dst.x, dst.y, dst.w, dst.h}, rotationDegrees, tint, mirror,
         m.target.scaleMode);
}

void SdlRenderer::drawText(std::span<const TextRun> runs, RectF box, const TextStyle& style) {
  Impl& m = *impl_;
  if (!m.target.renderer || m.clippedAway()) return;
  TTF_Font* f = m.text.font(style.size);
  if (!f) return;
  m.layOut(f, runs, box.w, style.wrap);
  const int px = SdlTextCache::pixelSize(style.size);
  const int skip = TTF_FontLineSkip(f);
  float y = TextLayout::top(style.vAlign, box, m.layout.size(skip).y);
  for (const TextLine& line : m.layout.lines()) {
    float x = TextLayout::left(style.hAlign, box, line.width);
    for (const TextPiece& piece : m.layout.pieces(line)) {
      if (piece.color.a > 0 && !piece.text.empty())
        if (const auto* t = m.text.texture(f, px, piece.text, m.frame)) {
          SDL_Texture* texture = t->texture.get();
          SDL_SetTextureColorMod(texture, byte(piece.color.r), byte(piece.color.g), byte(piece.color.b));
          SDL_SetTextureAlphaMod(texture, byte(piece.color.a));
          const SDL_FRect r{std::round(x), std::round(y), static_cast<float>(t->width), static_cast<float>(t->height)};
          SDL_RenderCopyF(m.target.renderer, texture, nullptr, &r);
        }
      x += static_cast<float>(piece.width);
    }
    y += static_cast<float>(skip);
  }
}

Vec2 SdlRenderer::measureText(std::span<const TextRun> runs, float boxWidth, const TextStyle& style) {
  Impl& m = *impl_;
  const bool empty = std::all_of(runs.begin(), runs.end(), [](const TextRun& r) { return r.text.empty(); });
  TTF_Font* f = empty ? nullptr : m.text.font(style.size);
  if (!f) return {};
  m.layOut(f, runs, boxWidth, style.wrap);
  return m.layout.size(TTF_FontLineSkip(f));
}

void SdlRenderer::pushClip(RectF rect) {
  Impl& m = *impl_;
  SDL_Rect r{static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)), 0, 0};
  r.w = static_cast<int>(std::lround(rect.x + rect.w)) - r.x;
  r.h = static_cast<int>(std::lround(rect.y + rect.h)) - r.y;
  if (!m.clips.empty()) {
    const SDL_Rect& outer = m.clips.back();
    const int x0 = std::max(r.x, outer.x), y0 = std::max(r.y, outer.y);
    const int x1 = std::min(r.x + r.w, outer.x + outer.w), y1 = std::min(r.y + r.h, outer.y + outer.h);
    r = {x0, y0, x1 - x0, y1 - y0};
  }
  r.w = std::max(r.w, 0);
  r.h = std::max(r.h, 0);
  m.clips.push_back(r);
  m.applyClip();
}

void SdlRenderer::popClip() {
  if (impl_->clips.empty()) return;
  impl_->clips.pop_back();
  impl_->applyClip();
}

Sprite SdlRenderer::picture(std::string_view assetPath) { return impl_->pictures.get(assetPath); }

bool SdlRenderer::savePng(const std::filesystem::path& file) {
  SDL_Renderer* renderer = impl_->target.renderer;
  const ScreenSize size = outputSize();
  sdl::Surface s;
  if (renderer && size.width > 0 && size.height > 0)
    s.reset(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 24, SDL_PIXELFORMAT_RGB24));
  bool saved = s && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0;
  if (saved) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    saved = IMG_SavePNG(s.get(), file.string().c_str()) == 0;
  }
  if (!saved) Log::warning("The frame cannot be saved to \"" + file.string() + "\": " + SDL_GetError());
  return saved;
}

void SdlRenderer::drawLightMap(Color ambient, std::span<const LightDraw> lights, RectF area) {
  Impl& m = *impl_;
  SDL_Renderer* renderer = m.target.renderer;
  if (!renderer || area.w <= 0 || area.h <= 0) return;
  if (m.surface) {
    SDL_RenderFlush(renderer);
    m.cpuLightMap.multiply(*m.surface, ambient, lights, area);
    return;
  }
  SDL_Texture* map = m.lightMap.draw(ambient, lights, area);
  if (!map) return;
  m.applyClip();
  const SDL_FRect dst{area.x, area.y, area.w, area.h};
  SDL_RenderCopyF(renderer, map, nullptr, &dst);
}

Color SdlRenderer::readPixel(int x, int y) {
  SDL_Renderer* renderer = impl_->target.renderer;
  const ScreenSize size = outputSize();
  if (!renderer || x < 0 || y < 0 || x >= size.width || y >= size.height) return Color::clear();
  std::uint32_t argb = 0;
  const SDL_Rect r{x, y, 1, 1};
  if (SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &argb, 4) != 0) return Color::clear();
  auto channel = [&](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

}  // namespace engine
