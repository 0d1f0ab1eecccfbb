/*
 * Describes a mafia role that picks no targets: its facts are constants, and its name and
 * description are looked up by key at call time.
 */
#include "roles/rNinga.h"

#include "core/text/Texts.h"

std::string rNinga::serverName() const { return "ninga"; }
std::string rNinga::name() const { return Texts::get("Roles", "rNinga_name"); }
bool rNinga::isMafia() const { return true; }
int rNinga::cost() const { return 10000; }
// Zero goes with the empty action texts below; a nonzero count would leave the action without
// wording.
int rNinga::numberTargets() const { return 0; }
std::string rNinga::description() const { return Texts::get("Roles", "rNinga_description"); }
std::string rNinga::textOfAction() const { return {}; }
std::string rNinga::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rNinga::nameOfParticleAction() const { return NameOfParticleAct::positive; }
IRole::NameOfParticleAct rNinga::nameOfParticleActionSecond() const { return NameOfParticleAct::positive; }
IRole::NameOfParticleAct rNinga::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
float rNinga::getSppedOfModelMove() const { return 1.2f; }
// Equal on all three axes; changing one component alone would distort the proportions.
engine::Vec3 rNinga::sizeOnScene() const { return {0.243f, 0.243f, 0.243f}; }
float rNinga::yOnSeneExtra() const { return -0.03f; }
engine::Vec3 rNinga::sizeOnUIdie() const { return {23.2f, 23.2f, 23.2f}; }
bool rNinga::isMadeMafiaKillUnstoppable() const { return true; }
