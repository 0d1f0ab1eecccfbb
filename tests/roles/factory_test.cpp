#include <typeindex>
#include <vector>

#include "role_fixture.h"
#include "roles/IRole.h"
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
#include "roles/rMiner.h"
#include "roles/rMirnie.h"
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
#include "roles/rmDoc.h"
#include "roles/rmDon.h"
#include "roles/rmJournalist.h"
#include "roles/rmLawyer.h"
#include "roles/rmNecromant.h"
#include "roles/rmProphet.h"
#include "roles/rmPunk.h"
#include "roles/rmSherif.h"
#include "roles/rmSpy.h"
#include "roles/rmWitness.h"

namespace {

struct NameCase {
  std::string_view name;
  std::type_index type;
};

const std::vector<NameCase> allNames = {
    {"agent", typeid(rAgent)},         {"bloger", typeid(rBloger)},       {"bodyguard", typeid(rBodyGuard)},
    {"concierge", typeid(rConcierge)}, {"delator", typeid(rDelator)},     {"detective", typeid(rDetective)},
    {"doc", typeid(rDoc)},             {"doglover", typeid(rDogLover)},   {"don", typeid(rDon)},
    {"hypnotist", typeid(rHypnotist)}, {"immortal", typeid(rImmortal)},   {"informator", typeid(rInformant)},
    {"journalist", typeid(rJournalist)}, {"killer", typeid(rKiller)},     {"lawyer", typeid(rLawyer)},
    {"mafiaKill", typeid(rMafiaKill)}, {"miner", typeid(rMiner)},         {"mirnie", typeid(rMirnie)},
    {"necromant", typeid(rNecromant)}, {"ninga", typeid(rNinga)},         {"policeman", typeid(rPoliceman)},
    {"prophet", typeid(rProphet)},     {"punk", typeid(rPunk)},           {"putana", typeid(rPutana)},
    {"sherif", typeid(rSherif)},       {"snitch", typeid(rSnitch)},       {"spy", typeid(rSpy)},
    {"trump", typeid(rTrump)},         {"twoface", typeid(rTwoFace)},     {"unknown", typeid(rNobody)},
    {"vor", typeid(rVor)},             {"witness", typeid(rWitness)},     {"yappi", typeid(rYappi)},
};

const std::vector<NameCase> variants = {
    {"doc", typeid(rmDoc)},       {"don", typeid(rmDon)},         {"journalist", typeid(rmJournalist)},
    {"lawyer", typeid(rmLawyer)}, {"necromant", typeid(rmNecromant)}, {"prophet", typeid(rmProphet)},
    {"punk", typeid(rmPunk)},     {"sherif", typeid(rmSherif)},   {"spy", typeid(rmSpy)},
    {"witness", typeid(rmWitness)},
};

std::type_index typeOf(const std::shared_ptr<IRole>& role) { return typeid(*role); }

using Factory = RoleTest;

TEST_F(Factory, EachNameGivesItsClassAnsweringThatName) {
  ASSERT_EQ(allNames.size(), 33u);
  for (const NameCase& c : allNames) {
    const auto role = IRole::createRole(c.name);
    ASSERT_TRUE(role) << c.name;
    EXPECT_EQ(typeOf(role), c.type) << c.name;
    EXPECT_EQ(role->serverName(), c.name);
    EXPECT_TRUE(role->isAlive) << c.name;
  }
}

TEST_F(Factory, MainRoleMakesTheVariantOfThatNameOnly) {
  for (const NameCase& variant : variants) {
    MyParametrs::mainRole = std::string(variant.name);
    for (const NameCase& c : allNames) {
      const auto role = IRole::createRole(c.name);
      EXPECT_EQ(typeOf(role), c.name == variant.name ? variant.type : c.type)
          << "main role " << variant.name << ", name " << c.name;
      EXPECT_EQ(role->serverName(), c.name);
    }
  }
}

TEST_F(Factory, NoVariantWithoutAMainRole) {
  for (const std::optional<std::string>& mainRole : {std::optional<std::string>(), std::optional<std::string>("")}) {
    MyParametrs::mainRole = mainRole;
    for (const NameCase& c : allNames) EXPECT_EQ(typeOf(IRole::createRole(c.name)), c.type) << c.name;
  }
}

TEST_F(Factory, MainRoleWithoutVariantMakesThePlainRoles) {
  MyParametrs::mainRole = "vor";
  for (const NameCase& c : allNames) EXPECT_EQ(typeOf(IRole::createRole(c.name)), c.type) << c.name;
  EXPECT_EQ(IRole::createRole("vor")->shortMainDescription(), "");
}

TEST_F(Factory, AnyOtherNameGivesANewHiddenRole) {
  const std::vector<std::optional<std::string_view>> others = {"Don", "DOC", " doc", "doc ", "", "mafiakill", "Unknown",
                                                               "informant", "ninja", std::nullopt};
  for (const auto& mainRole : {std::optional<std::string>(), std::optional<std::string>("DOC")}) {
    MyParametrs::mainRole = mainRole;
    for (const auto& name : others) {
      const auto role = IRole::createRole(name);
      ASSERT_TRUE(role);
      EXPECT_EQ(typeOf(role), std::type_index(typeid(rNobody))) << name.value_or("(absent)");
      EXPECT_EQ(role->serverName(), "unknown");
      EXPECT_TRUE(role->isAlive);
    }
  }
}

TEST_F(Factory, TwoCallsNeverShareAnObject) {
  for (const NameCase& c : allNames) {
    const auto first = IRole::createRole(c.name);
    const auto second = IRole::createRole(c.name);
    ASSERT_NE(first.get(), second.get()) << c.name;
    first->isAlive = false;
    first->actionAfterRoleKnown();
    EXPECT_TRUE(second->isAlive) << c.name;
    EXPECT_EQ(second->getNameOfAction(), "_action") << c.name;
  }
  const auto kill = std::dynamic_pointer_cast<rMafiaKill>(IRole::createRole("mafiaKill"));
  const auto other = std::dynamic_pointer_cast<rMafiaKill>(IRole::createRole("mafiaKill"));
  ASSERT_TRUE(kill && other);
  kill->setMafiaKillUnstop(true);
  EXPECT_FALSE(other->isKillUntop);
  EXPECT_EQ(other->getServerNameForRoleView(), "mafiaKill");
}

TEST_F(Factory, AnObjectKeepsItsClassWhenTheMainRoleChanges) {
  MyParametrs::mainRole = "doc";
  const auto early = IRole::createRole("doc");
  MyParametrs::mainRole.reset();
  EXPECT_EQ(typeOf(early), std::type_index(typeid(rmDoc)));
  EXPECT_EQ(early->numberTargets(), 3);
  EXPECT_EQ(early->description(), "Roles/rmDoc_description");
  const auto later = IRole::createRole("doc");
  EXPECT_EQ(typeOf(later), std::type_index(typeid(rDoc)));
  EXPECT_EQ(later->numberTargets(), 1);
}

TEST(ParticleNames, EachValueHasTheEffectObjectsName) {
  using P = IRole::NameOfParticleAct;
  const std::vector<std::pair<P, std::string_view>> cases = {{P::skull, "skull"},       {P::ghost, "ghost"},
                                                             {P::positive, "positive"}, {P::slash, "slash"},
                                                             {P::netral, "netral"},     {P::agressive, "agressive"}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(static_cast<std::int32_t>(cases[i].first), static_cast<std::int32_t>(i));
    EXPECT_EQ(IRole::nameOfParticle(cases[i].first), cases[i].second);
  }
}

}  // namespace
