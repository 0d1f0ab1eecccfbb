#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/text_layout.h"
#include "engine/ui/canvas.h"

namespace engine {

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  parse();
}

void Text::setRichText(bool on) {
  if (on == richText_) return;
  richText_ = on;
  parse();
}

void Text::parse() {
  ++revision_;
  if (richText_) runs_ = parseRichText(text_);
  else if (text_.empty()) runs_.clear();
  else runs_ = {RichTextRun{text_, std::nullopt}};
}

std::string Text::plainText() const { return engine::plainText(runs_); }

namespace {

constexpr std::string_view ellipsisMark = "\u2026";

}  // namespace

std::string Text::shownText() const {
  std::string shown = plainText();
  if (!ellipsis || !cut_.valid || cut_.count == std::string::npos) return shown;
  std::size_t bytes = 0;
  for (std::size_t n = 0; n < cut_.count && bytes < shown.size(); ++n)
    bytes += codePointLength(static_cast<unsigned char>(shown[bytes]));
  shown.resize(std::min(bytes, shown.size()));
  return shown.append(ellipsisMark);
}

namespace {

// Advances in ems on the wide side of the bundled font (an ASCII character, any other character:
// Cyrillic is wider) and its line height, for measuring without a renderer.
constexpr float asciiAdvance = 0.62f, otherAdvance = 0.74f, lineHeight = 1.17f;

}  // namespace

float Text::preferredHeight(float width) const {
  if (runs_.empty()) return 0;
  std::vector<TextRun> runs;
  runs.reserve(runs_.size());
  for (const auto& run : runs_) runs.push_back({run.text, color});
  RenderSystem* render = engine().findSubsystem<RenderSystem>();
  if (Renderer* renderer = render ? render->renderer() : nullptr) {
    TextStyle style;
    style.size = fontSize;
    style.wrap = wrap;
    return renderer->measureText(runs, width, style).y;
  }
  const auto estimate = [this](std::string_view text) {
    float ems = 0;
    for (std::size_t i = 0; i < text.size(); i += codePointLength(static_cast<unsigned char>(text[i])))
      ems += static_cast<unsigned char>(text[i]) < 0x80 ? asciiAdvance : otherAdvance;
    return static_cast<int>(std::ceil(ems * fontSize));
  };
  TextLayout layout;
  layout.layout(runs, width, wrap, estimate);
  return static_cast<float>(layout.lines().size()) * std::ceil(lineHeight * fontSize);
}

void Text::draw(UiDrawContext& context) {
  if (runs_.empty()) return;
  context.runs.clear();
  // A tagged run keeps its own colour but fades with the text's alpha (an alpha animation fades it all).
  for (const auto& run : runs_)
    context.runs.push_back(
        {run.text, run.color ? faded(*run.color, color.a * context.alpha) : faded(color, context.alpha)});
  float size = fontSize;
  if (bestFit) {
    // Fitted in the rectangle's own size at the canvas scale, so a scale animation (a panel popping
    // up) draws the same fitted text larger or smaller without measuring it again.
    const Vec2 box = rectTransform().size();
    const float k = context.canvas.pixelsPerUnit();
    const float min = std::min(minFontSize, fontSize);
    if (!fit_.valid || fit_.revision != revision_ || fit_.box != box || fit_.pixelsPerUnit != k ||
        fit_.max != fontSize || fit_.min != min || fit_.wrap != wrap) {
      fit_ = {revision_, box, k, fontSize, min, wrap, true, fitSize(context.renderer, context.runs, box * k, k)};
    }
    size = fit_.size;
  }
  if (ellipsis) {
    const float width = rectTransform().size().x * context.canvas.pixelsPerUnit();
    const float pixelSize = size * context.canvas.pixelsPerUnit();
    if (!cut_.valid || cut_.revision != revision_ || cut_.width != width || cut_.pixelSize != pixelSize)
      cut_ = {revision_, width, pixelSize, true, cutFor(context.renderer, context.runs, width, pixelSize)};
    if (cut_.count != std::string::npos) cut(context.runs, cut_.count);
  }
  RectF rect = context.rect;
  if (balanced && wrap && !ellipsis) {
    const float k = context.canvas.pixelsPerUnit();
    const float width = rectTransform().size().x * k, pixelSize = size * k;
    if (!balance_.valid || balance_.revision != revision_ || balance_.width != width || balance_.pixelSize != pixelSize)
      balance_ = {revision_, width, pixelSize, true, balancedWidth(context.renderer, context.runs, width, pixelSize)};
    // The same narrowing on the drawn rectangle, which a scale animation may size otherwise.
    const float narrowed = context.rect.w * (width > 0 ? balance_.balanced / width : 1);
    const float spare = context.rect.w - narrowed;
    if (hAlign == HAlign::Center) rect.x += spare / 2;
    else if (hAlign == HAlign::Right) rect.x += spare;
    rect.w = narrowed;
  }
  TextStyle style;
  style.size = size * context.pixelsPerUnit;
  style.hAlign = hAlign;
  style.vAlign = vAlign;
  style.wrap = wrap;
  context.renderer.drawText(context.runs, rect, style);
}

