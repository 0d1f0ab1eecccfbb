/*
 * Gives the fixed answers of a paid mafia-side role with two different actions, each with its own
 * text key and particle kind.
 */
#include "roles/rDelator.h"

#include "core/text/Texts.h"

std::string rDelator::serverName() const { return "delator"; }
std::string rDelator::name() const { return Texts::get("Roles", "rDelator_name"); }
bool rDelator::isMafia() const { return true; }
int rDelator::cost() const { return 15000; }
int rDelator::numberTargets() const { return 2; }
std::string rDelator::description() const { return Texts::get("Roles", "rDelator_description"); }
std::string rDelator::textOfAction() const { return Texts::get("Roles", "rDelator_textOfAction"); }
// The suffix _2 marks the second action's key; swapping the two keys would put each text beside
// the other action's particles.
std::string rDelator::textOfAction_2() const { return Texts::get("Roles", "rDelator_textOfAction_2"); }
IRole::NameOfParticleAct rDelator::nameOfParticleAction() const { return NameOfParticleAct::agressive; }
IRole::NameOfParticleAct rDelator::nameOfParticleActionSecond() const { return NameOfParticleAct::slash; }
IRole::NameOfParticleAct rDelator::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
// False in keeping with two actions that differ.
bool rDelator::isSpriteImageForAllActionsTheSame() const { return false; }
float rDelator::getSppedOfModelMove() const { return 1.0f; }
// Uniform scale; the scene and UI sizes are separate values, so changing one leaves the other as
// it is.
engine::Vec3 rDelator::sizeOnScene() const { return {0.243f, 0.243f, 0.243f}; }
engine::Vec3 rDelator::sizeOnUIdie() const { return {23.2f, 23.2f, 23.2f}; }
