#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "roles/IRole.h"

// A text a role shows: an entry of a string table, looked up at every call in the current language;
// or a text that txt read once; or, with neither, the empty text, answered without a lookup.
struct RoleText {
  std::string_view table = {};
  std::string_view key = {};
  const std::string& (*readOnce)() = nullptr;

  std::string text() const;
};

// One role of the catalogue: every answer of the role contract that is a constant of its class.
// The defaults are the contract's base answers.
struct RoleRow {
  // The answers of the role's figure.
  struct Figure {
    float speed = 2, sizeOnScene = 0.17f, yOnSeneExtra = 0, sizeOnUIdie = 16.5f;
  };
  // The answers few roles change.
  struct Extra {
    bool isActOnDoor = true, isSpriteImageForAllActionsTheSame = true, isMadeMafiaKillUnstoppable = false;
    std::string_view nameOfIconToShowForAll = "";
  };
  // The strengthened variant made while the role is the elected main role; no class name = no variant.
  // It answers as its base except for these.
  struct MainRole {
    std::string_view className = "";
    int numberTargets = 0;
    RoleText description = {}, shortMainDescription = {};
  };

  std::string_view className;
  std::string_view serverName;
  bool isMafia;
  int cost;
  int numberTargets;
  RoleText name, description, textOfAction, textOfAction_2;
  std::array<IRole::NameOfParticleAct, 3> particles;
  Figure figure = {};
  Extra extra = {};
  MainRole main = {};

  bool hasMainRole() const { return !main.className.empty(); }
};

// A role answering from its catalogue row, plain or as its row's main-role variant.
class CatalogueRole : public IRole {
 public:
  // Every row of the catalogue, one per role class; the variants are columns of their base's row.
  static std::span<const RoleRow> rows();
  // The row of a class ("rDon"; a variant gives its base's row); throws std::out_of_range for no such class.
  static const RoleRow& rowOf(std::string_view className);

  explicit CatalogueRole(const RoleRow& row, bool asMainRole = false);

  std::string_view className() const override;
  std::string serverName() const override;
  std::string name() const override;
  bool isMafia() const override;
  int cost() const override;
  int numberTargets() const override;
  std::string description() const override;
  std::string textOfAction() const override;
  std::string textOfAction_2() const override;
  NameOfParticleAct nameOfParticleAction() const override;
  NameOfParticleAct nameOfParticleActionSecond() const override;
  NameOfParticleAct nameOfParticleActionThird() const override;
  bool isActOnDoor() const override;
  bool isSpriteImageForAllActionsTheSame() const override;
  float getSppedOfModelMove() const override;
  std::string shortMainDescription() const override;
  engine::Vec3 sizeOnScene() const override;
  float yOnSeneExtra() const override;
  engine::Vec3 sizeOnUIdie() const override;
  std::string getNameOfIconToShowForAll() const override;
  bool isMadeMafiaKillUnstoppable() const override;

 private:
  const RoleRow* row_;
  bool asMainRole_;
};
