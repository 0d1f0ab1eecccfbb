/*
 * Sets a placed copy's mask mode and cuts server names from template names; without '_', npos
 * keeps everything.
 */
#include "core/templates/IDekorObject.h"

void IDekorObject::create(bool isInGame) {
  maskInteraction = isInGame ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
}

std::string IDekorObject::serverNameOf(std::string_view templateName) {
  return std::string(templateName.substr(0, templateName.find('_')));
}
