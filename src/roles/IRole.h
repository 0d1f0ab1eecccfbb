#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

// A role of the game. Every role answers the same fixed set of questions, nearly all of them with
// constants of its class; texts are looked up in the current language at every call. The server
// name is a role's only identity: two roles are the same role exactly when their server names are.
class IRole {
 public:
  // The particle effect a door lights when a role acts on it; the effect object bears the value's name.
  enum class NameOfParticleAct : std::int32_t {
    skull = 0,
    ghost = 1,
    positive = 2,
    slash = 3,
    netral = 4,
    agressive = 5
  };

  // The name of an effect value, spelled as the door's effect objects are named ("netral", "agressive").
  static std::string_view nameOfParticle(NameOfParticleAct act);

  // A new role object for a server name. The ten roles that have a main-role variant give the variant
  // while MyParametrs::mainRole names them. Any other text, and no text at all, gives a new hidden role
  // (rNobody, "unknown"). Never fails and never hands out the same object twice.
  static std::shared_ptr<IRole> createRole(std::optional<std::string_view> serverNumber);
  // The server names the factory knows: "unknown" first, then the others in no particular order.
  static std::vector<std::string_view> serverNames();

  virtual ~IRole() = default;

  // Follows the death and resurrection of the citizen who carries the role.
  bool isAlive = true;

  virtual std::string serverName() const = 0;
  virtual std::string name() const = 0;
  virtual bool isMafia() const = 0;
  virtual int cost() const = 0;
  // Doors chosen per action: 0 = the role acts at once.
  virtual int numberTargets() const = 0;
  virtual std::string description() const = 0;
  // Prompts for the first target, and for the second and third.
  virtual std::string textOfAction() const = 0;
  virtual std::string textOfAction_2() const = 0;
  virtual NameOfParticleAct nameOfParticleAction() const = 0;
  virtual NameOfParticleAct nameOfParticleActionSecond() const = 0;
  virtual NameOfParticleAct nameOfParticleActionThird() const = 0;

  // False: the target is a role offered by the action button, not a door.
  virtual bool isActOnDoor() const;
  // False: the mark on a second or third target's door gets the target's position appended.
  virtual bool isSpriteImageForAllActionsTheSame() const;
  // Suffix of the action mark's name after the server name.
  virtual std::string getNameOfAction() const;
  // Walking speed of the role's figure, scene units per second.
  virtual float getSppedOfModelMove() const;
  // Key of the role's icon; "unknown" shows the door instead.
  virtual std::string getServerNameForRoleView() const;
  // Called when the server reveals this role's citizen with a follow-up due.
  virtual void actionAfterRoleKnown();
  // What the role adds as the elected main role; empty for roles without a variant.
  virtual std::string shortMainDescription() const;
  virtual engine::Vec3 sizeOnScene() const;
  virtual float yOnSeneExtra() const;
  virtual engine::Vec3 sizeOnUIdie() const;
  // Key of the result mark a door keeps when the server lists this role's lasting mark on it.
  virtual std::string getNameOfIconToShowForAll() const;
  // True: once this role has acted, the night's mafia kill cannot be stopped.
  virtual bool isMadeMafiaKillUnstoppable() const;

  // The catalogue class the object was made as ("rDon", "rmDon", "rNobody"), for logs and checks.
  virtual std::string_view className() const = 0;

 protected:
  IRole() = default;
  IRole(const IRole&) = default;
  IRole& operator=(const IRole&) = default;
};
