#pragma once

#include "roles/CatalogueRole.h"

// Passes for a peaceful citizen; once found out, its action changes.
class rTwoFace : public CatalogueRole {
 public:
  rTwoFace();

  // Set once the server has revealed this role's citizen; switches its action mark.
  bool isFindMafia = false;

  std::string getNameOfAction() const override;
  void actionAfterRoleKnown() override;
};
