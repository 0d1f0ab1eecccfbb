#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

class GameObject;
class Text;

// A one-line text entry. Pressing it selects it: the caret goes to the end of the text and the
// platform's text entry (the on-screen keyboard) starts. Typed text is added at the caret (control
// characters dropped, up to characterLimit characters when that is above 0), backspace takes the
// character before it; every change fires onValueChanged. Enter, selecting something else, pressing
// elsewhere or hiding the field ends the edit: onEndEdit fires with the text. The text widget shows
// the text as typed (no rich text); the placeholder is shown while the text is empty.
class InputField final : public Selectable {
 public:
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;
  Handle<Text> textComponent;
  Handle<GameObject> placeholder;
  std::size_t characterLimit = 0;  // characters (code points); 0 = no limit

  const std::string& text() const { return text_; }
  // Fires onValueChanged when the text changes. Cut to the limit.
  void setText(std::string text);
  void setTextWithoutNotify(std::string text);

  // Selects the field with the caret at the end of the text (from code, as pressing it does).
  void select();
  // Ends the edit when the field is selected.
  void deactivate();
  bool isFocused() const { return focused_; }
  // Byte offset of the caret in the text; it stays at the end.
  std::size_t caretPosition() const { return text_.size(); }

  // Typing, as the input system delivers it to the selected field.
  void insert(std::string_view typed);
  void backspace();
  void submit() { deactivate(); }

  void pointerDown(const PointerData&) override;

 protected:
  void awake() override;
  void onDisable() override;

 private:
  friend class UiSystem;
  void change(std::string text, bool notify);
  void show();
  void lostFocus();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
