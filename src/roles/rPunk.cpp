/*
 * Describes a mafia role with one target, from constants and texts looked up by key on each call.
 * rmPunk inherits the cost, marks and sizes, so tuning them here tunes both roles.
 */
#include "roles/rPunk.h"

#include "core/text/Texts.h"

std::string rPunk::serverName() const { return "punk"; }
std::string rPunk::name() const { return Texts::get("Roles", "rPunk_name"); }
bool rPunk::isMafia() const { return true; }
int rPunk::cost() const { return 5000; }
int rPunk::numberTargets() const { return 1; }
std::string rPunk::description() const { return Texts::get("Roles", "rPunk_description"); }
std::string rPunk::textOfAction() const { return Texts::get("Roles", "rPunk_textOfAction"); }
// Same key as textOfAction, so the two action texts cannot differ.
std::string rPunk::textOfAction_2() const { return Texts::get("Roles", "rPunk_textOfAction"); }
IRole::NameOfParticleAct rPunk::nameOfParticleAction() const { return NameOfParticleAct::skull; }
IRole::NameOfParticleAct rPunk::nameOfParticleActionSecond() const { return NameOfParticleAct::ghost; }
IRole::NameOfParticleAct rPunk::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
// Equal on all axes, which keeps the proportions.
engine::Vec3 rPunk::sizeOnScene() const { return {0.25f, 0.25f, 0.25f}; }
float rPunk::yOnSeneExtra() const { return -0.03f; }
engine::Vec3 rPunk::sizeOnUIdie() const { return {23.2f, 23.2f, 23.2f}; }
