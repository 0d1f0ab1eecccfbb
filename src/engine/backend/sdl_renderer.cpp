#include "engine/backend/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int maxPictureSide = 8192;
constexpr int maxFontSize = 512;
constexpr std::size_t maxSvgBytes = 64 << 20;
constexpr int gradientSide = 256;
constexpr std::uint64_t textKeepFrames = 120;  // unused rendered texts and prepared sprites are dropped after this
constexpr int maxPreparedSide = 2048;
constexpr float degreesPerRadian = 180.0f / 3.14159265f;
constexpr std::size_t maxPreparedPixels = std::size_t{16} << 20;  // 64 MB of prepared sprites at most

Uint8 byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

class SdlPicture final : public Picture {
 public:
  SdlPicture(std::string name, std::filesystem::path file, int w, int h, const void* owner)
      : name_(std::move(name)), file_(std::move(file)), width_(w), height_(h), owner_(owner) {}
  ~SdlPicture() override {
    if (source) SDL_FreeSurface(source);
  }
  SdlPicture(const SdlPicture&) = delete;
  SdlPicture& operator=(const SdlPicture&) = delete;
  int width() const override { return width_; }
  int height() const override { return height_; }
  const std::string& name() const override { return name_; }

  const std::filesystem::path& file() const { return file_; }
  const void* owner() const { return owner_; }

  // The texture on the current SDL renderer; made again from the file after the renderer changed.
  SDL_Texture* texture = nullptr;
  bool unreadable = false;
  // Software rendering: the pixels (ARGB8888), from which prepared sprites are made.
  SDL_Surface* source = nullptr;

 private:
  std::string name_;
  std::filesystem::path file_;
  int width_, height_;
  const void* owner_;
};

// Whether an SVG text has a root element with a size (width and height, or a view box). SDL_image
// gives up on an SVG without one, but leaks what it parsed, so such a text is refused first.
bool svgHasSize(std::string_view text) {
  const std::size_t open = text.find("<svg");
  if (open == std::string_view::npos) return false;
  const std::size_t close = text.find('>', open);
  if (close == std::string_view::npos) return false;
  const std::string_view tag = text.substr(open, close - open);
  return tag.find("viewBox") != std::string_view::npos ||
         (tag.find("width") != std::string_view::npos && tag.find("height") != std::string_view::npos);
}

