#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/templates/IDekorLight.h"
#include "decor/DekorStyleController.h"
#include "decor/LightOnUI.h"
#include "engine/color.h"

namespace engine {
class GlobalLight2D;
class PointLight2D;
}  // namespace engine

// The light editor: lists the light styles, saves a choice in "DekorLight-" + nick, colours the
// room's lamps and its global light, and keeps the style's night colour for the preview.
class LightsController : public DekorStyleController<LightsController, IDekorLight, LightOnUI> {
 public:
  std::vector<std::shared_ptr<IDekorLight>> _arDekorBacks;
  std::vector<engine::Handle<engine::PointLight2D>> _arLights;
  engine::Handle<engine::GlobalLight2D> _globalLight;
  std::string selectedLight = WARDROBE::defaultLight;
  // The global light's colour at night under the style in use.
  engine::Color globalColor = engine::Color::white();

  // Applies a saved light style to the lamps; the global light keeps its colour.
  void addSaveLight(const std::string& serverName);

  const std::vector<std::shared_ptr<IDekorLight>>& templates() const override { return _arDekorBacks; }
  std::string fileName(std::string_view nick) const override { return WARDROBE::lightFile(nick); }

 protected:
  bool isInUse(const IDekorLight& style) const override { return style.serverName == selectedLight; }
  void apply(const IDekorLight& style) override;
};
