/*
 * Gives the fixed answers of a paid citizen role with one target; wording is looked up by key on
 * each call, while the numbers are constants here.
 */
#include "roles/rAgent.h"

#include "core/text/Texts.h"

std::string rAgent::serverName() const { return "agent"; }
std::string rAgent::name() const { return Texts::get("Roles", "rAgent_name"); }
bool rAgent::isMafia() const { return false; }
int rAgent::cost() const { return 7500; }
int rAgent::numberTargets() const { return 1; }
std::string rAgent::description() const { return Texts::get("Roles", "rAgent_description"); }
std::string rAgent::textOfAction() const { return Texts::get("Roles", "rAgent_textOfAction"); }
// One target needs one action text, so the second is empty.
std::string rAgent::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rAgent::nameOfParticleAction() const { return NameOfParticleAct::agressive; }
// Repeats the first kind, so both slots give the same answer.
IRole::NameOfParticleAct rAgent::nameOfParticleActionSecond() const { return NameOfParticleAct::agressive; }
IRole::NameOfParticleAct rAgent::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
bool rAgent::isActOnDoor() const { return false; }
float rAgent::getSppedOfModelMove() const { return 1.55f; }
// Equal on all three axes, which keeps the model's proportions; change the three together.
engine::Vec3 rAgent::sizeOnScene() const { return {0.243f, 0.243f, 0.243f}; }
float rAgent::yOnSeneExtra() const { return -0.03f; }
engine::Vec3 rAgent::sizeOnUIdie() const { return {23.2f, 23.2f, 23.2f}; }
