#include "roles/IRole.h"

#include <unordered_map>

#include "core/state/MyParametrs.h"
#include "roles/rAgent.h"
#include "roles/rBloger.h"
#include "roles/rBodyGuard.h"
#include "roles/rConcierge.h"
#include "roles/rDelator.h"
#include "roles/rDetective.h"
#include "roles/rDoc.h"
#include "roles/rDogLover.h"
#include "roles/rDon.h"
#include "roles/rHypnotist.h"
#include "roles/rImmortal.h"
#include "roles/rInformant.h"
#include "roles/rJournalist.h"
#include "roles/rKiller.h"
#include "roles/rLawyer.h"
#include "roles/rMafiaKill.h"
#include "roles/rmDoc.h"
#include "roles/rmDon.h"
#include "roles/rMiner.h"
#include "roles/rMirnie.h"
#include "roles/rmJournalist.h"
#include "roles/rmLawyer.h"
#include "roles/rmNecromant.h"
#include "roles/rmProphet.h"
#include "roles/rmPunk.h"
#include "roles/rmSherif.h"
#include "roles/rmSpy.h"
#include "roles/rmWitness.h"
#include "roles/rNecromant.h"
#include "roles/rNinga.h"
#include "roles/rNobody.h"
#include "roles/rPoliceman.h"
#include "roles/rProphet.h"
#include "roles/rPunk.h"
#include "roles/rPutana.h"
#include "roles/rSherif.h"
#include "roles/rSnitch.h"
#include "roles/rSpy.h"
#include "roles/rTrump.h"
#include "roles/rTwoFace.h"
#include "roles/rVor.h"
#include "roles/rWitness.h"
#include "roles/rYappi.h"

namespace {

using Maker = std::shared_ptr<IRole> (*)(std::string_view serverName);

template <class Role>
std::shared_ptr<IRole> make(std::string_view) {
  return std::make_shared<Role>();
}

// The variant while the elected main role is this very name, else the plain role.
template <class Role, class MainRole>
std::shared_ptr<IRole> makeOrMain(std::string_view serverName) {
  if (MyParametrs::mainRole && *MyParametrs::mainRole == serverName) return std::make_shared<MainRole>();
  return std::make_shared<Role>();
}

// Every server name but "unknown", which falls to the hidden role like any name not listed here.
const std::unordered_map<std::string_view, Maker>& makers() {
  static const std::unordered_map<std::string_view, Maker> table = {
      {"agent", make<rAgent>},
      {"bloger", make<rBloger>},
      {"bodyguard", make<rBodyGuard>},
      {"concierge", make<rConcierge>},
      {"delator", make<rDelator>},
      {"detective", make<rDetective>},
      {"doc", makeOrMain<rDoc, rmDoc>},
      {"doglover", make<rDogLover>},
      {"don", makeOrMain<rDon, rmDon>},
      {"hypnotist", make<rHypnotist>},
      {"immortal", make<rImmortal>},
      {"informator", make<rInformant>},
      {"journalist", makeOrMain<rJournalist, rmJournalist>},
      {"killer", make<rKiller>},
      {"lawyer", makeOrMain<rLawyer, rmLawyer>},
      {"mafiaKill", make<rMafiaKill>},
      {"miner", make<rMiner>},
      {"mirnie", make<rMirnie>},
      {"necromant", makeOrMain<rNecromant, rmNecromant>},
      {"ninga", make<rNinga>},
      {"policeman", make<rPoliceman>},
      {"prophet", makeOrMain<rProphet, rmProphet>},
      {"punk", makeOrMain<rPunk, rmPunk>},
      {"putana", make<rPutana>},
      {"sherif", makeOrMain<rSherif, rmSherif>},
      {"snitch", make<rSnitch>},
      {"spy", makeOrMain<rSpy, rmSpy>},
      {"trump", make<rTrump>},
      {"twoface", make<rTwoFace>},
      {"vor", make<rVor>},
      {"witness", makeOrMain<rWitness, rmWitness>},
      {"yappi", make<rYappi>},
  };
  return table;
}

}  // namespace

std::shared_ptr<IRole> IRole::createRole(std::optional<std::string_view> serverNumber) {
  if (serverNumber) {
    if (const auto found = makers().find(*serverNumber); found != makers().end()) return found->second(*serverNumber);
  }
  return std::make_shared<rNobody>();
}

std::vector<std::string_view> IRole::serverNames() {
  std::vector<std::string_view> names{"unknown"};
  for (const auto& entry : makers()) names.push_back(entry.first);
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
  return {};
}

bool IRole::isActOnDoor() const { return true; }
bool IRole::isSpriteImageForAllActionsTheSame() const { return true; }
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
