/*
 * Keeps textures of sprites that were scaled, mirrored, turned and tinted on the CPU, one for each
 * combination asked for. get counts the frames in which a combination is wanted and builds its
 * texture from the second one on, taking pixels from the picture cache and passing them through
 * prepareSprite where they need changing. It returns null as long as there is no texture. The
 * total of prepared pixels is kept in pixels_, which get, dropUnused and clear must keep in step
 * with the entries.
 */
#include "engine/backend/sdl_prepared_sprites.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/backend/sdl_picture_cache.h"

namespace engine {
namespace {

constexpr int maxPreparedSide = 2048;
constexpr std::size_t maxPreparedPixels = std::size_t{16} << 20;  // 64 MB of prepared sprites at most
constexpr float degreesPerRadian = 180.0f / 3.14159265f;

// One channel of an ARGB8888 pixel.
constexpr std::uint32_t channel(std::uint32_t p, int shift) { return (p >> shift) & 0xFF; }

}  // namespace

std::size_t SdlPreparedSprites::KeyHash::operator()(const Key& k) const {
  std::uint32_t angle = 0;
  // The float's bits are hashed, because converting its value would give 10.2 and 10.7 the same
  // number.
  std::memcpy(&angle, &k.rotation, sizeof angle);
  std::size_t h = std::hash<const void*>()(k.picture);
  for (std::size_t v :
       {std::size_t(k.w), std::size_t(k.h), std::size_t(angle), std::size_t(k.tint), std::size_t(k.mirror)})
    h = h * 1000003u ^ v;
  return h;
}

SdlPreparedSprites::Ready* SdlPreparedSprites::get(SdlPicture& picture, int w, int h, float rotation, Color tint,
                                                   std::uint64_t frame, bool mirror) {
  if (picture.unreadable || w <= 0 || h <= 0 || w > maxPreparedSide || h > maxPreparedSide) return nullptr;
  // The tint is reduced to four bytes, so tints that round to the same bytes share an entry.
  const std::uint32_t tintBytes = std::uint32_t{sdl::byte(tint.r)} << 24 | std::uint32_t{sdl::byte(tint.g)} << 16 |
                                  std::uint32_t{sdl::byte(tint.b)} << 8 | sdl::byte(tint.a);
  Ready& entry = sprites_[Key{&picture, w, h, rotation, tintBytes, mirror}];
  // Counts frames, not calls: several draws within one frame add one. The zero test makes sure
  // that a new entry is counted whatever its lastUsed holds.
  if (entry.frames == 0 || entry.lastUsed != frame) ++entry.frames;
  entry.lastUsed = frame;
  if (entry.texture) return &entry;
  // A sprite whose angle or size changes each frame is thus not prepared for a single use.
  if (entry.frames < 2) return nullptr;
  int bw = w, bh = h;
  if (rotation != 0) {
    const float radians = rotation / degreesPerRadian;
    const float cs = std::fabs(std::cos(radians)), sn = std::fabs(std::sin(radians));
    // The box that holds the turned sprite, rounded up to an even size so that its centre falls
    // between pixels. A 100×50 sprite at 45 degrees spans about 106.07 each way and gets 108×108.
    bw = 2 * static_cast<int>(std::ceil((cs * w + sn * h) / 2));
    bh = 2 * static_cast<int>(std::ceil((sn * w + cs * h) / 2));
  }
  const auto pixels = static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh);
  // Over the limit the entry stays without a texture and is tried again at a later call, when
  // dropUnused may have made room.
  if (pixels_ + pixels > maxPreparedPixels) return nullptr;
  sdl::Surface s = pictures_.pixelsFor(picture, w, h);
  if (!s) return nullptr;
  // Pixels that already have the right size and need no change are uploaded as they are, as for an
  // upright, untinted SVG drawn at this size.
  if (s->w != bw || s->h != bh || rotation != 0 || mirror || tint != Color::white()) {
    sdl::Surface out = sdl::makeArgbSurface(bw, bh);
    if (!out) return nullptr;
    prepareSprite(*s, w, h, rotation, tint, *out, mirror);
    s = std::move(out);
  }
  entry.texture = sdl::textureFrom(target_.renderer, s.get());
  if (!entry.texture) return nullptr;
  entry.opaque = sdl::isOpaque(*s);
  SDL_SetTextureBlendMode(entry.texture.get(), entry.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeNearest);
  entry.w = bw;
  entry.h = bh;
  // Added only after every step has succeeded, and equal to the w × h that dropUnused takes off
  // again.
  pixels_ += pixels;
  return &entry;
}

