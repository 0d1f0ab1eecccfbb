/*
 * Describes a mafia role with two targets and the ghost mark for its first and second actions.
 * rmProphet inherits the cost, target count and marks set here, so a change affects both roles.
 */
#include "roles/rProphet.h"

#include "core/text/Texts.h"

std::string rProphet::serverName() const { return "prophet"; }
std::string rProphet::name() const { return Texts::get("Roles", "rProphet_name"); }
bool rProphet::isMafia() const { return true; }
int rProphet::cost() const { return 350; }
int rProphet::numberTargets() const { return 2; }
std::string rProphet::description() const { return Texts::get("Roles", "rProphet_description"); }
std::string rProphet::textOfAction() const { return Texts::get("Roles", "rProphet_textOfAction"); }
// Empty: the role has two targets but a single action text.
std::string rProphet::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rProphet::nameOfParticleAction() const { return NameOfParticleAct::ghost; }
IRole::NameOfParticleAct rProphet::nameOfParticleActionSecond() const { return NameOfParticleAct::ghost; }
IRole::NameOfParticleAct rProphet::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
