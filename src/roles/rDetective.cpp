/*
 * Gives the fixed answers of a paid citizen role with one target; its wording comes from the txt
 * functions on each call.
 */
#include "roles/rDetective.h"

#include "core/text/txt.h"

std::string rDetective::serverName() const { return "detective"; }
std::string rDetective::name() const { return txt::name_Detective(); }
bool rDetective::isMafia() const { return false; }
int rDetective::cost() const { return 1000; }
int rDetective::numberTargets() const { return 1; }
std::string rDetective::description() const { return txt::dedcription_Detective(); }
std::string rDetective::textOfAction() const { return txt::textOfAction_Detective(); }
// No second target, so no second text.
std::string rDetective::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rDetective::nameOfParticleAction() const { return NameOfParticleAct::positive; }
// Matches the first slot, so the answer is positive whichever of the two is asked.
IRole::NameOfParticleAct rDetective::nameOfParticleActionSecond() const { return NameOfParticleAct::positive; }
IRole::NameOfParticleAct rDetective::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