void SdlPreparedSprites::dropUnused(std::uint64_t frame, std::uint64_t keepFrames) {
  std::erase_if(sprites_, [&](const auto& entry) {
    const Ready& sprite = entry.second;
    // Entries still waiting for a texture are dropped by the same rule, and their frame count then
    // starts over.
    if (sprite.lastUsed + keepFrames >= frame) return false;
    pixels_ -= static_cast<std::size_t>(sprite.w) * static_cast<std::size_t>(sprite.h);
    return true;
  });
}

void SdlPreparedSprites::clear() {
  sprites_.clear();
  pixels_ = 0;
}

void prepareSprite(const SDL_Surface& source, int w, int h, float degrees, Color tint, SDL_Surface& out, bool mirror) {
  const float radians = degrees / degreesPerRadian;
  const float cs = std::cos(radians), sn = std::sin(radians);
  const float sx = static_cast<float>(source.w) / w, sy = static_cast<float>(source.h) / h;
  const float tr = std::clamp(tint.r, 0.0f, 1.0f), tg = std::clamp(tint.g, 0.0f, 1.0f),
              tb = std::clamp(tint.b, 0.0f, 1.0f), ta = std::clamp(tint.a, 0.0f, 1.0f);
  // Coordinates past the border repeat the nearest edge pixel, so the blend below can ask for
  // neighbours outside the picture.
  auto texel = [&](int x, int y) {
    x = std::clamp(x, 0, source.w - 1);
    y = std::clamp(y, 0, source.h - 1);
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(source.pixels) +
                                                  y * source.pitch)[x];
  };
  for (int j = 0; j < out.h; ++j) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out.pixels) + j * out.pitch);
    for (int i = 0; i < out.w; ++i) {
      // Transparent unless the pixel falls inside the picture, which leaves the corners around a
      // turned sprite clear.
      row[i] = 0;
      // The pixel's centre, from the middle of out (y down), turned back into the picture.
      const float ox = i + 0.5f - out.w / 2.0f, oy = j + 0.5f - out.h / 2.0f;
      const float turnedU = ox * cs - oy * sn;
      // Mirroring happens in the picture's own axes, so the sprite is flipped first and then
      // turned. Positive degrees turn it counter-clockwise: at 90 the unmirrored picture's right
      // side ends up on top.
      const float u = (mirror ? -turnedU : turnedU) + w / 2.0f, v = ox * sn + oy * cs + h / 2.0f;
      if (u < 0 || v < 0 || u >= w || v >= h) continue;
      // Texel centres lie at halves, hence the shift: with a source twice as wide, u 0.5 gives px
      // 0.5, an even mix of texels 0 and 1.
      const float px = u * sx - 0.5f, py = v * sy - 0.5f;
      const int x0 = static_cast<int>(std::floor(px)), y0 = static_cast<int>(std::floor(py));
      const float fx = px - x0, fy = py - y0;
      const std::uint32_t t[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1), texel(x0 + 1, y0 + 1)};
      const float wt[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
      float a = 0, r = 0, g = 0, b = 0;
      for (int k = 0; k < 4; ++k) {
        // Colours are weighted by alpha so that transparent texels do not darken the edges: half
        // opaque red and half clear black gives alpha 127.5 but still red 255.
        const float weight = wt[k] * static_cast<float>(channel(t[k], 24));
        a += weight;
        r += weight * static_cast<float>(channel(t[k], 16));
        g += weight * static_cast<float>(channel(t[k], 8));
        b += weight * static_cast<float>(channel(t[k], 0));
      }
      // Fully transparent pixels stop here, before the divisions by a.
      if (a <= 0) continue;
      auto out8 = [](float value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f); };
      row[i] = out8(a * ta) << 24 | out8(r / a * tr) << 16 | out8(g / a * tg) << 8 | out8(b / a * tb);
    }
  }
}

}  // namespace engine
