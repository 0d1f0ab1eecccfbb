/*
 * Breaks coloured text runs into lines and places the result in a box. layout() walks the runs as
 * newlines, runs of spaces and words, appending to the last line and closing it through
 * finishLine() before starting another. Pieces for all lines share one vector, and each line holds
 * an index range into it, so only the last line may grow or shrink. Pieces are views, so the runs'
 * text must outlive the layout.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

namespace engine {

// The lead byte's high bits give the length: 0xC3 shifted right by 5 is 6, so 2 bytes. Invalid
// leads count as 1, which keeps callers advancing.
std::size_t codePointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

int TextLayout::width() const {
  int width = 0;
  for (const TextLine& line : lines_) width = std::max(width, line.width);
  return width;
}

float TextLayout::top(VAlign align, RectF box, float height) {
  float y = box.y;
  if (align == VAlign::Middle) y += (box.h - height) / 2;
  if (align == VAlign::Bottom) y += box.h - height;
  return y;
}

float TextLayout::left(HAlign align, RectF box, int lineWidth) {
  float x = box.x;
  if (align == HAlign::Center) x += (box.w - lineWidth) / 2;
  if (align == HAlign::Right) x += box.w - lineWidth;
  return x;
}

void TextLayout::append(std::string_view text, Color color) {
  TextLine& line = lines_.back();
  // The count check keeps text from joining a piece of the previous line. Merging needs the same
  // colour and adjacent bytes, since one view must cover both.
  if (line.count > 0) {
    TextPiece& last = pieces_.back();
    if (last.text.data() + last.text.size() == text.data() && last.color == color) {
      last.text = std::string_view(last.text.data(), last.text.size() + text.size());
      return;
    }
  }
  pieces_.push_back({text, color, 0});
  ++line.count;
}

void TextLayout::trimTrailingSpaces() {
  TextLine& line = lines_.back();
  while (line.count > 0) {
    TextPiece& last = pieces_.back();
    const std::size_t end = last.text.find_last_not_of(' ');
    // A piece of nothing but spaces is removed whole, and the loop goes on because the piece
    // before it may end in spaces too.
    if (end != std::string_view::npos) {
      last.text = last.text.substr(0, end + 1);
      return;
    }
    pieces_.pop_back();
    --line.count;
  }
}

void TextLayout::finishLine() {
  TextLine& line = lines_.back();
  line.width = 0;
  // Measures merged pieces whole, so the final width may differ from the token sum that layout()
  // used for wrapping.
  for (std::size_t i = line.first; i < line.first + line.count; ++i)
    line.width += pieces_[i].width = measure(pieces_[i].text);
}

void TextLayout::layout(std::span<const TextRun> runs, float boxWidth, bool wrap, TextWidth width) {
  width_ = &width;
  pieces_.clear();
  lines_.clear();
  startLine();
  int lineWidth = 0;       // estimated from the tokens
  bool breakable = false;  // a space came after the last word of the line
  bool wrapped = false;    // the line began by wrapping (its leading spaces are dropped)
  auto newLine = [&](bool byWrap) {
    finishLine();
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
        if (!(wrapped && lines_.back().count == 0)) {
          append(text.substr(i, j - i), run.color);
          lineWidth += measure(text.substr(i, j - i));
          breakable = true;
        }
        i = j;
        continue;
      }
      std::size_t j = text.find_first_of(" \n", i);
      if (j == std::string_view::npos) j = text.size();
      std::string_view word = text.substr(i, j - i);
      int w = measure(word);
      // Without a space since the last word, this word continues it, perhaps in another colour,
      // and must stay on the same line.
      if (wrap && lineWidth > 0 && lineWidth + w > boxWidth && breakable) {
        trimTrailingSpaces();
        newLine(true);
      }
      // With a box of 50 and letters 20 wide, "abcdef" becomes "ab", "cd" and a remaining "ef". At
      // least one code point is taken per line even if it is too wide, so the loop ends.
      while (wrap && lineWidth == 0 && w > boxWidth && word.size() > codePointLength(word[0])) {
        std::size_t fit = codePointLength(word[0]);
        for (std::size_t next = fit; next < word.size();) {
          next += codePointLength(word[next]);
          if (next > word.size() || measure(word.substr(0, next)) > boxWidth) break;
          fit = next;
        }
        append(word.substr(0, fit), run.color);
        newLine(true);
        word = word.substr(fit);
        w = measure(word);
      }
      append(word, run.color);
      lineWidth += w;
      breakable = false;
      i = j;
    }
  }
  // Closes the last line; empty input still yields one line of width 0.
  trimTrailingSpaces();
  finishLine();
  width_ = nullptr;
}

}  // namespace engine
