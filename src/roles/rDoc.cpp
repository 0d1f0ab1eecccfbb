/*
 * Gives the fixed answers of a free citizen role with one target, using a single action text and a
 * single particle kind throughout.
 */
#include "roles/rDoc.h"

#include "core/text/txt.h"

std::string rDoc::serverName() const { return "doc"; }
std::string rDoc::name() const { return txt::name_Doctor(); }
bool rDoc::isMafia() const { return false; }
int rDoc::cost() const { return 0; }
int rDoc::numberTargets() const { return 1; }
std::string rDoc::description() const { return txt::dedcription_Doctor(); }
std::string rDoc::textOfAction() const { return txt::textOfAction_Doctor(); }
// Calls the same function as textOfAction, so this is filled although numberTargets is 1.
std::string rDoc::textOfAction_2() const { return txt::textOfAction_Doctor(); }
IRole::NameOfParticleAct rDoc::nameOfParticleAction() const { return NameOfParticleAct::positive; }
IRole::NameOfParticleAct rDoc::nameOfParticleActionSecond() const { return NameOfParticleAct::positive; }
IRole::NameOfParticleAct rDoc::nameOfParticleActionThird() const { return NameOfParticleAct::positive; }
