/*
 * Gives the fixed answers of a paid citizen role with one target, with a ghost particle in both of
 * the first two slots.
 */
#include "roles/rImmortal.h"

#include "core/text/Texts.h"

std::string rImmortal::serverName() const { return "immortal"; }
std::string rImmortal::name() const { return Texts::get("Roles", "rImmortal_name"); }
bool rImmortal::isMafia() const { return false; }
int rImmortal::cost() const { return 15000; }
int rImmortal::numberTargets() const { return 1; }
std::string rImmortal::description() const { return Texts::get("Roles", "rImmortal_description"); }
std::string rImmortal::textOfAction() const { return Texts::get("Roles", "rImmortal_textOfAction"); }
// Empty to match the single target.
std::string rImmortal::textOfAction_2() const { return {}; }
IRole::NameOfParticleAct rImmortal::nameOfParticleAction() const { return NameOfParticleAct::ghost; }
IRole::NameOfParticleAct rImmortal::nameOfParticleActionSecond() const { return NameOfParticleAct::ghost; }
IRole::NameOfParticleAct rImmortal::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
// False even though there is one target, so this flag cannot be derived from numberTargets.
bool rImmortal::isSpriteImageForAllActionsTheSame() const { return false; }
float rImmortal::getSppedOfModelMove() const { return 1.55f; }
// The three axes are equal, so the model is scaled without being stretched; the UI size below is
// set on its own.
engine::Vec3 rImmortal::sizeOnScene() const { return {0.243f, 0.243f, 0.243f}; }
engine::Vec3 rImmortal::sizeOnUIdie() const { return {23.2f, 23.2f, 23.2f}; }