SDL_Surface* loadSurface(const std::filesystem::path& file) {
  SDL_Surface* surface = nullptr;
  if (file.extension() == ".svg") {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      SDL_SetError("the file cannot be read");
      return nullptr;
    }
    if (text.size() > maxSvgBytes) {
      SDL_SetError("the file is too large");
      return nullptr;
    }
    if (!svgHasSize(text)) {
      SDL_SetError("no <svg> element with a size");
      return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) return nullptr;
    surface = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
  } else {
    surface = IMG_Load(file.string().c_str());
  }
  if (surface && (surface->w <= 0 || surface->h <= 0 || surface->w > maxPictureSide || surface->h > maxPictureSide)) {
    SDL_SetError("its size %dx%d is out of range", surface->w, surface->h);
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

// A picture as one sprite draws it (software rendering, where scaling, turning and tinting while
// drawing are slow): scaled to its size in pixels, turned and tinted once, then drawn as a plain
// copy. Made the second frame the same drawing is asked for, so one that changes every frame (an
// animated size, angle or tint) makes none.
struct PreparedKey {
  const SdlPicture* picture;
  int w, h;
  float rotation;
  std::uint32_t tint;  // RGBA bytes
  friend bool operator==(const PreparedKey&, const PreparedKey&) = default;
};
struct PreparedKeyHash {
  std::size_t operator()(const PreparedKey& k) const {
    std::uint32_t angle = 0;
    std::memcpy(&angle, &k.rotation, sizeof angle);
    std::size_t h = std::hash<const void*>()(k.picture);
    for (std::size_t v : {std::size_t(k.w), std::size_t(k.h), std::size_t(angle), std::size_t(k.tint)})
      h = h * 1000003u ^ v;
    return h;
  }
};
struct PreparedSprite {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;  // of the texture: the turned rectangle's bounding box
  std::uint64_t lastUsed = 0;
  int frames = 0;  // frames it was asked for in
};

// One channel of an ARGB8888 pixel.
constexpr std::uint32_t channel(std::uint32_t p, int shift) { return (p >> shift) & 0xFF; }

// Draws the source scaled to w × h, turned by degrees counter-clockwise around the middle of out and
// multiplied by tint, into out (cleared first); bilinear sampling weighted by alpha, so transparent
// surroundings do not darken the edges.
void prepareSprite(const SDL_Surface& source, int w, int h, float degrees, Color tint, SDL_Surface& out) {
  const float radians = degrees / degreesPerRadian;
  const float cs = std::cos(radians), sn = std::sin(radians);
  const float sx = static_cast<float>(source.w) / w, sy = static_cast<float>(source.h) / h;
  const float tr = std::clamp(tint.r, 0.0f, 1.0f), tg = std::clamp(tint.g, 0.0f, 1.0f),
              tb = std::clamp(tint.b, 0.0f, 1.0f), ta = std::clamp(tint.a, 0.0f, 1.0f);
  auto texel = [&](int x, int y) {
    x = std::clamp(x, 0, source.w - 1);
    y = std::clamp(y, 0, source.h - 1);
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(source.pixels) + y * source.pitch)[x];
  };
  for (int j = 0; j < out.h; ++j) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out.pixels) + j * out.pitch);
    for (int i = 0; i < out.w; ++i) {
      row[i] = 0;
      // The pixel's centre, from the middle of out (y down), turned back into the picture.
      const float ox = i + 0.5f - out.w / 2.0f, oy = j + 0.5f - out.h / 2.0f;
      const float u = ox * cs - oy * sn + w / 2.0f, v = ox * sn + oy * cs + h / 2.0f;
      if (u < 0 || v < 0 || u >= w || v >= h) continue;
      const float px = u * sx - 0.5f, py = v * sy - 0.5f;
      const int x0 = static_cast<int>(std::floor(px)), y0 = static_cast<int>(std::floor(py));
      const float fx = px - x0, fy = py - y0;
      const std::uint32_t t[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1), texel(x0 + 1, y0 + 1)};
      const float wt[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
      float a = 0, r = 0, g = 0, b = 0;
      for (int k = 0; k < 4; ++k) {
        const float weight = wt[k] * static_cast<float>(channel(t[k], 24));
        a += weight;
        r += weight * static_cast<float>(channel(t[k], 16));
        g += weight * static_cast<float>(channel(t[k], 8));
        b += weight * static_cast<float>(channel(t[k], 0));
      }
      if (a <= 0) continue;
      auto out8 = [](float value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f); };
      row[i] = out8(a * ta) << 24 | out8(r / a * tr) << 16 | out8(g / a * tg) << 8 | out8(b / a * tb);
    }
  }
}

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  std::uint64_t lastUsed = 0;
};

// One same-coloured piece of a laid-out line.
struct Piece {
  std::string_view text;
  Color color;
  int width = 0;
};

struct Line {
  std::size_t first = 0, count = 0;
  int width = 0;
};

std::size_t codePointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// How much of a light reaches a point: d is the distance over the outer radius, inner the inner
// radius over the outer one, angle the angle in degrees between the light's axis and the point.
float lightFalloff(float d, float inner, float angle, float halfInnerAngle, float halfOuterAngle) {
  float radial = 0;
  if (d <= inner) {
    radial = 1;
  } else if (d < 1) {
    const float t = (d - inner) / (1 - inner);
    radial = 1 - t * t * (3 - 2 * t);
  }
  if (radial <= 0 || angle <= halfInnerAngle) return radial;
  if (angle >= halfOuterAngle) return 0;
  return radial * (1 - (angle - halfInnerAngle) / (halfOuterAngle - halfInnerAngle));
}


}  // namespace

struct SdlRenderer::Impl {
  const Assets& assets;
  std::function<ScreenSize()> offscreenSize;  // set for the offscreen renderer
  SDL_Surface* surface = nullptr;             // the offscreen picture
  SDL_Renderer* renderer = nullptr;
  bool ownsRenderer = false;
  bool ttfReady = false;
  // SDL's software renderer filters slowly, so it scales with the nearest pixel. The light map is
  // drawn at a quarter of the resolution (it is smooth); offscreen it is computed on the CPU and
  // multiplied into the picture directly, with bilinear filtering.
  SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
  bool software = false;
  static constexpr int lightMapDivisor = 4;
  std::vector<float> lightGrid;  // offscreen: r, g, b per sample, one sample every lightMapDivisor pixels
  std::vector<float> lightRow;

  std::unordered_map<std::string, std::shared_ptr<SdlPicture>> pictures;
  std::map<int, TTF_Font*> fonts;
  bool fontMissing = false;
  std::unordered_map<std::string, TextTexture> texts;
  std::unordered_map<PreparedKey, PreparedSprite, PreparedKeyHash> prepared;
  std::size_t preparedPixels = 0;
  std::unordered_map<std::uint32_t, SDL_Texture*> gradients;
  SDL_Texture* lightMap = nullptr;
  int lightMapW = 0, lightMapH = 0;
  bool lightMapWarned = false;
  std::uint64_t frame = 0;

