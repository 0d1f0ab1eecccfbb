#pragma once

#include <span>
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
  // Shrinks the font until the text fits its rectangle: fontSize is then the largest size and
  // minFontSize the smallest; the largest whole size between them at which the (wrapped) text fits
  // is drawn. When not even the smallest fits, the text is drawn at it and clipped as usual. The
  // renderer measures it when it is drawn, and again only after the text, the rectangle's own size,
  // the canvas scale or a size setting changed.
  bool bestFit = false;
  float minFontSize = 10;
  // A line too wide for the rectangle at the drawn size (after bestFit shrank it) is cut after the
  // last code point that leaves room for "…", which ends it: for one-line texts (wrap off) such as
  // names in a list. Measured like bestFit, only when something it depends on changed.
  bool ellipsis = false;
  // Wrapped lines of even length: the text is wrapped in the narrowest part of the rectangle (kept
  // centred as hAlign places it) that takes no more lines than the whole width, so that no word is
  // left alone on the last line. Measured like bestFit, only when something it depends on changed.
  bool balanced = false;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  bool richText() const { return richText_; }
  void setRichText(bool on);
  // The text as shown, without tags.
  std::string plainText() const;
  // The text as the last drawing showed it: plainText(), cut and ended with "…" when ellipsis shortened it.
  std::string shownText() const;
  const std::vector<RichTextRun>& runs() const { return runs_; }
  // The font size (canvas units) of the last drawing: fontSize unless bestFit shrank it; fontSize
  // too before the first drawing.
  float resolvedFontSize() const { return bestFit && fit_.valid ? fit_.size : fontSize; }
  // The height (canvas units) the text takes at fontSize, wrapped as set, in a box of that width:
  // measured by the renderer when there is one, else estimated from the font's usual advances.
  float preferredHeight(float width) const;

  void draw(UiDrawContext& context) override;

 private:
  void parse();
  float fitSize(Renderer& renderer, std::span<const TextRun> runs, Vec2 box, float pixelsPerUnit) const;
  // How many code points of the runs fit in width with "…" after them; npos when all fit without it.
  std::size_t cutFor(Renderer& renderer, std::span<const TextRun> runs, float width, float pixelSize) const;
  // Keeps the first count code points of the runs and ends them with a run of "…" (the views stay
  // on the texts they came from).
  static void cut(std::vector<TextRun>& runs, std::size_t count);
  // The narrowest width (pixels) at which the runs wrap into as few lines as in width.
  static float balancedWidth(Renderer& renderer, std::span<const TextRun> runs, float width, float pixelSize);

  // What the fitted size was measured for, and the size.
  struct Fit {
    unsigned revision = 0;
    Vec2 box;
    float pixelsPerUnit = 0, max = 0, min = 0;
    bool wrap = false;
    bool valid = false;
    float size = 0;
  };

  std::string text_;
  bool richText_ = true;
  std::vector<RichTextRun> runs_;
  unsigned revision_ = 0;  // counts changes of the runs
  Fit fit_;
  // What the ellipsis cut was measured for, and the cut.
  struct Cut {
    unsigned revision = 0;
    float width = 0, pixelSize = 0;
    bool valid = false;
    std::size_t count = std::string::npos;
  };
  Cut cut_;
  // What the balanced width was measured for, and the width.
  struct Balance {
    unsigned revision = 0;
    float width = 0, pixelSize = 0;
    bool valid = false;
    float balanced = 0;
  };
  Balance balance_;
};

}  // namespace engine
