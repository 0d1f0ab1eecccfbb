/*
 * Checks IRole::createRole against two tables: the class expected for each name, and the class
 * expected instead while MyParametrs::mainRole equals that name. The factory tests set that static
 * field before they create roles, and rely on the fixture to reset it around each test. Expected
 * texts have the form table/key because the fixture installs echoing tables. The catalogue tests
 * hold CatalogueRole::rows() to the same two tables, and the last test pins the particle values
 * and their names.
 */
#include <set>
#include <tuple>
#include <vector>

#include "role_fixture.h"
#include "roles/CatalogueRole.h"
#include "roles/IRole.h"
#include "roles/rMafiaKill.h"

namespace {

// One expectation: the name handed to createRole and the className() its role must answer. The
// views point at string literals, so copies stay valid.
struct NameCase {
  std::string_view name;
  std::string_view className;
};

// A name need not resemble its class: "informator" gives rInformant and "unknown" gives rNobody. A
// role added to the catalogue needs a row here too, and the count asserted in the first test must
// rise with it.
const std::vector<NameCase> allNames = {
    {"agent", "rAgent"},
    {"bloger", "rBloger"},
    {"bodyguard", "rBodyGuard"},
    {"concierge", "rConcierge"},
    {"delator", "rDelator"},
    {"detective", "rDetective"},
    {"doc", "rDoc"},
    {"doglover", "rDogLover"},
    {"don", "rDon"},
    {"hypnotist", "rHypnotist"},
    {"immortal", "rImmortal"},
    {"informator", "rInformant"},
    {"journalist", "rJournalist"},
    {"killer", "rKiller"},
    {"lawyer", "rLawyer"},
    {"mafiaKill", "rMafiaKill"},
    {"miner", "rMiner"},
    {"mirnie", "rMirnie"},
    {"necromant", "rNecromant"},
    {"ninga", "rNinga"},
    {"policeman", "rPoliceman"},
    {"prophet", "rProphet"},
    {"punk", "rPunk"},
    {"putana", "rPutana"},
    {"sherif", "rSherif"},
    {"snitch", "rSnitch"},
    {"spy", "rSpy"},
    {"trump", "rTrump"},
    {"twoface", "rTwoFace"},
    {"unknown", "rNobody"},
    {"vor", "rVor"},
    {"witness", "rWitness"},
    {"yappi", "rYappi"},
};

// Each name here must also stand in allNames, because the tests reach a variant only while looping
// over that table.
const std::vector<NameCase> variants = {
    {"doc", "rmDoc"},
    {"don", "rmDon"},
    {"journalist", "rmJournalist"},
    {"lawyer", "rmLawyer"},
    {"necromant", "rmNecromant"},
    {"prophet", "rmProphet"},
    {"punk", "rmPunk"},
    {"sherif", "rmSherif"},
    {"spy", "rmSpy"},
    {"witness", "rmWitness"},
};

// For rmDoc this gives "Roles/rmDoc_shortMainDescription", so a variant that looked up another
// class's key would be noticed.
std::string mainText(std::string_view variantClass) {
  return "Roles/" + std::string(variantClass) + "_shortMainDescription";
}

// A role is the plain one of its name: its class, its name, and no main-role text.
void expectPlain(const IRole& role, const NameCase& c) {
  EXPECT_EQ(role.className(), c.className) << c.name;
  EXPECT_EQ(role.serverName(), c.name);
  EXPECT_EQ(role.shortMainDescription(), "") << c.name;
}

using Factory = RoleTest;

TEST_F(Factory, EachNameGivesItsClassAnsweringThatName) {
  // The loop covers only what the table lists, so its size is pinned first.
  ASSERT_EQ(allNames.size(), 33u);
  for (const NameCase& c : allNames) {
    const auto role = IRole::createRole(c.name);
    // A null role must end the test here, since the next line dereferences it.
    ASSERT_TRUE(role) << c.name;
    expectPlain(*role, c);
    EXPECT_TRUE(role->isAlive) << c.name;
  }
}

// Tries each main role with each name, 10 x 33 = 330 roles. With "doc" as main role, "doc" gives
// rmDoc while "don" still gives rDon.
TEST_F(Factory, MainRoleMakesTheVariantOfThatNameOnly) {
  for (const NameCase& variant : variants) {
    MyParametrs::mainRole = std::string(variant.name);
    for (const NameCase& c : allNames) {
      const auto role = IRole::createRole(c.name);
      if (c.name != variant.name) {
        expectPlain(*role, c);
        continue;
      }
      EXPECT_EQ(role->className(), variant.className);
      // The variant answers the same server name as the plain role; the class name and the main
      // text are what differ in these checks.
      EXPECT_EQ(role->serverName(), c.name);
      EXPECT_EQ(role->shortMainDescription(), mainText(variant.className));
    }
  }
}

TEST_F(Factory, NoVariantWithoutAMainRole) {
  // An optional without a value and one holding an empty string are different states, so each gets
  // its own round.
  for (const std::optional<std::string>& mainRole : {std::optional<std::string>(), std::optional<std::string>("")}) {
    MyParametrs::mainRole = mainRole;
    for (const NameCase& c : allNames) expectPlain(*IRole::createRole(c.name), c);
  }
}

TEST_F(Factory, MainRoleWithoutVariantMakesThePlainRoles) {
  // "vor" is a valid role name without a row in variants, so even the name "vor" itself must give
  // the plain rVor.
  MyParametrs::mainRole = "vor";
  for (const NameCase& c : allNames) expectPlain(*IRole::createRole(c.name), c);
}

TEST_F(Factory, AnyOtherNameGivesANewHiddenRole) {
  // Near misses in case, spacing and spelling, and no name at all. Matching is exact: " doc" is
  // not trimmed, "Don" is not lowered, and "ninja" is not taken for "ninga".
  const std::vector<std::optional<std::string_view>> others = {
      "Don", "DOC", " doc", "doc ", "", "mafiakill", "Unknown", "informant", "ninja", std::nullopt};
  // In the second round the name "DOC" equals the main role, yet must still give rNobody and not
  // rmDoc.
  for (const auto& mainRole : {std::optional<std::string>(), std::optional<std::string>("DOC")}) {
    MyParametrs::mainRole = mainRole;
    for (const auto& name : others) {
      const auto role = IRole::createRole(name);
      ASSERT_TRUE(role);
      EXPECT_EQ(role->className(), "rNobody") << name.value_or("(absent)");
      EXPECT_EQ(role->serverName(), "unknown");
      EXPECT_EQ(role->name(), "");
      EXPECT_TRUE(role->isAlive);
    }
  }
}

TEST_F(Factory, TwoCallsNeverShareAnObject) {
  for (const NameCase& c : allNames) {
    const auto first = IRole::createRole(c.name);
    const auto second = IRole::createRole(c.name);
    ASSERT_NE(first.get(), second.get()) << c.name;
    // Changes made through the first object would show in the second if the factory handed out a
    // cached instance.
    first->isAlive = false;
    first->actionAfterRoleKnown();
    EXPECT_TRUE(second->isAlive) << c.name;
    EXPECT_EQ(second->getNameOfAction(), "_action") << c.name;
  }
  // The kill flag is reached through the concrete class; the cast gives null for an object of
  // another class, which the assertion below catches.
  const auto kill = std::dynamic_pointer_cast<rMafiaKill>(IRole::createRole("mafiaKill"));
  const auto other = std::dynamic_pointer_cast<rMafiaKill>(IRole::createRole("mafiaKill"));
  ASSERT_TRUE(kill && other);
  kill->setMafiaKillUnstop(true);
  EXPECT_FALSE(other->isKillUntop);
  EXPECT_EQ(other->getServerNameForRoleView(), "mafiaKill");
}

// The main role counts at the moment of creation only. The early object stays rmDoc with 3 targets
// after the reset, while a "doc" made afterwards is rDoc with 1.
TEST_F(Factory, AnObjectKeepsItsClassWhenTheMainRoleChanges) {
  MyParametrs::mainRole = "doc";
  const auto early = IRole::createRole("doc");
  MyParametrs::mainRole.reset();
  EXPECT_EQ(early->className(), "rmDoc");
  EXPECT_EQ(early->numberTargets(), 3);
  EXPECT_EQ(early->description(), "Roles/rmDoc_description");
  const auto later = IRole::createRole("doc");
  EXPECT_EQ(later->className(), "rDoc");
  EXPECT_EQ(later->numberTargets(), 1);
}

TEST(RoleCatalogue, ServerAndClassNamesAreUnique) {
  // Plain classes and variants go into one set, so a variant may not reuse a plain role's class
  // either. insert().second is false when the value was already there.
  std::set<std::string_view> servers, classes;
  for (const RoleRow& row : CatalogueRole::rows()) {
    EXPECT_TRUE(servers.insert(row.serverName).second) << "server name twice: " << row.serverName;
    EXPECT_TRUE(classes.insert(row.className).second) << "class twice: " << row.className;
    if (row.hasMainRole()) {
      EXPECT_TRUE(classes.insert(row.main.className).second) << "class twice: " << row.main.className;
    }
  }
}

TEST(RoleCatalogue, HoldsExactlyTheCatalogue) {
  using Entry = std::tuple<std::string_view, std::string_view, std::string_view>;  // server name, class, variant
  // Comparing sets ignores the order of the rows, but a missing, surplus or altered row fails.
  // Identical rows would merge here; the uniqueness test above catches those.
  std::set<Entry> expected, held;
  for (const NameCase& c : allNames) {
    // Stays empty for a role without a variant, as the row's main.className must be: "vor" gives
    // (vor, rVor, empty), "doc" gives (doc, rDoc, rmDoc).
    std::string_view variant;
    for (const NameCase& v : variants)
      if (v.name == c.name) variant = v.className;
    expected.emplace(c.name, c.className, variant);
  }
  for (const RoleRow& row : CatalogueRole::rows()) held.emplace(row.serverName, row.className, row.main.className);
  EXPECT_EQ(held, expected);
}

TEST(ParticleNames, EachValueHasTheEffectObjectsName) {
  using P = IRole::NameOfParticleAct;
  const std::vector<std::pair<P, std::string_view>> cases = {{P::skull, "skull"},       {P::ghost, "ghost"},
                                                             {P::positive, "positive"}, {P::slash, "slash"},
                                                             {P::netral, "netral"},     {P::agressive, "agressive"}};
  // The position in the list is the expected number, from skull = 0 to agressive = 5, so
  // reordering the enum fails even if the names still match.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(static_cast<std::int32_t>(cases[i].first), static_cast<std::int32_t>(i));
    EXPECT_EQ(IRole::nameOfParticle(cases[i].first), cases[i].second);
  }
}

}  // namespace
