/*
 * Holds the text of an entry field and keeps its widgets in step. Typing, backspace and the
 * setters all end in change, which applies the limit, stores the text, refreshes the widgets and
 * then notifies. Selection goes through the UI system, and lostFocus finishes the edit.
 */
#include "engine/ui/input_field.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx: "é" is C3 A9, and A9 & C0
// is 80.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The text cut after `limit` code points.
std::string limited(std::string text, std::size_t limit) {
  if (limit == 0) return text;
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isContinuation(static_cast<unsigned char>(text[i]))) continue;
    // Cuts at the first byte of the character past the limit: "aéb" with limit 2 is cut at byte 3,
    // leaving "é" whole.
    if (count++ == limit) {
      text.resize(i);
      break;
    }
  }
  return text;
}

}  // namespace

void InputField::awake() { show(); }

void InputField::onDisable() { deactivate(); }

void InputField::setText(std::string text) { change(std::move(text), true); }

void InputField::setTextWithoutNotify(std::string text) { change(std::move(text), false); }

void InputField::change(std::string text, bool notify) {
  // Cutting before comparing means that typing into a full field changes nothing and fires
  // nothing.
  text = limited(std::move(text), characterLimit);
  if (text == text_) return;
  text_ = std::move(text);
  show();
  if (notify) onValueChanged.invoke(text_);
}

void InputField::show() {
  if (Text* t = textComponent.get()) {
    t->setRichText(false);
    t->setText(text_);
  }
  if (GameObject* p = placeholder.get()) p->setActive(text_.empty());
}

void InputField::select() {
  if (!isInteractable()) return;
  UiSystem::of(engine()).setSelected(this);
}

void InputField::deactivate() {
  if (!focused_) return;
  if (UiSystem* ui = engine().findSubsystem<UiSystem>()) ui->setSelected(nullptr);
}

void InputField::lostFocus() {
  // Cleared before onEndEdit fires, so a listener that calls deactivate returns at once.
  focused_ = false;
  engine().backend().stopTextInput();
  onEndEdit.invoke(text_);
}

void InputField::insert(std::string_view typed) {
  std::string text = text_;
  // The cast matters where char is signed: bytes of multi-byte characters would be negative and be
  // dropped as control characters.
  for (char c : typed)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) text.push_back(c);
  setText(std::move(text));
}

void InputField::backspace() {
  if (text_.empty()) return;
  // Moves back from the last byte to the first byte of its character, so a multi-byte character is
  // removed whole.
  std::size_t end = text_.size() - 1;
  while (end > 0 && isContinuation(static_cast<unsigned char>(text_[end]))) --end;
  setText(text_.substr(0, end));
}

void InputField::pointerDown(const PointerData&) { select(); }

}  // namespace engine
