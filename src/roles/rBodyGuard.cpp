/*
 * Gives the fixed answers of a free mafia-side role with one target, taking its wording from the
 * txt functions on each call.
 */
#include "roles/rBodyGuard.h"

#include "core/text/txt.h"

std::string rBodyGuard::serverName() const { return "bodyguard"; }
std::string rBodyGuard::name() const { return txt::name_BodyGuard(); }
bool rBodyGuard::isMafia() const { return true; }
int rBodyGuard::cost() const { return 0; }
int rBodyGuard::numberTargets() const { return 1; }
std::string rBodyGuard::description() const { return txt::dedcription_BodyGuard(); }
std::string rBodyGuard::textOfAction() const { return txt::textOfAction_BodyGuard(); }
// Empty because numberTargets is 1; raising that count would call for a text here.
std::string rBodyGuard::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rBodyGuard::nameOfParticleAction() const { return NameOfParticleAct::positive; }
// Same kind as the first slot.
IRole::NameOfParticleAct rBodyGuard::nameOfParticleActionSecond() const { return NameOfParticleAct::positive; }
IRole::NameOfParticleAct rBodyGuard::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
