/*
 * Lights an area by multiplying its colours with an ambient colour plus a sum of lights, worked
 * out at a quarter of the resolution in each direction. The CPU path sums the lights on a coarse
 * grid, caps the sums and scales the surface's pixels by values interpolated between samples. The
 * renderer path adds cached gradient textures into a small target texture, which the caller then
 * copies over the area. Both take a light's shape from lightFalloff, so a change there alters
 * both.
 */
#include "engine/backend/sdl_light_maps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"

namespace engine {
namespace {

constexpr int gradientSide = 256;
constexpr float degreesPerRadian = 180.0f / 3.14159265f;

// How much of a light reaches a point: d is the distance over the outer radius, inner the inner
// radius over the outer one, angle the angle in degrees between the light's axis and the point.
float lightFalloff(float d, float inner, float angle, float halfInnerAngle, float halfOuterAngle) {
  float radial = 0;
  if (d <= inner) {
    radial = 1;
  } else if (d < 1) {
    // A smoothstep from 1 at the inner radius to 0 at the edge: with inner 0.5 and d 0.75, t is
    // 0.5 and radial 0.5. An inner of 1 cannot divide by zero, as d would then have passed the
    // first test.
    const float t = (d - inner) / (1 - inner);
    radial = 1 - t * t * (3 - 2 * t);
  }
  if (radial <= 0 || angle <= halfInnerAngle) return radial;
  // The two angle tests leave only angles strictly between the limits, so the divisor below is
  // positive. With limits 30 and 60, an angle of 45 halves the radial part.
  if (angle >= halfOuterAngle) return 0;
  return radial * (1 - (angle - halfInnerAngle) / (halfOuterAngle - halfInnerAngle));
}

}  // namespace

void SdlCpuLightMap::multiply(SDL_Surface& surface, Color ambient, std::span<const LightDraw> lights, RectF area) {
  // The area is rounded to whole pixels and cut to the surface, so the pixel loop below stays
  // inside its memory; nothing is drawn when no pixel is left.
  const int x0 = std::max(0, static_cast<int>(std::lround(area.x)));
  const int y0 = std::max(0, static_cast<int>(std::lround(area.y)));
  const int x1 = std::min(surface.w, static_cast<int>(std::lround(area.x + area.w)));
  const int y1 = std::min(surface.h, static_cast<int>(std::lround(area.y + area.h)));
  if (x0 >= x1 || y0 >= y1) return;
  constexpr int step = lightMapDivisor;
  // One sample more than the number of cells, so that each pixel has a sample on both sides: a
  // width of 10 gives 4 samples, at 0, 4, 8 and 12.
  const int gw = (x1 - x0 + step - 1) / step + 1, gh = (y1 - y0 + step - 1) / step + 1;
  grid_.resize(static_cast<std::size_t>(gw) * gh * 3);
  for (std::size_t i = 0; i < grid_.size(); i += 3) {
    grid_[i] = ambient.r;
    grid_[i + 1] = ambient.g;
    grid_[i + 2] = ambient.b;
  }
  for (const LightDraw& light : lights) {
    const float outer = light.outerRadius;
    if (outer <= 0 || light.intensity <= 0) continue;
    const float inner = std::clamp(light.innerRadius / outer, 0.0f, 1.0f);
    const float halfInner = std::clamp(light.innerAngle, 0.0f, 360.0f) / 2;
    const float halfOuter = std::max(halfInner, std::clamp(light.outerAngle, 0.0f, 360.0f) / 2);
    const float radians = light.direction / degreesPerRadian;
    // Direction 0 points up and angles grow counter-clockwise: 90 gives (-1, 0), which is left.
    const float ux = -std::sin(radians), uy = -std::cos(radians);  // the axis on the screen (y down)
    const float cosInner = std::cos(halfInner / degreesPerRadian);
    // For a full circle the limit lies below any cosine, so the point straight behind the light,
    // with cosine -1, is not cut off.
    const float cosOuter = halfOuter >= 180 ? -2.0f : std::cos(halfOuter / degreesPerRadian);
    const float r = light.color.r * light.intensity, g = light.color.g * light.intensity,
                b = light.color.b * light.intensity;
    // Only the samples in the square around the light are visited, clamped to the grid because the
    // light's centre may lie outside the area.
    const int gx0 = std::max(0, static_cast<int>(std::floor((light.center.x - outer - x0) / step)));
    const int gx1 = std::min(gw - 1, static_cast<int>(std::ceil((light.center.x + outer - x0) / step)));
    const int gy0 = std::max(0, static_cast<int>(std::floor((light.center.y - outer - y0) / step)));
    const int gy1 = std::min(gh - 1, static_cast<int>(std::ceil((light.center.y + outer - y0) / step)));
    for (int gy = gy0; gy <= gy1; ++gy) {
      const float dy = static_cast<float>(y0 + gy * step) - light.center.y;
      for (int gx = gx0; gx <= gx1; ++gx) {
        const float dx = static_cast<float>(x0 + gx * step) - light.center.x;
        const float dist = std::sqrt(dx * dx + dy * dy);
        if (dist >= outer) continue;
        float angle = 0;  // only needed between the inner and the outer angle
        if (halfInner < 180 && dist > 0) {
          const float cosine = (dx * ux + dy * uy) / dist;
          // Comparing cosines settles most of the cone without an acos; a larger cosine means a
          // smaller angle. The angle stays 0, meaning full light, inside the inner cone.
          if (cosine <= cosOuter) continue;
          if (cosine < cosInner) angle = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * degreesPerRadian;
        }
        const float f = lightFalloff(dist / outer, inner, angle, halfInner, halfOuter);
        if (f <= 0) continue;
        float* cell = &grid_[(static_cast<std::size_t>(gy) * gw + gx) * 3];
        cell[0] += r * f;
        cell[1] += g * f;
        cell[2] += b * f;
      }
    }
  }
  // The cap at 1 means that light can restore a pixel's own colour but not exceed it. A value of 1
  // becomes 2^24, which shifted right by 16 is the factor 256, so a channel of 200 stays 200; 0.5
  // gives 128 and turns 200 into 100.
  for (float& v : grid_) v = std::min(v, 1.0f) * 65536 * 256;  // 8.16 fixed point below
  row_.resize(static_cast<std::size_t>(gw) * 3);
  for (int y = y0; y < y1; ++y) {
    const int gy = (y - y0) / step;
    const float fy = static_cast<float>((y - y0) % step) / step;
    const float* top = &grid_[static_cast<std::size_t>(gy) * gw * 3];
    const float* bottom = top + (gy + 1 < gh ? gw * 3 : 0);
    // The vertical interpolation is done once per pixel row for all samples, which leaves plain
    // integer additions for the pixels.
    for (int i = 0; i < gw * 3; ++i) row_[i] = top[i] + (bottom[i] - top[i]) * fy;
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
    for (int gx = 0, x = x0; x < x1; ++gx) {
      const float* a = &row_[static_cast<std::size_t>(gx) * 3];
      const float* c = gx + 1 < gw ? a + 3 : a;
      auto mr = static_cast<std::int32_t>(a[0]), mg = static_cast<std::int32_t>(a[1]),
           mb = static_cast<std::int32_t>(a[2]);
      // The change per pixel within a cell. Each cell starts again from its own sample, so the
      // rounding loss does not build up along the row.
      const auto dr = static_cast<std::int32_t>((c[0] - a[0]) / step),
                 dg = static_cast<std::int32_t>((c[1] - a[1]) / step),
                 db = static_cast<std::int32_t>((c[2] - a[2]) / step);
      for (const int end = std::min(x + step, x1); x < end; ++x, mr += dr, mg += dg, mb += db) {
        const std::uint32_t p = row[x];  // ARGB8888
        // Alpha is kept and only the three colours are scaled.
        row[x] = (p & 0xFF000000u) | ((((p >> 16) & 0xFF) * static_cast<std::uint32_t>(mr >> 16) >> 8) << 16) |
                 ((((p >> 8) & 0xFF) * static_cast<std::uint32_t>(mg >> 16) >> 8) << 8) |
                 ((p & 0xFF) * static_cast<std::uint32_t>(mb >> 16) >> 8);
      }
    }
  }
}

SDL_Texture* SdlTargetLightMap::draw(Color ambient, std::span<const LightDraw> lights, RectF area) {
  SDL_Renderer* renderer = target_.renderer;
  // Rounded up and at least 1, so that a thin area still gets a valid texture: 1001 pixels make a
  // map 251 wide.
  const int w = std::max(1, static_cast<int>(std::ceil(area.w / lightMapDivisor)));
  const int h = std::max(1, static_cast<int>(std::ceil(area.h / lightMapDivisor)));
  if (!ensureMap(w, h) || SDL_SetRenderTarget(renderer, map_.get()) != 0) return nullptr;
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  // The map starts as plain ambient light, and the gradients are added on top of it.
  SDL_SetRenderDrawColor(renderer, sdl::byte(ambient.r), sdl::byte(ambient.g), sdl::byte(ambient.b), 255);
  SDL_RenderClear(renderer);
  const float scale = 1.0f / lightMapDivisor;
  for (const LightDraw& light : lights) {
    if (light.outerRadius <= 0 || light.intensity <= 0) continue;
    SDL_Texture* g = gradient(light.innerRadius / light.outerRadius, light.innerAngle, light.outerAngle);
    if (!g) continue;
    // Colour modulation stops at 1, so a brighter light is added in several passes.
    const int passes = std::clamp(static_cast<int>(std::ceil(light.intensity)), 1, 8);
    // An intensity of 2.5 is split into 3 passes of about 0.83 each.
    const float each = light.intensity / passes;
    SDL_SetTextureColorMod(g, sdl::byte(light.color.r * each), sdl::byte(light.color.g * each),
                           sdl::byte(light.color.b * each));
    const float r = light.outerRadius * scale;
    // The light's square in map pixels, relative to the area's corner and not to the output's.
    const SDL_FRect dst{(light.center.x - area.x) * scale - r, (light.center.y - area.y) * scale - r, 2 * r, 2 * r};
    for (int i = 0; i < passes; ++i) {
      // A full circle looks the same at any angle and needs no turning. The sign is flipped
      // because SDL turns clockwise while directions grow counter-clockwise; a null centre turns
      // the gradient about the light itself.
      if (light.innerAngle >= 360 || light.direction == 0) SDL_RenderCopyF(renderer, g, nullptr, &dst);
      else SDL_RenderCopyExF(renderer, g, nullptr, &dst, -light.direction, nullptr, SDL_FLIP_NONE);
    }
  }
  SDL_SetRenderTarget(renderer, nullptr);
  return map_.get();
}

void SdlTargetLightMap::dropTextures() {
  // SDL destroys a renderer's textures along with it, so these handles have to be emptied while
  // the renderer still exists. The next draw makes the textures anew.
  gradients_.clear();
  map_.reset();
  mapW_ = mapH_ = 0;
}

// A white radial gradient: full up to innerRatio of the radius, none at the edge; full within
// innerAngle of up, none beyond outerAngle.
SDL_Texture* SdlTargetLightMap::gradient(float innerRatio, float innerAngle, float outerAngle) {
  // The shape is rounded to 32nds of the radius and whole degrees, so that nearly equal lights
  // share one texture. The outer angle is at least the inner one. The angles stay below 1024 and
  // so fit their 10 bits in the key without overlapping.
  const int qi = static_cast<int>(std::lround(std::clamp(innerRatio, 0.0f, 1.0f) * 32));
  const int qa = static_cast<int>(std::lround(std::clamp(innerAngle, 0.0f, 360.0f)));
  const int qo = std::max(qa, static_cast<int>(std::lround(std::clamp(outerAngle, 0.0f, 360.0f))));
  const std::uint32_t key =
      static_cast<std::uint32_t>(qi) << 20 | static_cast<std::uint32_t>(qa) << 10 | static_cast<std::uint32_t>(qo);
  if (auto it = gradients_.find(key); it != gradients_.end()) return it->second.get();
  const sdl::Surface s = sdl::makeArgbSurface(gradientSide, gradientSide);
  if (!s) return nullptr;
  // Taken from the rounded values, not the arguments, so the texture suits every light that maps
  // to this key.
  const float inner = qi / 32.0f, halfInner = qa / 2.0f, halfOuter = qo / 2.0f;
  const float half = gradientSide / 2.0f;
  for (int y = 0; y < gradientSide; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < gradientSide; ++x) {
      const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
      // The cone is symmetric about the vertical axis, so the absolute dx gives an angle from 0 to
      // 180 for both sides.
      const float angle = qa < 360 ? std::atan2(std::fabs(dx), -dy) * degreesPerRadian : 0;  // 0 = up
      const float v1 = lightFalloff(std::sqrt(dx * dx + dy * dy), inner, angle, halfInner, halfOuter);
      const auto v = static_cast<std::uint32_t>(std::lround(v1 * 255));
      // The falloff is in the colour while alpha stays full, since additive blending multiplies
      // the colour by alpha before adding it.
      row[x] = 0xFF000000u | v << 16 | v << 8 | v;
    }
  }
  sdl::Texture texture = sdl::textureFrom(target_.renderer, s.get());
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_ADD);
  SDL_SetTextureScaleMode(texture.get(), target_.scaleMode);
  return gradients_.emplace(key, std::move(texture)).first->second.get();
}

bool SdlTargetLightMap::ensureMap(int w, int h) {
  // The map is reused while its size stays the same. After a failure map_ is empty, so creation is
  // tried again at the next draw, but the warning is not repeated.
  if (map_ && mapW_ == w && mapH_ == h) return true;
  map_.reset();
  if (SDL_RenderTargetSupported(target_.renderer))
    map_.reset(SDL_CreateTexture(target_.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!map_) {
    if (!warned_) Log::warning(std::string("No light map: ") + SDL_GetError());
    warned_ = true;
    return false;
  }
  mapW_ = w;
  mapH_ = h;
  // With this mode, copying the map multiplies the colours beneath it.
  SDL_SetTextureBlendMode(map_.get(), SDL_BLENDMODE_MOD);
  SDL_SetTextureScaleMode(map_.get(), target_.scaleMode);
  return true;
}

}  // namespace engine
