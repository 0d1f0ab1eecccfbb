/*
 * Gives the fixed answers of a citizen role whose two targets get opposite actions, so the texts,
 * the particles and the sprite flag all have to tell the two apart.
 */
#include "roles/rConcierge.h"

#include "core/text/Texts.h"

std::string rConcierge::serverName() const { return "concierge"; }
std::string rConcierge::name() const { return Texts::get("Roles", "rConcierge_name"); }
bool rConcierge::isMafia() const { return false; }
int rConcierge::cost() const { return 1000; }
int rConcierge::numberTargets() const { return 2; }
std::string rConcierge::description() const { return Texts::get("Roles", "rConcierge_description"); }
std::string rConcierge::textOfAction() const { return Texts::get("Roles", "rConcierge_textOfAction"); }
// Has its own key, as the second action differs from the first.
std::string rConcierge::textOfAction_2() const { return Texts::get("Roles", "rConcierge_textOfAction_2"); }
IRole::NameOfParticleAct rConcierge::nameOfParticleAction() const { return NameOfParticleAct::positive; }
// Order matters: positive belongs to the first action and agressive to this one.
IRole::NameOfParticleAct rConcierge::nameOfParticleActionSecond() const { return NameOfParticleAct::agressive; }
IRole::NameOfParticleAct rConcierge::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
bool rConcierge::isSpriteImageForAllActionsTheSame() const { return false; }
float rConcierge::getSppedOfModelMove() const { return 0.5f; }