void Text::cut(std::vector<TextRun>& runs, std::size_t count) {
  std::size_t kept = 0;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    std::string_view& text = runs[r].text;
    std::size_t bytes = 0;
    while (bytes < text.size() && kept < count) {
      bytes += codePointLength(static_cast<unsigned char>(text[bytes]));
      ++kept;
    }
    if (kept == count) {
      text = text.substr(0, std::min(bytes, text.size()));
      runs.resize(r + 1);
      runs.push_back({ellipsisMark, runs[r].color});
      return;
    }
  }
}

float Text::balancedWidth(Renderer& renderer, std::span<const TextRun> runs, float width, float pixelSize) {
  TextStyle style;
  style.size = pixelSize;
  style.wrap = true;
  const float height = renderer.measureText(runs, width, style).y;
  style.wrap = false;
  if (height <= renderer.measureText(runs, width, style).y + 0.5f) return width;  // one line
  style.wrap = true;
  // The narrowest whole pixel width with no more lines, by bisection (a narrower box never takes
  // fewer lines); no narrower than half the width, where a long word would have to break.
  int lo = static_cast<int>(std::ceil(width / 2)), hi = static_cast<int>(std::floor(width));
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (renderer.measureText(runs, static_cast<float>(mid), style).y <= height + 0.5f) hi = mid;
    else lo = mid + 1;
  }
  return std::min(width, static_cast<float>(hi));
}

std::size_t Text::cutFor(Renderer& renderer, std::span<const TextRun> runs, float width, float pixelSize) const {
  TextStyle style;
  style.size = pixelSize;
  style.wrap = false;
  if (renderer.measureText(runs, width, style).x <= width + 0.5f) return std::string::npos;
  std::size_t total = 0;
  for (const auto& run : runs)
    for (std::size_t i = 0; i < run.text.size(); i += codePointLength(static_cast<unsigned char>(run.text[i]))) ++total;
  // The longest start that fits with the mark, by bisection (a longer start never takes less room).
  std::size_t lo = 0, hi = total;
  std::vector<TextRun> trial;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo + 1) / 2;
    trial.assign(runs.begin(), runs.end());
    cut(trial, mid);
    if (renderer.measureText(trial, width, style).x <= width + 0.5f) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

float Text::fitSize(Renderer& renderer, std::span<const TextRun> runs, Vec2 box, float pixelsPerUnit) const {
  const auto fits = [&](float size) {
    TextStyle style;
    style.size = size * pixelsPerUnit;
    style.wrap = wrap;
    const Vec2 m = renderer.measureText(runs, box.x, style);
    return m.x <= box.x + 0.5f && m.y <= box.y + 0.5f;  // half a pixel for rounding
  };
  const float max = fontSize, min = std::min(minFontSize, fontSize);
  if (fits(max)) return max;
  // The largest whole size below the maximum that fits, by bisection (a larger font never takes
  // less room).
  int lo = std::max(1, static_cast<int>(std::ceil(min)));
  int hi = static_cast<int>(std::ceil(max)) - 1;
  int best = -1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    if (fits(static_cast<float>(mid))) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best >= 0 ? static_cast<float>(best) : min;
}

}  // namespace engine
