#pragma once

#include <string>

#include "core/widgets/Theme.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/panels/IOpponentSmile.h"

// The opponent's notice: tells the player that the opponent has left the match.
class OpponentSmile : public engine::Component, public IOpponentSmile {
 public:
  engine::Handle<engine::Text> _text;
  engine::Handle<engine::Image> _image;
  engine::Sprite _disconnectSprite;
  engine::Color _disconnectSpriteColor = theme::alert;

  void playerDisconnect(const std::string& name) override;

  static OpponentSmile& create(engine::GameObject& parent);
};
