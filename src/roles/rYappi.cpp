/*
 * Describes a mafia role with three targets, one action wording and the netral mark in all three
 * places. Its facts are constants, and its texts are looked up by key on each call.
 */
#include "roles/rYappi.h"

#include "core/text/Texts.h"

std::string rYappi::serverName() const { return "yappi"; }
std::string rYappi::name() const { return Texts::get("Roles", "rYappi_name"); }
bool rYappi::isMafia() const { return true; }
int rYappi::cost() const { return 7500; }
int rYappi::numberTargets() const { return 3; }
std::string rYappi::description() const { return Texts::get("Roles", "rYappi_description"); }
std::string rYappi::textOfAction() const { return Texts::get("Roles", "rYappi_textOfAction"); }
// Shares its key with textOfAction; a separate second wording would need a new key.
std::string rYappi::textOfAction_2() const { return Texts::get("Roles", "rYappi_textOfAction"); }
IRole::NameOfParticleAct rYappi::nameOfParticleAction() const { return NameOfParticleAct::netral; }
IRole::NameOfParticleAct rYappi::nameOfParticleActionSecond() const { return NameOfParticleAct::netral; }
IRole::NameOfParticleAct rYappi::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
float rYappi::getSppedOfModelMove() const { return 1.3f; }
// Equal components keep the proportions.
engine::Vec3 rYappi::sizeOnScene() const { return {0.243f, 0.243f, 0.243f}; }
float rYappi::yOnSeneExtra() const { return -0.03f; }
engine::Vec3 rYappi::sizeOnUIdie() const { return {23.2f, 23.2f, 23.2f}; }
