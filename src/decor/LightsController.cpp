/*
 * Applies a light style to the room in two ways: a full one for a choice made in the editor and a
 * partial one for a saved style.
 */
#include "decor/LightsController.h"

#include "engine/render/light_2d.h"

// A name that matches no style changes nothing: the selection, the lamps and the night colour stay
// as they were.
void LightsController::addSaveLight(const std::string& serverName) {
  for (const auto& light : _arDekorBacks) {
    if (!light || light->serverName != serverName) continue;
    selectedLight = serverName;
    for (const auto& lamp : _arLights)
      if (lamp) lamp->color = light->color;
    globalColor = light->colorGlobal;
  }
}

void LightsController::apply(const IDekorLight& style) {
  selectedLight = style.serverName;
  for (const auto& lamp : _arLights)
    if (lamp) lamp->color = style.color;
  if (_globalLight) _globalLight->color = style.colorGlobal;
  globalColor = style.colorGlobal;
}
