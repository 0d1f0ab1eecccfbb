#include "engine/ui/text.h"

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
  if (richText_)
    runs_ = parseRichText(text_);
  else if (text_.empty())
    runs_.clear();
  else
    runs_ = {RichTextRun{text_, std::nullopt}};
}

std::string Text::plainText() const { return engine::plainText(runs_); }

void Text::draw(UiDrawContext& context) {
  if (runs_.empty()) return;
  context.runs.clear();
  // A tagged run keeps its own colour but fades with the text's alpha (an alpha animation fades it all).
  for (const auto& run : runs_)
    context.runs.push_back({run.text, run.color ? faded(*run.color, color.a * context.alpha) : faded(color, context.alpha)});
  TextStyle style;
  style.size = fontSize * context.pixelsPerUnit;
  style.hAlign = hAlign;
  style.vAlign = vAlign;
  style.wrap = wrap;
  context.renderer.drawText(context.runs, context.rect, style);
}

}  // namespace engine
