#include "roles/rTwoFace.h"

#include "core/text/txt.h"

std::string rTwoFace::serverName() const { return "twoface"; }
std::string rTwoFace::name() const { return txt::name_TwoFace(); }
bool rTwoFace::isMafia() const { return true; }
int rTwoFace::cost() const { return 350; }
int rTwoFace::numberTargets() const { return 1; }
std::string rTwoFace::description() const { return txt::dedcription_TwoFace(); }
std::string rTwoFace::textOfAction() const { return txt::textOfAction_TwoFace(); }
std::string rTwoFace::textOfAction_2() const { return txt::textOfAction_TwoFace(); }
IRole::NameOfParticleAct rTwoFace::nameOfParticleAction() const { return NameOfParticleAct::slash; }
IRole::NameOfParticleAct rTwoFace::nameOfParticleActionSecond() const { return NameOfParticleAct::slash; }
IRole::NameOfParticleAct rTwoFace::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }

std::string rTwoFace::getNameOfAction() const { return isFindMafia ? "_action2" : "_action"; }

void rTwoFace::actionAfterRoleKnown() { isFindMafia = true; }
