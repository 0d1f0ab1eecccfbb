#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/files/FileReader.h"
#include "core/state/MyParametrs.h"
#include "decor/DekorItemButton.h"
#include "decor/WARDROBE.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/prefab.h"

// What the background, door and light editors share: each lists its style templates as buttons
// (Button, made from its template), marks the one in use, saves a choice at once in its decor file,
// applies it to the room view and offers the buy buttons of items not yet owned. A subclass names
// its templates, its file, the style in use and how a style is applied.
template <class Derived, class Template, class Button>
class DekorStyleController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _contentForObjects;
  engine::Handle<WARDROBE> _wardrobe;
  std::vector<engine::Handle<Button>> _arCreatedButtons;

  void show() {
    _arCreatedButtons.clear();
    if (engine::GameObject* content = _contentForObjects.get())
      for (std::size_t i = content->childCount(); i-- > 0;) engine().destroy(content->child(i));
    Button* current = nullptr;
    for (const auto& style : templates()) {
      if (!style || !_contentForObjects) continue;
      Button& button = prefabOf(static_cast<Button*>(nullptr)).instantiate(_contentForObjects.get());
      button.init(style, static_cast<Derived&>(*this));
      _arCreatedButtons.emplace_back(&button);
      if (!current && isInUse(*style)) current = &button;
    }
    if (current) {
      current->gameObject().setSiblingIndex(0);
      current->setSelected(true);
    }
    gameObject().setActive(true);
    setBuyedAlreadyBacks();
  }

  // The choice of a listed button.
  void onBackClick(Button& button) {
    for (const auto& listed : _arCreatedButtons)
      if (listed) listed->setSelected(false);
    const std::shared_ptr<Template> style = button.style();
    if (!style) return;
    FileReader::WriteStringNoLine(fileName(MyParametrs::nick), style->serverName);
    button.setSelected(true);
    apply(*style);
  }

  void onBuyClick(const Template& style) {
    if (WARDROBE* wardrobe = _wardrobe.get())
      wardrobe->onBuyDekorClick(style.serverName, style.shownName, style.priceDiamond, style.priceDollars);
  }

  void setBuyedAlreadyBacks() {
    for (const auto& button : _arCreatedButtons)
      if (button && button->style() && DekorItemButton::isOwned(*button->style(), button->style()->serverName))
        button->setBuy(true);
  }

  void onExitClick() {
    if (WARDROBE* wardrobe = _wardrobe.get()) wardrobe->show();
  }

  // Whether a template of that server name is listed.
  bool hasStyle(std::string_view serverName) const {
    for (const auto& style : templates())
      if (style && style->serverName == serverName) return true;
    return false;
  }

  virtual const std::vector<std::shared_ptr<Template>>& templates() const = 0;
  // The decor file of a nick.
  virtual std::string fileName(std::string_view nick) const = 0;

 protected:
  virtual bool isInUse(const Template& style) const = 0;
  virtual void apply(const Template& style) = 0;
};
