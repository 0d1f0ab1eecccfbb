/*
 * Gives the fixed answers of a paid mafia-side role with one target, and names an icon to be shown
 * for all.
 */
#include "roles/rMiner.h"

#include "core/text/txt.h"

std::string rMiner::serverName() const { return "miner"; }
std::string rMiner::name() const { return txt::name_Miner(); }
bool rMiner::isMafia() const { return true; }
int rMiner::cost() const { return 1000; }
int rMiner::numberTargets() const { return 1; }
std::string rMiner::description() const { return txt::dedcription_Miner(); }
std::string rMiner::textOfAction() const { return txt::textOfAction_Miner(); }
// Empty, as there is no second target to word.
std::string rMiner::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rMiner::nameOfParticleAction() const { return NameOfParticleAct::skull; }
IRole::NameOfParticleAct rMiner::nameOfParticleActionSecond() const { return NameOfParticleAct::skull; }
IRole::NameOfParticleAct rMiner::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
float rMiner::getSppedOfModelMove() const { return 1.15f; }
// Must equal the icon's name character for character, or a lookup by that name would miss it.
std::string rMiner::getNameOfIconToShowForAll() const { return "miner_action_result"; }
