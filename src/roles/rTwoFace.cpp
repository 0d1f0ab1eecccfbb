/*
 * Nothing here clears the flag, so the switch to "_action2" lasts.
 */
#include "roles/rTwoFace.h"

rTwoFace::rTwoFace() : CatalogueRole(rowOf("rTwoFace")) {}

std::string rTwoFace::getNameOfAction() const { return isFindMafia ? "_action2" : "_action"; }

void rTwoFace::actionAfterRoleKnown() { isFindMafia = true; }
