/*
 * Gives the fixed answers of a free citizen role that has one target but no action wording.
 */
#include "roles/rMirnie.h"

#include "core/text/txt.h"

std::string rMirnie::serverName() const { return "mirnie"; }
std::string rMirnie::name() const { return txt::name_Mirnie(); }
bool rMirnie::isMafia() const { return false; }
int rMirnie::cost() const { return 0; }
int rMirnie::numberTargets() const { return 1; }
std::string rMirnie::description() const { return txt::dedcription_Mirnie(); }
// Empty although numberTargets is 1, so a target count above zero does not promise a text.
std::string rMirnie::textOfAction() const { return {}; }
std::string rMirnie::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rMirnie::nameOfParticleAction() const { return NameOfParticleAct::positive; }
IRole::NameOfParticleAct rMirnie::nameOfParticleActionSecond() const { return NameOfParticleAct::agressive; }
IRole::NameOfParticleAct rMirnie::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