  std::vector<SDL_Rect> clips;  // each the intersection of those below it
  std::vector<Piece> pieces;
  std::vector<Line> lines;
  std::string scratch;
  std::string textKey;

  explicit Impl(const Assets& a) : assets(a) {
    ttfReady = TTF_Init() == 0;
    if (!ttfReady) Log::warning(std::string("Text cannot be drawn: ") + TTF_GetError());
  }

  ~Impl() {
    dropTextures();
    for (auto& [size, font] : fonts) TTF_CloseFont(font);
    if (ttfReady) TTF_Quit();
    const bool offscreen = ownsRenderer;
    destroyOffscreen();
    // Offscreen, SDL may be used without being started, and nothing else frees what it keeps for
    // this thread (its error texts).
    if (offscreen && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_TLSCleanup();
  }

  // Everything made on the SDL renderer goes; pictures make their textures again when next drawn.
  void dropTextures() {
    for (auto& [path, picture] : pictures)
      if (picture && picture->texture) {
        SDL_DestroyTexture(picture->texture);
        picture->texture = nullptr;
      }
    for (auto& [key, text] : texts) SDL_DestroyTexture(text.texture);
    texts.clear();
    for (auto& [key, sprite] : prepared)
      if (sprite.texture) SDL_DestroyTexture(sprite.texture);
    prepared.clear();
    preparedPixels = 0;
    for (auto& [key, texture] : gradients) SDL_DestroyTexture(texture);
    gradients.clear();
    if (lightMap) SDL_DestroyTexture(lightMap);
    lightMap = nullptr;
    lightMapW = lightMapH = 0;
  }

  void destroyOffscreen() {
    if (ownsRenderer && renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = nullptr;
  }

  void makeOffscreen(ScreenSize size) {
    dropTextures();
    destroyOffscreen();
    ownsRenderer = true;
    surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(size.width, 1), std::max(size.height, 1), 32,
                                             SDL_PIXELFORMAT_ARGB8888);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) Log::warning(std::string("The offscreen renderer cannot start: ") + SDL_GetError());
    learnRenderer();
  }

  void learnRenderer() {
    SDL_RendererInfo info{};
    software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    scaleMode = software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  }

  // ---- clipping ------------------------------------------------------------------------------

