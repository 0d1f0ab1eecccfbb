/*
 * Gives the fixed answers of a free mafia-side role with one target, asking the txt functions for
 * its wording on each call.
 */
#include "roles/rLawyer.h"

#include "core/text/txt.h"

std::string rLawyer::serverName() const { return "lawyer"; }
std::string rLawyer::name() const { return txt::name_Lawyer(); }
bool rLawyer::isMafia() const { return true; }
int rLawyer::cost() const { return 0; }
int rLawyer::numberTargets() const { return 1; }
std::string rLawyer::description() const { return txt::dedcription_Lawyer(); }
std::string rLawyer::textOfAction() const { return txt::textOfAction_Lawyer(); }
// Empty, since numberTargets is 1.
std::string rLawyer::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rLawyer::nameOfParticleAction() const { return NameOfParticleAct::positive; }
// Same as the first slot, so both answer positive.
IRole::NameOfParticleAct rLawyer::nameOfParticleActionSecond() const { return NameOfParticleAct::positive; }
IRole::NameOfParticleAct rLawyer::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
float rLawyer::getSppedOfModelMove() const { return 1.8f; }
