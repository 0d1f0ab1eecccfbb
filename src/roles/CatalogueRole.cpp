/*
 * Answers the role contract out of one constant catalogue row: a role object adds just a row
 * pointer and a flag for the main-role variant. The constructor settles the flag, which then picks
 * between base and variant columns in a few answers. Texts go through RoleText::text() on each
 * call, so nothing is cached here.
 */
#include "roles/CatalogueRole.h"

#include "core/text/Texts.h"

// A set readOnce wins over table and key. The empty-table test comes before the lookup, so the
// empty text never reaches Texts::get.
std::string RoleText::text() const {
  if (readOnce) return readOnce();
  if (table.empty()) return {};
  return Texts::get(table, key);
}

// The row is kept by address, so it must outlive the role, as the static catalogue's rows do.
// Asking for a variant the row lacks gives the plain role; otherwise className() would be empty.
CatalogueRole::CatalogueRole(const RoleRow& row, bool asMainRole)
    : row_(&row), asMainRole_(asMainRole && row.hasMainRole()) {}

std::string_view CatalogueRole::className() const { return asMainRole_ ? row_->main.className : row_->className; }
std::string CatalogueRole::serverName() const { return std::string(row_->serverName); }
std::string CatalogueRole::name() const { return row_->name.text(); }
bool CatalogueRole::isMafia() const { return row_->isMafia; }
int CatalogueRole::cost() const { return row_->cost; }
// For the rDoc row this is 1 as the plain role and 3 as the variant; cost() and the prompts are
// the same for both.
int CatalogueRole::numberTargets() const { return asMainRole_ ? row_->main.numberTargets : row_->numberTargets; }
std::string CatalogueRole::description() const {
  return (asMainRole_ ? row_->main.description : row_->description).text();
}
std::string CatalogueRole::textOfAction() const { return row_->textOfAction.text(); }
std::string CatalogueRole::textOfAction_2() const { return row_->textOfAction_2.text(); }
IRole::NameOfParticleAct CatalogueRole::nameOfParticleAction() const { return row_->particles[0]; }
IRole::NameOfParticleAct CatalogueRole::nameOfParticleActionSecond() const { return row_->particles[1]; }
IRole::NameOfParticleAct CatalogueRole::nameOfParticleActionThird() const { return row_->particles[2]; }
bool CatalogueRole::isActOnDoor() const { return row_->extra.isActOnDoor; }
bool CatalogueRole::isSpriteImageForAllActionsTheSame() const { return row_->extra.isSpriteImageForAllActionsTheSame; }
float CatalogueRole::getSppedOfModelMove() const { return row_->figure.speed; }
std::string CatalogueRole::shortMainDescription() const {
  return asMainRole_ ? row_->main.shortMainDescription.text() : std::string();
}

engine::Vec3 CatalogueRole::sizeOnScene() const {
  const float size = row_->figure.sizeOnScene;
  return {size, size, size};
}

float CatalogueRole::yOnSeneExtra() const { return row_->figure.yOnSeneExtra; }

engine::Vec3 CatalogueRole::sizeOnUIdie() const {
  const float size = row_->figure.sizeOnUIdie;
  return {size, size, size};
}

std::string CatalogueRole::getNameOfIconToShowForAll() const { return std::string(row_->extra.nameOfIconToShowForAll); }
bool CatalogueRole::isMadeMafiaKillUnstoppable() const { return row_->extra.isMadeMafiaKillUnstoppable; }
