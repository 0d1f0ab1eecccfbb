/*
 * Describes a non-mafia role with three targets, one action wording and the positive mark in all
 * three places. Its facts are constants; the texts are fetched by key on each call, so no copy is
 * held here.
 */
#include "roles/rPoliceman.h"

#include "core/text/Texts.h"

std::string rPoliceman::serverName() const { return "policeman"; }
std::string rPoliceman::name() const { return Texts::get("Roles", "rPoliceman_name"); }
bool rPoliceman::isMafia() const { return false; }
int rPoliceman::cost() const { return 10000; }
int rPoliceman::numberTargets() const { return 3; }
std::string rPoliceman::description() const { return Texts::get("Roles", "rPoliceman_description"); }
std::string rPoliceman::textOfAction() const { return Texts::get("Roles", "rPoliceman_textOfAction"); }
// Reads the same key as textOfAction, so editing that one text changes both answers.
std::string rPoliceman::textOfAction_2() const { return Texts::get("Roles", "rPoliceman_textOfAction"); }
IRole::NameOfParticleAct rPoliceman::nameOfParticleAction() const { return NameOfParticleAct::positive; }
IRole::NameOfParticleAct rPoliceman::nameOfParticleActionSecond() const { return NameOfParticleAct::positive; }
IRole::NameOfParticleAct rPoliceman::nameOfParticleActionThird() const { return NameOfParticleAct::positive; }
float rPoliceman::getSppedOfModelMove() const { return 1.7f; }
// Equal components keep the proportions; change all three together.
engine::Vec3 rPoliceman::sizeOnScene() const { return {0.243f, 0.243f, 0.243f}; }
float rPoliceman::yOnSeneExtra() const { return -0.03f; }
engine::Vec3 rPoliceman::sizeOnUIdie() const { return {23.2f, 23.2f, 23.2f}; }
