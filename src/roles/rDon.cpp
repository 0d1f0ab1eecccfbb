/*
 * Gives the fixed answers of a free mafia-side role that picks no target and so has no action
 * wording.
 */
#include "roles/rDon.h"

#include "core/text/txt.h"

std::string rDon::serverName() const { return "don"; }
std::string rDon::name() const { return txt::name_Don(); }
bool rDon::isMafia() const { return true; }
int rDon::cost() const { return 0; }
int rDon::numberTargets() const { return 0; }
std::string rDon::description() const { return txt::dedcription_Don(); }
// Both action texts are empty because numberTargets is 0.
std::string rDon::textOfAction() const { return {}; }
std::string rDon::textOfAction_2() const { return {}; }
// The particle slots still return values, so a caller cannot tell from them that there is no
// action.
IRole::NameOfParticleAct rDon::nameOfParticleAction() const { return NameOfParticleAct::positive; }
IRole::NameOfParticleAct rDon::nameOfParticleActionSecond() const { return NameOfParticleAct::positive; }
IRole::NameOfParticleAct rDon::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
float rDon::getSppedOfModelMove() const { return 1.2f; }
engine::Vec3 rDon::sizeOnScene() const { return {0.243f, 0.243f, 0.243f}; }
float rDon::yOnSeneExtra() const { return -0.03f; }
engine::Vec3 rDon::sizeOnUIdie() const { return {23.2f, 23.2f, 23.2f}; }
