/*
 * Gives the fixed facts of a non-mafia role as constants, while its display texts are looked up by
 * key on each call and not kept here. rmNecromant inherits whatever it does not override, so a
 * changed cost or mark reaches it too.
 */
#include "roles/rNecromant.h"

#include "core/text/Texts.h"

std::string rNecromant::serverName() const { return "necromant"; }
std::string rNecromant::name() const { return Texts::get("Roles", "rNecromant_name"); }
bool rNecromant::isMafia() const { return false; }
int rNecromant::cost() const { return 2500; }
int rNecromant::numberTargets() const { return 2; }
std::string rNecromant::description() const { return Texts::get("Roles", "rNecromant_description"); }
std::string rNecromant::textOfAction() const { return Texts::get("Roles", "rNecromant_textOfAction"); }
std::string rNecromant::textOfAction_2() const { return Texts::get("Roles", "rNecromant_textOfAction_2"); }
IRole::NameOfParticleAct rNecromant::nameOfParticleAction() const { return NameOfParticleAct::skull; }
IRole::NameOfParticleAct rNecromant::nameOfParticleActionSecond() const { return NameOfParticleAct::ghost; }
IRole::NameOfParticleAct rNecromant::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
// False fits the three marks above, which all differ: skull, ghost and netral.
bool rNecromant::isSpriteImageForAllActionsTheSame() const { return false; }
