#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/templates/IDekorBack.h"
#include "decor/BackOnUI.h"
#include "decor/DekorStyleController.h"

namespace engine {
class SpriteRenderer;
}

// The background editor: lists the backgrounds, saves a choice in "DekorBack-" + nick and shows
// the picture "Backs/" + nameOfSprite in the room view.
class BacksController : public DekorStyleController<BacksController, IDekorBack, BackOnUI> {
 public:
  std::vector<std::shared_ptr<IDekorBack>> _arDekorBacks;
  // The room view's background; the picture it shows tells which background is in use.
  engine::Handle<engine::SpriteRenderer> _spriteOfBack;

  // Applies a saved background without writing its file or touching the buttons.
  void addSaveBack(const std::string& serverName);

  const std::vector<std::shared_ptr<IDekorBack>>& templates() const override { return _arDekorBacks; }
  std::string fileName(std::string_view nick) const override { return WARDROBE::backFile(nick); }

 protected:
  bool isInUse(const IDekorBack& style) const override;
  void apply(const IDekorBack& style) override;
};
