/*
 * Describes a non-mafia role with three targets, a single action wording and the netral mark in
 * all three places. Its facts are constants, and its texts are looked up again on each call.
 */
#include "roles/rTrump.h"

#include "core/text/Texts.h"

std::string rTrump::serverName() const { return "trump"; }
std::string rTrump::name() const { return Texts::get("Roles", "rTrump_name"); }
bool rTrump::isMafia() const { return false; }
int rTrump::cost() const { return 5000; }
int rTrump::numberTargets() const { return 3; }
std::string rTrump::description() const { return Texts::get("Roles", "rTrump_description"); }
std::string rTrump::textOfAction() const { return Texts::get("Roles", "rTrump_textOfAction"); }
// Reads the key of textOfAction, so both texts change together.
std::string rTrump::textOfAction_2() const { return Texts::get("Roles", "rTrump_textOfAction"); }
IRole::NameOfParticleAct rTrump::nameOfParticleAction() const { return NameOfParticleAct::netral; }
IRole::NameOfParticleAct rTrump::nameOfParticleActionSecond() const { return NameOfParticleAct::netral; }
IRole::NameOfParticleAct rTrump::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
float rTrump::getSppedOfModelMove() const { return 1.3f; }
// Keep the three components equal, or the proportions are lost.
engine::Vec3 rTrump::sizeOnScene() const { return {0.243f, 0.243f, 0.243f}; }
float rTrump::yOnSeneExtra() const { return -0.03f; }
engine::Vec3 rTrump::sizeOnUIdie() const { return {23.2f, 23.2f, 23.2f}; }
