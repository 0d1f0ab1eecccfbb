/*
 * Gives the fixed answers of a paid citizen role that picks no target.
 */
#include "roles/rInformant.h"

#include "core/text/txt.h"

// Spelled "informator", unlike the class name, so anything matching on the server name must use
// this form.
std::string rInformant::serverName() const { return "informator"; }
std::string rInformant::name() const { return txt::name_Informant(); }
bool rInformant::isMafia() const { return false; }
int rInformant::cost() const { return 350; }
int rInformant::numberTargets() const { return 0; }
std::string rInformant::description() const { return txt::dedcription_Informant(); }
// Empty, as is the second text, because numberTargets is 0.
std::string rInformant::textOfAction() const { return {}; }
std::string rInformant::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rInformant::nameOfParticleAction() const { return NameOfParticleAct::positive; }
// Differs from the first slot even though neither slot has an action text.
IRole::NameOfParticleAct rInformant::nameOfParticleActionSecond() const { return NameOfParticleAct::agressive; }
IRole::NameOfParticleAct rInformant::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
float rInformant::getSppedOfModelMove() const { return 1.0f; }
engine::Vec3 rInformant::sizeOnScene() const { return {0.243f, 0.243f, 0.243f}; }
engine::Vec3 rInformant::sizeOnUIdie() const { return {23.2f, 23.2f, 23.2f}; }
