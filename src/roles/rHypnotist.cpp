/*
 * Gives the fixed answers of a paid mafia-side role with two distinct actions, keeping a separate
 * text and particle kind for each.
 */
#include "roles/rHypnotist.h"

#include "core/text/Texts.h"

std::string rHypnotist::serverName() const { return "hypnotist"; }
std::string rHypnotist::name() const { return Texts::get("Roles", "rHypnotist_name"); }
bool rHypnotist::isMafia() const { return true; }
int rHypnotist::cost() const { return 1000; }
int rHypnotist::numberTargets() const { return 2; }
std::string rHypnotist::description() const { return Texts::get("Roles", "rHypnotist_description"); }
std::string rHypnotist::textOfAction() const { return Texts::get("Roles", "rHypnotist_textOfAction"); }
std::string rHypnotist::textOfAction_2() const { return Texts::get("Roles", "rHypnotist_textOfAction_2"); }
// Slash goes with textOfAction and agressive with textOfAction_2; reorder the texts and the
// particles together.
IRole::NameOfParticleAct rHypnotist::nameOfParticleAction() const { return NameOfParticleAct::slash; }
IRole::NameOfParticleAct rHypnotist::nameOfParticleActionSecond() const { return NameOfParticleAct::agressive; }
IRole::NameOfParticleAct rHypnotist::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
// False, as the two actions are told apart elsewhere too.
bool rHypnotist::isSpriteImageForAllActionsTheSame() const { return false; }
// A small negative offset, separate from the model's scale.
float rHypnotist::yOnSeneExtra() const { return -0.01f; }
