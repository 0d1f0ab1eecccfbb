/*
 * Gives the fixed answers of a citizen role that picks two targets and treats both alike, in
 * wording and in particles.
 */
#include "roles/rBloger.h"

#include "core/text/Texts.h"

std::string rBloger::serverName() const { return "bloger"; }
std::string rBloger::name() const { return Texts::get("Roles", "rBloger_name"); }
bool rBloger::isMafia() const { return false; }
int rBloger::cost() const { return 350; }
int rBloger::numberTargets() const { return 2; }
std::string rBloger::description() const { return Texts::get("Roles", "rBloger_description"); }
std::string rBloger::textOfAction() const { return Texts::get("Roles", "rBloger_textOfAction"); }
// Reads the same key as textOfAction, so editing that entry changes the wording of both actions;
// separate wording would need its own key.
std::string rBloger::textOfAction_2() const { return Texts::get("Roles", "rBloger_textOfAction"); }
IRole::NameOfParticleAct rBloger::nameOfParticleAction() const { return NameOfParticleAct::netral; }
IRole::NameOfParticleAct rBloger::nameOfParticleActionSecond() const { return NameOfParticleAct::netral; }
IRole::NameOfParticleAct rBloger::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
float rBloger::getSppedOfModelMove() const { return 1.65f; }
