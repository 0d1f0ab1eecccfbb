/*
 * Gives the fixed answers of a free citizen role that picks two targets, with a separate text for
 * each step but one particle kind.
 */
#include "roles/rJournalist.h"

#include "core/text/txt.h"

std::string rJournalist::serverName() const { return "journalist"; }
std::string rJournalist::name() const { return txt::name_Journalist(); }
bool rJournalist::isMafia() const { return false; }
int rJournalist::cost() const { return 0; }
int rJournalist::numberTargets() const { return 2; }
std::string rJournalist::description() const { return txt::dedcription_Journalist(); }
std::string rJournalist::textOfAction() const { return txt::textOfAction_Journalist(); }
// Calls a different function from textOfAction, so the two steps can be worded independently.
std::string rJournalist::textOfAction_2() const { return txt::textOfAction_Journalist2(); }
IRole::NameOfParticleAct rJournalist::nameOfParticleAction() const { return NameOfParticleAct::netral; }
// Netral in all three slots, so particles do not separate the steps.
IRole::NameOfParticleAct rJournalist::nameOfParticleActionSecond() const { return NameOfParticleAct::netral; }
IRole::NameOfParticleAct rJournalist::nameOfParticleActionThird() const { return NameOfParticleAct::netral; }
