/*
 * Answers the role questions from one row of data instead of a class per role. The constructor
 * fixes the row and the mode; after that the class name, target count and description come from
 * the row's main part or its ordinary part, while the other answers ignore the mode.
 */
#include "roles/TableRole.h"

#include "core/text/Texts.h"

std::string RoleText::text() const {
  // readOnce wins even if a table is set; an empty table gives an empty string without a lookup.
  if (readOnce) return readOnce();
  if (table.empty()) return {};
  return Texts::get(table, key);
}

// Keeps the row's address, so the row must outlive this object. Asking for the main role on a row
// without one leaves asMainRole_ false, so the ordinary values are used.
TableRole::TableRole(const RoleRow& row, bool asMainRole) : row_(&row), asMainRole_(asMainRole && row.hasMainRole()) {}

std::string_view TableRole::className() const { return asMainRole_ ? row_->main.className : row_->className; }
std::string TableRole::serverName() const { return std::string(row_->serverName); }
std::string TableRole::name() const { return row_->name.text(); }
bool TableRole::isMafia() const { return row_->isMafia; }
int TableRole::cost() const { return row_->cost; }
int TableRole::numberTargets() const { return asMainRole_ ? row_->main.numberTargets : row_->numberTargets; }
std::string TableRole::description() const { return (asMainRole_ ? row_->main.description : row_->description).text(); }
std::string TableRole::textOfAction() const { return row_->textOfAction.text(); }
std::string TableRole::textOfAction_2() const { return row_->textOfAction_2.text(); }
IRole::NameOfParticleAct TableRole::nameOfParticleAction() const { return row_->particles[0]; }
IRole::NameOfParticleAct TableRole::nameOfParticleActionSecond() const { return row_->particles[1]; }
IRole::NameOfParticleAct TableRole::nameOfParticleActionThird() const { return row_->particles[2]; }
bool TableRole::isActOnDoor() const { return row_->extra.isActOnDoor; }
bool TableRole::isSpriteImageForAllActionsTheSame() const { return row_->extra.isSpriteImageForAllActionsTheSame; }
float TableRole::getSppedOfModelMove() const { return row_->figure.speed; }
// Empty outside main-role mode, with no fallback to description().
std::string TableRole::shortMainDescription() const {
  return asMainRole_ ? row_->main.shortMainDescription.text() : std::string();
}

engine::Vec3 TableRole::sizeOnScene() const {
  const float size = row_->figure.sizeOnScene;
  return {size, size, size};
}

float TableRole::yOnSeneExtra() const { return row_->figure.yOnSeneExtra; }

engine::Vec3 TableRole::sizeOnUIdie() const {
  const float size = row_->figure.sizeOnUIdie;
  return {size, size, size};
}

std::string TableRole::getNameOfIconToShowForAll() const { return std::string(row_->extra.nameOfIconToShowForAll); }
bool TableRole::isMadeMafiaKillUnstoppable() const { return row_->extra.isMadeMafiaKillUnstoppable; }