  bool clippedAway() const { return !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0); }

  void applyClip() {
    if (!renderer) return;
    if (clips.empty() || clippedAway())
      SDL_RenderSetClipRect(renderer, nullptr);  // an empty clip draws nothing anyway (tested before drawing)
    else
      SDL_RenderSetClipRect(renderer, &clips.back());
  }

  // ---- pictures ------------------------------------------------------------------------------

  SDL_Texture* textureOf(SdlPicture& picture) {
    if (picture.texture || picture.unreadable || !renderer) return picture.texture;
    SDL_Surface* s = loadSurface(picture.file());
    if (s) {
      picture.texture = SDL_CreateTextureFromSurface(renderer, s);
      keepSource(picture, s);
      SDL_FreeSurface(s);
    }
    if (!picture.texture) {
      picture.unreadable = true;
      Log::warning("The picture \"" + picture.name() + "\" cannot be read again: " + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture.texture, scaleMode);
    return picture.texture;
  }

  void keepSource(SdlPicture& picture, SDL_Surface* loaded) {
    if (software && !picture.source) picture.source = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  }

  // The prepared sprite for a drawing, once it is asked for in a second frame; nullptr while it is
  // not (or cannot be) made.
  const PreparedSprite* preparedSprite(SdlPicture& picture, int w, int h, float rotation, Color tint) {
    if (!picture.source || w <= 0 || h <= 0 || w > maxPreparedSide || h > maxPreparedSide) return nullptr;
    const std::uint32_t tintBytes = std::uint32_t{byte(tint.r)} << 24 | std::uint32_t{byte(tint.g)} << 16 |
                                    std::uint32_t{byte(tint.b)} << 8 | byte(tint.a);
    PreparedSprite& entry = prepared[PreparedKey{&picture, w, h, rotation, tintBytes}];
    if (entry.frames == 0 || entry.lastUsed != frame) ++entry.frames;
    entry.lastUsed = frame;
    if (entry.texture) return &entry;
    if (entry.frames < 2) return nullptr;
    int bw = w, bh = h;
    if (rotation != 0) {
      const float radians = rotation / degreesPerRadian;
      const float cs = std::fabs(std::cos(radians)), sn = std::fabs(std::sin(radians));
      bw = 2 * static_cast<int>(std::ceil((cs * w + sn * h) / 2));
      bh = 2 * static_cast<int>(std::ceil((sn * w + cs * h) / 2));
    }
    const auto pixels = static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh);
    if (preparedPixels + pixels > maxPreparedPixels) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, bw, bh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    prepareSprite(*picture.source, w, h, rotation, tint, *s);
    entry.texture = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    entry.w = bw;
    entry.h = bh;
    preparedPixels += pixels;
    return &entry;
  }

  // ---- text ----------------------------------------------------------------------------------

  TTF_Font* font(float size) {
    if (!ttfReady || fontMissing) return nullptr;
    const int px = std::clamp(static_cast<int>(std::lround(size)), 1, maxFontSize);
    if (auto it = fonts.find(px); it != fonts.end()) return it->second;
    const auto file = assets.find("Fonts/DejaVuSans.ttf");
    TTF_Font* f = file ? TTF_OpenFont(file->string().c_str(), px) : nullptr;
    if (!f) {
      fontMissing = true;
      Log::warning(std::string("The font \"Fonts/DejaVuSans.ttf\" cannot be loaded") +
                   (file ? std::string(": ") + TTF_GetError() : std::string()));
      return nullptr;
    }
    fonts.emplace(px, f);
    return f;
  }

  int measure(TTF_Font* f, std::string_view text) {
    if (text.empty()) return 0;
    scratch.assign(text);
    int w = 0;
    return TTF_SizeUTF8(f, scratch.c_str(), &w, nullptr) == 0 ? w : 0;
  }

  void startLine() { lines.push_back({pieces.size(), 0, 0}); }

  void append(std::string_view text, Color color) {
    Line& line = lines.back();
    if (line.count > 0) {
      Piece& last = pieces.back();
      if (last.text.data() + last.text.size() == text.data() && last.color == color) {
        last.text = std::string_view(last.text.data(), last.text.size() + text.size());
        return;
      }
    }
    pieces.push_back({text, color, 0});
    ++line.count;
  }

  void trimTrailingSpaces() {
    Line& line = lines.back();
    while (line.count > 0) {
      Piece& last = pieces.back();
      const std::size_t end = last.text.find_last_not_of(' ');
      if (end != std::string_view::npos) {
        last.text = last.text.substr(0, end + 1);
        return;
      }
      pieces.pop_back();
      --line.count;
    }
  }

  void finishLine(TTF_Font* f) {
    Line& line = lines.back();
    line.width = 0;
    for (std::size_t i = line.first; i < line.first + line.count; ++i)
      line.width += pieces[i].width = measure(f, pieces[i].text);
  }

  // Lays the runs out into lines and pieces; word wrap breaks at spaces, or inside a word that
  // alone is wider than the box.
  void layout(TTF_Font* f, std::span<const TextRun> runs, float boxWidth, bool wrap) {
    pieces.clear();
    lines.clear();
    startLine();
    int lineWidth = 0;        // estimated from the tokens
    bool breakable = false;   // a space came after the last word of the line
    bool wrapped = false;     // the line began by wrapping (its leading spaces are dropped)
    auto newLine = [&](bool byWrap) {
      finishLine(f);
      startLine();
      lineWidth = 0;
      breakable = false;
      wrapped = byWrap;
    };
    for (const TextRun& run : runs) {
      const std::string_view text = run.text;
      std::size_t i = 0;
      while (i < text.size()) {
        if (text[i] == '\n') {
          trimTrailingSpaces();
          newLine(false);
          ++i;
          continue;
        }
        if (text[i] == ' ') {
          std::size_t j = text.find_first_not_of(' ', i);
          if (j == std::string_view::npos) j = text.size();
          if (!(wrapped && lines.back().count == 0)) {
            append(text.substr(i, j - i), run.color);
            lineWidth += measure(f, text.substr(i, j - i));
            breakable = true;
          }
          i = j;
          continue;
        }
        std::size_t j = text.find_first_of(" \n", i);
        if (j == std::string_view::npos) j = text.size();
        std::string_view word = text.substr(i, j - i);
        int w = measure(f, word);
        if (wrap && lineWidth > 0 && lineWidth + w > boxWidth && breakable) {
          trimTrailingSpaces();
          newLine(true);
        }
        while (wrap && lineWidth == 0 && w > boxWidth && word.size() > codePointLength(word[0])) {
          std::size_t fit = codePointLength(word[0]);
          for (std::size_t next = fit; next < word.size();) {
            next += codePointLength(word[next]);
            if (next > word.size() || measure(f, word.substr(0, next)) > boxWidth) break;
            fit = next;
          }
          append(word.substr(0, fit), run.color);
          newLine(true);
          word = word.substr(fit);
          w = measure(f, word);
        }
        append(word, run.color);
        lineWidth += w;
        breakable = false;
        i = j;
      }
    }
    trimTrailingSpaces();
    finishLine(f);
  }

  TextTexture* textTexture(TTF_Font* f, int px, std::string_view text) {
    textKey.assign(reinterpret_cast<const char*>(&px), sizeof px);
    textKey.append(text);
    if (auto it = texts.find(textKey); it != texts.end()) {
      it->second.lastUsed = frame;
      return &it->second;
    }
    scratch.assign(text);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, scratch.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    TextTexture t{SDL_CreateTextureFromSurface(renderer, s), s->w, s->h, frame};
    SDL_FreeSurface(s);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return &texts.emplace(textKey, t).first->second;
  }

  // ---- lights --------------------------------------------------------------------------------

  // A white radial gradient: full up to innerRatio of the radius, none at the edge; full within
  // innerAngle of up, none beyond outerAngle.
  SDL_Texture* gradient(float innerRatio, float innerAngle, float outerAngle) {
    const int qi = static_cast<int>(std::lround(std::clamp(innerRatio, 0.0f, 1.0f) * 32));
    const int qa = static_cast<int>(std::lround(std::clamp(innerAngle, 0.0f, 360.0f)));
    const int qo = std::max(qa, static_cast<int>(std::lround(std::clamp(outerAngle, 0.0f, 360.0f))));
    const std::uint32_t key = static_cast<std::uint32_t>(qi) << 20 | static_cast<std::uint32_t>(qa) << 10 |
                              static_cast<std::uint32_t>(qo);
    if (auto it = gradients.find(key); it != gradients.end()) return it->second;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, gradientSide, gradientSide, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const float inner = qi / 32.0f, halfInner = qa / 2.0f, halfOuter = qo / 2.0f;
    const float half = gradientSide / 2.0f;
    for (int y = 0; y < gradientSide; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < gradientSide; ++x) {
        const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
        const float angle = qa < 360 ? std::atan2(std::fabs(dx), -dy) * degreesPerRadian : 0;  // 0 = up
        const float v1 = lightFalloff(std::sqrt(dx * dx + dy * dy), inner, angle, halfInner, halfOuter);
        const auto v = static_cast<std::uint32_t>(std::lround(v1 * 255));
        row[x] = 0xFF000000u | v << 16 | v << 8 | v;
      }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    SDL_SetTextureScaleMode(texture, scaleMode);
    gradients.emplace(key, texture);
    return texture;
  }

  // The light map of the offscreen picture: lights summed on a coarse grid, then every pixel of the
  // area multiplied by the grid's bilinear value.
  void multiplyLightMap(Color ambient, std::span<const LightDraw> lights, RectF area) {
    SDL_RenderFlush(renderer);
    const int x0 = std::max(0, static_cast<int>(std::lround(area.x)));
    const int y0 = std::max(0, static_cast<int>(std::lround(area.y)));
    const int x1 = std::min(surface->w, static_cast<int>(std::lround(area.x + area.w)));
    const int y1 = std::min(surface->h, static_cast<int>(std::lround(area.y + area.h)));
    if (x0 >= x1 || y0 >= y1) return;
    constexpr int step = lightMapDivisor;
    const int gw = (x1 - x0 + step - 1) / step + 1, gh = (y1 - y0 + step - 1) / step + 1;
    lightGrid.resize(static_cast<std::size_t>(gw) * gh * 3);
    for (std::size_t i = 0; i < lightGrid.size(); i += 3) {
      lightGrid[i] = ambient.r;
      lightGrid[i + 1] = ambient.g;
      lightGrid[i + 2] = ambient.b;
    }
    for (const LightDraw& light : lights) {
      const float outer = light.outerRadius;
      if (outer <= 0 || light.intensity <= 0) continue;
      const float inner = std::clamp(light.innerRadius / outer, 0.0f, 1.0f);
      const float halfInner = std::clamp(light.innerAngle, 0.0f, 360.0f) / 2;
      const float halfOuter = std::max(halfInner, std::clamp(light.outerAngle, 0.0f, 360.0f) / 2);
      const float radians = light.direction / degreesPerRadian;
      const float ux = -std::sin(radians), uy = -std::cos(radians);  // the axis on the screen (y down)
      const float cosInner = std::cos(halfInner / degreesPerRadian);
      const float cosOuter = halfOuter >= 180 ? -2.0f : std::cos(halfOuter / degreesPerRadian);
      const float r = light.color.r * light.intensity, g = light.color.g * light.intensity,
                  b = light.color.b * light.intensity;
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
            if (cosine <= cosOuter) continue;
            if (cosine < cosInner) angle = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * degreesPerRadian;
          }
          const float f = lightFalloff(dist / outer, inner, angle, halfInner, halfOuter);
          if (f <= 0) continue;
          float* cell = &lightGrid[(static_cast<std::size_t>(gy) * gw + gx) * 3];
          cell[0] += r * f;
          cell[1] += g * f;
          cell[2] += b * f;
        }
      }
    }
    for (float& v : lightGrid) v = std::min(v, 1.0f) * 65536 * 256;  // 8.16 fixed point below
    lightRow.resize(static_cast<std::size_t>(gw) * 3);
    for (int y = y0; y < y1; ++y) {
      const int gy = (y - y0) / step;
      const float fy = static_cast<float>((y - y0) % step) / step;
      const float* top = &lightGrid[static_cast<std::size_t>(gy) * gw * 3];
      const float* bottom = top + (gy + 1 < gh ? gw * 3 : 0);
      for (int i = 0; i < gw * 3; ++i) lightRow[i] = top[i] + (bottom[i] - top[i]) * fy;
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
      for (int gx = 0, x = x0; x < x1; ++gx) {
        const float* a = &lightRow[static_cast<std::size_t>(gx) * 3];
        const float* c = gx + 1 < gw ? a + 3 : a;
        auto mr = static_cast<std::int32_t>(a[0]), mg = static_cast<std::int32_t>(a[1]),
             mb = static_cast<std::int32_t>(a[2]);
        const auto dr = static_cast<std::int32_t>((c[0] - a[0]) / step), dg = static_cast<std::int32_t>((c[1] - a[1]) / step),
                   db = static_cast<std::int32_t>((c[2] - a[2]) / step);
        for (const int end = std::min(x + step, x1); x < end; ++x, mr += dr, mg += dg, mb += db) {
          const std::uint32_t p = row[x];  // ARGB8888
          row[x] = (p & 0xFF000000u) | ((((p >> 16) & 0xFF) * static_cast<std::uint32_t>(mr >> 16) >> 8) << 16) |
                   ((((p >> 8) & 0xFF) * static_cast<std::uint32_t>(mg >> 16) >> 8) << 8) |
                   ((p & 0xFF) * static_cast<std::uint32_t>(mb >> 16) >> 8);
        }
      }
    }
  }

  bool ensureLightMap(int w, int h) {
    if (lightMap && lightMapW == w && lightMapH == h) return true;
    if (lightMap) SDL_DestroyTexture(lightMap);
    lightMap = nullptr;
    if (SDL_RenderTargetSupported(renderer))
      lightMap = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!lightMap) {
      if (!lightMapWarned) Log::warning(std::string("No light map: ") + SDL_GetError());
      lightMapWarned = true;
      return false;
    }
    lightMapW = w;
    lightMapH = h;
    SDL_SetTextureBlendMode(lightMap, SDL_BLENDMODE_MOD);
    SDL_SetTextureScaleMode(lightMap, scaleMode);
    return true;
  }
};

