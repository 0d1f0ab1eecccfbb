#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace engine {

// UTF-8 text in its rectangle: size in canvas units, colour, alignment, line wrapping, and rich-text
// colour tags (parsed once per change of the text); tagged runs fade with the alpha of its colour.
class Text final : public Graphic {
 public:
  float fontSize = 32;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wrap = true;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  bool richText() const { return richText_; }
  void setRichText(bool on);
  // The text as shown, without tags.
  std::string plainText() const;
  const std::vector<RichTextRun>& runs() const { return runs_; }

  void draw(UiDrawContext& context) override;

 private:
  void parse();

  std::string text_;
  bool richText_ = true;
  std::vector<RichTextRun> runs_;
};

}  // namespace engine
