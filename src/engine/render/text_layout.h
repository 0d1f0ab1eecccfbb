#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// The width in pixels of a piece of UTF-8 text in the font being laid out. A reference to a
// callable object (a lambda, not a plain function) that must outlive the call it is passed to.
class TextWidth {
 public:
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, TextWidth> && std::is_object_v<std::remove_reference_t<F>> &&
           std::is_invocable_r_v<int, std::remove_reference_t<F>&, std::string_view>)
      TextWidth(F&& f)  // NOLINT(google-explicit-constructor): passed as a plain callable
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        call_([](void* o, std::string_view text) -> int {
          return (*static_cast<std::remove_reference_t<F>*>(o))(text);
        }) {}
  int operator()(std::string_view text) const { return call_(object_, text); }

 private:
  void* object_;
  int (*call_)(void*, std::string_view);
};

// One same-coloured piece of a laid-out line; its text points into the laid-out runs.
struct TextPiece {
  std::string_view text;
  Color color;
  int width = 0;
};

// One line: pieces [first, first + count) of the layout.
struct TextLine {
  std::size_t first = 0, count = 0;
  int width = 0;
};

// The bytes of the UTF-8 sequence that starts with lead (1 for a stray continuation byte).
std::size_t codePointLength(unsigned char lead);

// Text runs laid out into lines of pieces for a box width: word wrap breaks at spaces, or inside
// a word that alone is wider than the box; a new line breaks always. Spaces at the end of a line,
// and at the start of a line begun by wrapping, are dropped. Kept between layouts so that its
// buffers are reused.
class TextLayout {
 public:
  void layout(std::span<const TextRun> runs, float boxWidth, bool wrap, TextWidth width);

  const std::vector<TextLine>& lines() const { return lines_; }
  std::span<const TextPiece> pieces(const TextLine& line) const {
    return std::span<const TextPiece>(pieces_).subspan(line.first, line.count);
  }
  // The widest line's width.
  int width() const;
  // Width and height of the laid-out text with lines lineSkip pixels apart.
  Vec2 size(int lineSkip) const {
    return {static_cast<float>(width()), static_cast<float>(lineSkip * static_cast<int>(lines_.size()))};
  }

  // Where a block of the given height starts inside box, and where a line of the given width does.
  static float top(VAlign align, RectF box, float height);
  static float left(HAlign align, RectF box, int lineWidth);

 private:
  int measure(std::string_view text) const { return text.empty() ? 0 : (*width_)(text); }
  void startLine() { lines_.push_back({pieces_.size(), 0, 0}); }
  void append(std::string_view text, Color color);
  void trimTrailingSpaces();
  void finishLine();

  std::vector<TextPiece> pieces_;
  std::vector<TextLine> lines_;
  const TextWidth* width_ = nullptr;  // during layout()
};

}  // namespace engine
