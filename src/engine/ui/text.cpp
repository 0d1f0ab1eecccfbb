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
  TextStyle style;
  style.size = size * context.pixelsPerUnit;
  style.hAlign = hAlign;
  style.vAlign = vAlign;
  style.wrap = wrap;
  context.renderer.drawText(context.runs, context.rect, style);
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
