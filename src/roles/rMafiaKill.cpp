/*
 * Catalogue-backed role whose view name gains "Unstop" while the flag is set.
 */
#include "roles/rMafiaKill.h"

rMafiaKill::rMafiaKill() : CatalogueRole(rowOf("rMafiaKill")) {}

std::string rMafiaKill::getServerNameForRoleView() const {
  return isKillUntop ? serverName() + "Unstop" : serverName();
}

void rMafiaKill::setMafiaKillUnstop(bool isUntop) { isKillUntop = isUntop; }
