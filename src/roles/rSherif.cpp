/*
 * Describes a non-mafia role with one target and no cost, with texts from named txt functions.
 * rmSherif inherits the marks and sizes below but replaces the description, so an edit to that
 * text does not reach it.
 */
#include "roles/rSherif.h"

#include "core/text/txt.h"

std::string rSherif::serverName() const { return "sherif"; }
std::string rSherif::name() const { return txt::name_Sherif(); }
bool rSherif::isMafia() const { return false; }
int rSherif::cost() const { return 0; }
int rSherif::numberTargets() const { return 1; }
std::string rSherif::description() const { return txt::dedcription_Sherif(); }
std::string rSherif::textOfAction() const { return txt::textOfAction_Sherif(); }
std::string rSherif::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rSherif::nameOfParticleAction() const { return NameOfParticleAct::positive; }
IRole::NameOfParticleAct rSherif::nameOfParticleActionSecond() const { return NameOfParticleAct::positive; }
IRole::NameOfParticleAct rSherif::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
// The scene and UI sizes are separate constants; resizing the model means adjusting both.
engine::Vec3 rSherif::sizeOnScene() const { return {0.217f, 0.217f, 0.217f}; }
engine::Vec3 rSherif::sizeOnUIdie() const { return {20.5f, 20.5f, 20.5f}; }