SdlRenderer::SdlRenderer(SDL_Renderer* window, const Assets& assets) : impl_(std::make_unique<Impl>(assets)) {
  impl_->renderer = window;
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
  if (impl_->renderer) SDL_GetRendererOutputSize(impl_->renderer, &size.width, &size.height);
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
  std::erase_if(m.texts, [&](auto& entry) {
    if (entry.second.lastUsed + textKeepFrames >= m.frame) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
  std::erase_if(m.prepared, [&](auto& entry) {
    const PreparedSprite& sprite = entry.second;
    if (sprite.lastUsed + textKeepFrames >= m.frame) return false;
    if (sprite.texture) SDL_DestroyTexture(sprite.texture);
    m.preparedPixels -= static_cast<std::size_t>(sprite.w) * static_cast<std::size_t>(sprite.h);
    return true;
  });
}

void SdlRenderer::clear(Color color) {
  if (!impl_->renderer) return;
  SDL_SetRenderDrawColor(impl_->renderer, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
  SDL_RenderClear(impl_->renderer);
}

void SdlRenderer::fillRect(RectF rect, Color color) {
  if (!impl_->renderer || impl_->clippedAway() || color.a <= 0) return;
  SDL_SetRenderDrawBlendMode(impl_->renderer, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(impl_->renderer, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
  const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(impl_->renderer, &r);
}

void SdlRenderer::drawSprite(const Picture& picture, RectF dst, float rotationDegrees, Color tint) {
  if (!impl_->renderer || impl_->clippedAway() || tint.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
  auto* own = dynamic_cast<const SdlPicture*>(&picture);
  if (!own || own->owner() != this) return;
  auto& pic = const_cast<SdlPicture&>(*own);
  if (impl_->software) {
    // Unturned: the rounded rectangle; turned: the drawn size around the rounded centre.
    int x = static_cast<int>(std::lround(dst.x)), y = static_cast<int>(std::lround(dst.y));
    int w = static_cast<int>(std::lround(dst.x + dst.w)) - x, h = static_cast<int>(std::lround(dst.y + dst.h)) - y;
    if (rotationDegrees != 0) {
      w = static_cast<int>(std::lround(dst.w));
      h = static_cast<int>(std::lround(dst.h));
    }
    if (const PreparedSprite* ready = impl_->preparedSprite(pic, w, h, rotationDegrees, tint)) {
      if (rotationDegrees != 0) {
        x = static_cast<int>(std::lround(dst.x + dst.w / 2)) - ready->w / 2;
        y = static_cast<int>(std::lround(dst.y + dst.h / 2)) - ready->h / 2;
      }
      const SDL_Rect r{x, y, ready->w, ready->h};
      SDL_RenderCopy(impl_->renderer, ready->texture, nullptr, &r);
      return;
    }
  }
  SDL_Texture* texture = impl_->textureOf(pic);
  if (!texture) return;
  SDL_SetTextureColorMod(texture, byte(tint.r), byte(tint.g), byte(tint.b));
  SDL_SetTextureAlphaMod(texture, byte(tint.a));
  const SDL_FRect r{dst.x, dst.y, dst.w, dst.h};
  if (rotationDegrees == 0)
    SDL_RenderCopyF(impl_->renderer, texture, nullptr, &r);
  else
    SDL_RenderCopyExF(impl_->renderer, texture, nullptr, &r, -rotationDegrees, nullptr, SDL_FLIP_NONE);
}

void SdlRenderer::drawText(std::span<const TextRun> runs, RectF box, const TextStyle& style) {
  Impl& m = *impl_;
  if (!m.renderer || m.clippedAway()) return;
  TTF_Font* f = m.font(style.size);
  if (!f) return;
  m.layout(f, runs, box.w, style.wrap);
  const int px = std::clamp(static_cast<int>(std::lround(style.size)), 1, maxFontSize);
  const int skip = TTF_FontLineSkip(f);
  const float height = static_cast<float>(skip * static_cast<int>(m.lines.size()));
  float y = box.y;
  if (style.vAlign == VAlign::Middle) y += (box.h - height) / 2;
  if (style.vAlign == VAlign::Bottom) y += box.h - height;
  for (const Line& line : m.lines) {
    float x = box.x;
    if (style.hAlign == HAlign::Center) x += (box.w - line.width) / 2;
    if (style.hAlign == HAlign::Right) x += box.w - line.width;
    for (std::size_t i = line.first; i < line.first + line.count; ++i) {
      const Piece& piece = m.pieces[i];
      if (piece.color.a > 0 && !piece.text.empty())
        if (TextTexture* t = m.textTexture(f, px, piece.text)) {
          SDL_SetTextureColorMod(t->texture, byte(piece.color.r), byte(piece.color.g), byte(piece.color.b));
          SDL_SetTextureAlphaMod(t->texture, byte(piece.color.a));
          const SDL_FRect r{std::round(x), std::round(y), static_cast<float>(t->width), static_cast<float>(t->height)};
          SDL_RenderCopyF(m.renderer, t->texture, nullptr, &r);
        }
      x += static_cast<float>(piece.width);
    }
    y += static_cast<float>(skip);
  }
}

Vec2 SdlRenderer::measureText(std::span<const TextRun> runs, float boxWidth, const TextStyle& style) {
  Impl& m = *impl_;
  const bool empty = std::all_of(runs.begin(), runs.end(), [](const TextRun& r) { return r.text.empty(); });
  TTF_Font* f = empty ? nullptr : m.font(style.size);
  if (!f) return {};
  m.layout(f, runs, boxWidth, style.wrap);
  int width = 0;
  for (const Line& line : m.lines) width = std::max(width, line.width);
  return {static_cast<float>(width), static_cast<float>(TTF_FontLineSkip(f) * static_cast<int>(m.lines.size()))};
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

Sprite SdlRenderer::picture(std::string_view assetPath) {
  Impl& m = *impl_;
  const std::string key(assetPath);
  if (auto it = m.pictures.find(key); it != m.pictures.end()) return it->second;
  std::shared_ptr<SdlPicture> picture;
  const auto file = m.assets.find(assetPath, {".svg", ".png"});
  SDL_Surface* s = file ? loadSurface(*file) : nullptr;
  if (!file) {
    Log::warning("Missing picture \"" + key + "\"");
  } else if (!s) {
    Log::warning("The picture \"" + key + "\" cannot be read: " + SDL_GetError());
  } else {
    picture = std::make_shared<SdlPicture>(key, *file, s->w, s->h, this);
    m.keepSource(*picture, s);
    if (m.renderer) {
      picture->texture = SDL_CreateTextureFromSurface(m.renderer, s);
      if (picture->texture) {
        SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture->texture, m.scaleMode);
      }
    }
    SDL_FreeSurface(s);
  }
  m.pictures.emplace(key, picture);
  return picture;
}

bool SdlRenderer::savePng(const std::filesystem::path& file) {
  const ScreenSize size = outputSize();
  SDL_Surface* s = impl_->renderer && size.width > 0 && size.height > 0
                       ? SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 24, SDL_PIXELFORMAT_RGB24)
                       : nullptr;
  bool saved = s && SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0;
  if (saved) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    saved = IMG_SavePNG(s, file.string().c_str()) == 0;
  }
  if (!saved) Log::warning("The frame cannot be saved to \"" + file.string() + "\": " + SDL_GetError());
  if (s) SDL_FreeSurface(s);
  return saved;
}

void SdlRenderer::drawLightMap(Color ambient, std::span<const LightDraw> lights, RectF area) {
  Impl& m = *impl_;
  if (!m.renderer || area.w <= 0 || area.h <= 0) return;
  if (m.surface) return m.multiplyLightMap(ambient, lights, area);
  const int w = std::max(1, static_cast<int>(std::ceil(area.w / m.lightMapDivisor)));
  const int h = std::max(1, static_cast<int>(std::ceil(area.h / m.lightMapDivisor)));
  if (!m.ensureLightMap(w, h) || SDL_SetRenderTarget(m.renderer, m.lightMap) != 0) return;
  SDL_RenderSetClipRect(m.renderer, nullptr);
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(m.renderer, byte(ambient.r), byte(ambient.g), byte(ambient.b), 255);
  SDL_RenderClear(m.renderer);
  const float scale = 1.0f / m.lightMapDivisor;
  for (const LightDraw& light : lights) {
    if (light.outerRadius <= 0 || light.intensity <= 0) continue;
    SDL_Texture* g = m.gradient(light.innerRadius / light.outerRadius, light.innerAngle, light.outerAngle);
    if (!g) continue;
    // Colour modulation stops at 1, so a brighter light is added in several passes.
    const int passes = std::clamp(static_cast<int>(std::ceil(light.intensity)), 1, 8);
    const float each = light.intensity / passes;
    SDL_SetTextureColorMod(g, byte(light.color.r * each), byte(light.color.g * each), byte(light.color.b * each));
    const float r = light.outerRadius * scale;
    const SDL_FRect dst{(light.center.x - area.x) * scale - r, (light.center.y - area.y) * scale - r, 2 * r, 2 * r};
    for (int i = 0; i < passes; ++i) {
      if (light.innerAngle >= 360 || light.direction == 0)
        SDL_RenderCopyF(m.renderer, g, nullptr, &dst);
      else
        SDL_RenderCopyExF(m.renderer, g, nullptr, &dst, -light.direction, nullptr, SDL_FLIP_NONE);
    }
  }
  SDL_SetRenderTarget(m.renderer, nullptr);
  m.applyClip();
  const SDL_FRect dst{area.x, area.y, area.w, area.h};
  SDL_RenderCopyF(m.renderer, m.lightMap, nullptr, &dst);
}

Color SdlRenderer::readPixel(int x, int y) {
  const ScreenSize size = outputSize();
  if (!impl_->renderer || x < 0 || y < 0 || x >= size.width || y >= size.height) return Color::clear();
  std::uint32_t argb = 0;
  const SDL_Rect r{x, y, 1, 1};
  if (SDL_RenderReadPixels(impl_->renderer, &r, SDL_PIXELFORMAT_ARGB8888, &argb, 4) != 0) return Color::clear();
  auto channel = [&](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

}  // namespace engine
