/*
 * Turns server names into role objects and supplies the contract's base answers. createRole()
 * finds the row in a map built from the catalogue, decides whether the elected main role calls for
 * the variant, and leaves makeRole() to choose the class. A name without a row ends at rNobody.
 */
#include "roles/IRole.h"

#include <unordered_map>

#include "core/state/MyParametrs.h"
#include "roles/CatalogueRole.h"
#include "roles/rMafiaKill.h"
#include "roles/rTwoFace.h"

namespace {

// The catalogue's rows by server name, compared as exact strings.
const std::unordered_map<std::string_view, const RoleRow*>& rowsByServerName() {
  // Built on the first call and kept from then on. Keys and pointers refer into the catalogue's
  // static rows; if two rows shared a server name, emplace would keep the first.
  static const std::unordered_map<std::string_view, const RoleRow*> rows = [] {
    std::unordered_map<std::string_view, const RoleRow*> byName;
    for (const RoleRow& row : CatalogueRole::rows()) byName.emplace(row.serverName, &row);
    return byName;
  }();
  return rows;
}

// The roles with behaviour of their own are their classes; every other answers from its row.
std::shared_ptr<IRole> makeRole(const RoleRow& row, bool asMainRole) {
  // Tested by class name, not server name. asMainRole is dropped for these two, whose rows have no
  // variant.
  if (row.className == "rMafiaKill") return std::make_shared<rMafiaKill>();
  if (row.className == "rTwoFace") return std::make_shared<rTwoFace>();
  return std::make_shared<CatalogueRole>(row, asMainRole);
}

}  // namespace

// For "doc" this gives rmDoc while mainRole holds "doc", and rDoc when it is empty or holds
// another name.
std::shared_ptr<IRole> IRole::createRole(std::optional<std::string_view> serverNumber) {
  if (serverNumber) {
    if (const auto found = rowsByServerName().find(*serverNumber); found != rowsByServerName().end()) {
      const RoleRow& row = *found->second;
      // The variant while the elected main role is this very name; the main role is read only for these.
      const bool asMainRole = row.hasMainRole() && MyParametrs::mainRole && *MyParametrs::mainRole == *serverNumber;
      return makeRole(row, asMainRole);
    }
  }
  return makeRole(CatalogueRole::rowOf("rNobody"), false);
}

std::vector<std::string_view> IRole::serverNames() {
  // rNobody's row is skipped below because its name already stands in front.
  std::vector<std::string_view> names{"unknown"};
  for (const RoleRow& row : CatalogueRole::rows())
    if (row.serverName != "unknown") names.push_back(row.serverName);
  return names;
}

std::string_view IRole::nameOfParticle(NameOfParticleAct act) {
  switch (act) {
    case NameOfParticleAct::skull: return "skull";
    case NameOfParticleAct::ghost: return "ghost";
    case NameOfParticleAct::positive: return "positive";
    case NameOfParticleAct::slash: return "slash";
    case NameOfParticleAct::netral: return "netral";
    case NameOfParticleAct::agressive: return "agressive";
  }
  // Reached when act holds a number outside the enumeration.
  return {};
}

// RoleRow repeats these constants as its defaults (speed 2, scene size 0.17), so change both
// places together.
bool IRole::isActOnDoor() const { return true; }
bool IRole::isSpriteImageForAllActionsTheSame() const { return true; }
// CatalogueRole does not override this one, getServerNameForRoleView() or actionAfterRoleKnown(),
// so these base answers serve catalogue roles too.
std::string IRole::getNameOfAction() const { return "_action"; }
float IRole::getSppedOfModelMove() const { return 2.0f; }
std::string IRole::getServerNameForRoleView() const { return serverName(); }
void IRole::actionAfterRoleKnown() {}
std::string IRole::shortMainDescription() const { return {}; }
engine::Vec3 IRole::sizeOnScene() const { return {0.17f, 0.17f, 0.17f}; }
float IRole::yOnSeneExtra() const { return 0.0f; }
engine::Vec3 IRole::sizeOnUIdie() const { return {16.5f, 16.5f, 16.5f}; }
std::string IRole::getNameOfIconToShowForAll() const { return {}; }
bool IRole::isMadeMafiaKillUnstoppable() const { return false; }
