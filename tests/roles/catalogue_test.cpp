/*
 * Checks the role objects that IRole::createRole makes from server names against a table of
 * expected answers. The echoing text tables return the name of the entry asked for and count
 * lookups, so a test sees both which text a role uses and how often it fetches it. Setting
 * MyParametrs::mainRole before a role is created selects its stronger variant, which is compared
 * with the plain one. The remaining tests follow what changes after creation: an action, a view
 * name and the language.
 */
#include <array>
#include <functional>
#include <vector>

#include "role_fixture.h"
#include "roles/IRole.h"
#include "roles/rMafiaKill.h"
#include "roles/rTwoFace.h"

namespace {

using P = IRole::NameOfParticleAct;
// Short names, so that a row's three particles fit on one line.
constexpr P sk = P::skull, gh = P::ghost, po = P::positive, sl = P::slash, ne = P::netral, ag = P::agressive;

// Texts as the echoing tables give them: the entry they came from.
std::string T(std::string_view key) { return "TEXT_TABLE/" + std::string(key); }
std::string R(std::string_view key) { return "Roles/" + std::string(key); }

// The catalogue: one row per class, every answer the role gives in a fresh object.
struct Row {
  // Rows are filled by position, so a field added or moved here shifts the values of the whole
  // table.
  std::string_view server;
  bool mafia;
  int cost;
  // The expected numberTargets, which for some roles is larger in the main-role variant tested
  // further down.
  int targets;
  // An empty text also means that the role must answer without any table lookup.
  std::string name, description, action, action2;
  // The particles of the first, second and third action, in that order.
  std::array<P, 3> particles;
  // A row gives just the leading values that differ and keeps the defaults for the rest: {1.8f}
  // sets speed and leaves scene 0.17, y 0 and uiDie 16.5. A designator such as {.y = -0.01f}
  // reaches a later one directly.
  struct Metrics {
    // scene and uiDie are single numbers because expectSize compares all three axes with the same
    // value.
    float speed = 2, scene = 0.17f, y = 0, uiDie = 16.5f;
  } metrics = {};
  // Comes after metrics by position, so a row that sets something here must also give metrics, if
  // need be as {}, as necromant does.
  struct Extra {
    bool actOnDoor = true, sameSprite = true, unstoppable = false;
    // The expected getNameOfIconToShowForAll; empty for a role without such an icon.
    std::string icon = "";
  } extra = {};
};

// Fifteen mafia roles by rising cost, then fifteen others by rising cost, then mafiaKill, mirnie
// and unknown. The tests do not depend on the order. Reading one row: don has speed 1.2, scene
// size 0.243, y -0.03 and uiDie 23.2, with the extras left at their defaults; bodyguard gives no
// metrics and so expects 2, 0.17, 0 and 16.5.
const std::vector<Row> catalogue = {
    {"don", true, 0, 0, T("name_Don"), T("dedcription_Don"), "", "", {po, po, ne}, {1.2f, 0.243f, -0.03f, 23.2f}},
    {"lawyer",
     true,
     0,
     1,
     T("name_Lawyer"),
     T("dedcription_Lawyer"),
     T("textOfAction_Lawyer"),
     "",
     {po, po, ne},
     {1.8f}},
    {"spy", true, 0, 1, T("name_Spy"), T("dedcription_Spy"), T("textOfAction_Spy"), "", {ne, ne, ne}, {2.7f}},
    {"bodyguard",
     true,
     0,
     1,
     T("name_BodyGuard"),
     T("dedcription_BodyGuard"),
     T("textOfAction_BodyGuard"),
     "",
     {po, po, ne}},
    {"putana",
     true,
     0,
     1,
     T("name_Putana"),
     T("dedcription_Putana"),
     T("textOfAction_Putana"),
     "",
     {sl, sl, ne},
     {1.5f}},
    {"prophet",
     true,
     350,
     2,
     R("rProphet_name"),
     R("rProphet_description"),
     R("rProphet_textOfAction"),
     "",
     {gh, gh, ne}},
    {"twoface",
     true,
     350,
     1,
     T("name_TwoFace"),
     T("dedcription_TwoFace"),
     T("textOfAction_TwoFace"),
     T("textOfAction_TwoFace"),
     {sl, sl, ne}},
    {"miner",
     true,
     1000,
     1,
     T("name_Miner"),
     T("dedcription_Miner"),
     T("textOfAction_Miner"),
     "",
     {sk, sk, ne},
     {1.15f},
     {.icon = "miner_action_result"}},
    {"hypnotist",
     true,
     1000,
     2,
     R("rHypnotist_name"),
     R("rHypnotist_description"),
     R("rHypnotist_textOfAction"),
     R("rHypnotist_textOfAction_2"),
     {sl, ag, ne},
     {.y = -0.01f},
     {.sameSprite = false}},
    {"doglover",
     true,
     2500,
     1,
     R("rDogLover_name"),
     R("rDogLover_description"),
     R("rDogLover_textOfAction"),
     "",
     {sk, sk, ne}},
    {"punk",
     true,
     5000,
     1,
     R("rPunk_name"),
     R("rPunk_description"),
     R("rPunk_textOfAction"),
     R("rPunk_textOfAction"),
     {sk, gh, ne},
     {2, 0.25f, -0.03f, 23.2f}},
    {"yappi",
     true,
     7500,
     3,
     R("rYappi_name"),
     R("rYappi_description"),
     R("rYappi_textOfAction"),
     R("rYappi_textOfAction"),
     {ne, ne, ne},
     {1.3f, 0.243f, -0.03f, 23.2f}},
    {"killer",
     true,
     10000,
     1,
     R("rKiller_name"),
     R("rKiller_description"),
     R("rKiller_textOfAction"),
     "",
     {ag, ag, ne},
     {1.7f, 0.243f, -0.03f, 23.2f},
     {.icon = "killer_action_result"}},
    {"ninga",
     true,
     10000,
     0,
     R("rNinga_name"),
     R("rNinga_description"),
     "",
     "",
     {po, po, ne},
     {1.2f, 0.243f, -0.03f, 23.2f},
     {.unstoppable = true}},
    {"delator",
     true,
     15000,
     2,
     R("rDelator_name"),
     R("rDelator_description"),
     R("rDelator_textOfAction"),
     R("rDelator_textOfAction_2"),
     {ag, sl, ne},
     {1, 0.243f, 0, 23.2f},
     {.sameSprite = false}},
    {"sherif",
     false,
     0,
     1,
     T("name_Sherif"),
     T("dedcription_Sherif"),
     T("textOfAction_Sherif"),
     "",
     {po, po, ne},
     {2, 0.217f, 0, 20.5f}},
    {"doc",
     false,
     0,
     1,
     T("name_Doctor"),
     T("dedcription_Doctor"),
     T("textOfAction_Doctor"),
     T("textOfAction_Doctor"),
     {po, po, po}},
    {"vor", false, 0, 1, T("name_Vor"), T("dedcription_Vor"), T("textOfAction_Vor"), "", {ag, ag, ne}},
    {"journalist",
     false,
     0,
     2,
     T("name_Journalist"),
     T("dedcription_Journalist"),
     T("textOfAction_Journalist"),
     T("textOfAction_Journalist2"),
     {ne, ne, ne}},
    {"witness", false, 0, 1, T("name_Witness"), T("dedcription_Witness"), T("textOfAction_Witness"), "", {sl, sl, ne}},
    {"bloger",
     false,
     350,
     2,
     R("rBloger_name"),
     R("rBloger_description"),
     R("rBloger_textOfAction"),
     R("rBloger_textOfAction"),
     {ne, ne, ne},
     {1.65f}},
    {"informator",
     false,
     350,
     0,
     T("name_Informant"),
     T("dedcription_Informant"),
     "",
     "",
     {po, ag, ne},
     {1, 0.243f, 0, 23.2f}},
    {"detective",
     false,
     1000,
     1,
     T("name_Detective"),
     T("dedcription_Detective"),
     T("textOfAction_Detective"),
     "",
     {po, po, ne}},
    {"concierge",
     false,
     1000,
     2,
     R("rConcierge_name"),
     R("rConcierge_description"),
     R("rConcierge_textOfAction"),
     R("rConcierge_textOfAction_2"),
     {po, ag, ne},
     {0.5f},
     {.sameSprite = false}},
    {"necromant",
     false,
     2500,
     2,
     R("rNecromant_name"),
     R("rNecromant_description"),
     R("rNecromant_textOfAction"),
     R("rNecromant_textOfAction_2"),
     {sk, gh, ne},
     {},
     {.sameSprite = false}},
    {"trump",
     false,
     5000,
     3,
     R("rTrump_name"),
     R("rTrump_description"),
     R("rTrump_textOfAction"),
     R("rTrump_textOfAction"),
     {ne, ne, ne},
     {1.3f, 0.243f, -0.03f, 23.2f}},
    {"agent",
     false,
     7500,
     1,
     R("rAgent_name"),
     R("rAgent_description"),
     R("rAgent_textOfAction"),
     "",
     {ag, ag, ne},
     {1.55f, 0.243f, -0.03f, 23.2f},
     {.actOnDoor = false}},
    {"snitch",
     false,
     10000,
     0,
     R("rSnitch_name"),
     R("rSnitch_description"),
     "",
     "",
     {po, ag, ne},
     {1, 0.243f, 0, 23.2f}},
    {"policeman",
     false,
     10000,
     3,
     R("rPoliceman_name"),
     R("rPoliceman_description"),
     R("rPoliceman_textOfAction"),
     R("rPoliceman_textOfAction"),
     {po, po, po},
     {1.7f, 0.243f, -0.03f, 23.2f}},
    {"immortal",
     false,
     15000,
     1,
     R("rImmortal_name"),
     R("rImmortal_description"),
     R("rImmortal_textOfAction"),
     "",
     {gh, gh, ne},
     {1.55f, 0.243f, 0, 23.2f},
     {.sameSprite = false}},
    {"mafiaKill", true, 0, 1, "", T("descriptionMafiaKill"), T("textOfAction_MafiaKill"), "", {ag, ag, ne}},
    {"mirnie", false, 0, 1, T("name_Mirnie"), T("dedcription_Mirnie"), "", "", {po, ag, ne}},
    {"unknown", false, 0, 1, "", "", "", "", {po, ag, ne}},
};

using Catalogue = RoleTest;

// A text operation answers its entry with one lookup per call (nothing cached), and "" with none.
void expectText(EchoTables& echo, const std::string& what, const std::function<std::string()>& text,
                const std::string& expected) {
  // Two calls, because a cached text would pass the first and show up as 0 lookups on the second.
  for (int call = 0; call < 2; ++call) {
    // The counter keeps running through the test, so the difference around one call is what
    // counts.
    const int before = echo.lookups;
    EXPECT_EQ(text(), expected) << what;
    // For informator, name must add 1 on each call, while its empty textOfAction must add 0.
    EXPECT_EQ(echo.lookups - before, expected.empty() ? 0 : 1) << what << ", call " << call;
  }
}

// Checks a uniform scale: each axis must equal the one expected number, within the few rounding
// steps EXPECT_FLOAT_EQ allows.
void expectSize(engine::Vec3 size, float each, const std::string& what) {
  EXPECT_FLOAT_EQ(size.x, each) << what;
  EXPECT_FLOAT_EQ(size.y, each) << what;
  EXPECT_FLOAT_EQ(size.z, each) << what;
}

TEST_F(Catalogue, EveryClassAnswersItsRow) {
  // Notices a row lost or added by accident; change the number together with the table.
  ASSERT_EQ(catalogue.size(), 33u);
  txt::descriptionMafiaKill();  // the fields are fetched once; read them first so each call below counts as one
  for (const Row& row : catalogue) {
    const std::string who(row.server);
    // A new object per row, so the answers are those of the initial state. The two tests on
    // rTwoFace and rMafiaKill cover what changes later.
    const auto role = IRole::createRole(row.server);
    EXPECT_EQ(role->serverName(), row.server);
    EXPECT_EQ(role->isMafia(), row.mafia) << who;
    EXPECT_EQ(role->cost(), row.cost) << who;
    EXPECT_EQ(role->numberTargets(), row.targets) << who;
    expectText(
        *echo, who + " name", [&] { return role->name(); }, row.name);
    // Goes around expectText, which would demand one lookup on each call.
    if (row.server == "mafiaKill") {
      EXPECT_EQ(role->description(), row.description);  // a field of txt: fetched once, not at each call
    } else {
      expectText(
          *echo, who + " description", [&] { return role->description(); }, row.description);
    }
    expectText(
        *echo, who + " textOfAction", [&] { return role->textOfAction(); }, row.action);
    expectText(
        *echo, who + " textOfAction_2", [&] { return role->textOfAction_2(); }, row.action2);
    EXPECT_EQ(role->nameOfParticleAction(), row.particles[0]) << who;
    EXPECT_EQ(role->nameOfParticleActionSecond(), row.particles[1]) << who;
    EXPECT_EQ(role->nameOfParticleActionThird(), row.particles[2]) << who;
    EXPECT_EQ(role->isActOnDoor(), row.extra.actOnDoor) << who;
    EXPECT_EQ(role->isSpriteImageForAllActionsTheSame(), row.extra.sameSprite) << who;
    // Holds for twoface too, as its action changes only after actionAfterRoleKnown.
    EXPECT_EQ(role->getNameOfAction(), "_action") << who;
    EXPECT_FLOAT_EQ(role->getSppedOfModelMove(), row.metrics.speed) << who;
    // Equal to the server name in a fresh object; mafiaKill answers differently once it is set as
    // unstoppable.
    EXPECT_EQ(role->getServerNameForRoleView(), row.server) << who;
    // The plain roles have no short description; the main-role variants do.
    EXPECT_EQ(role->shortMainDescription(), "") << who;
    expectSize(role->sizeOnScene(), row.metrics.scene, who + " sizeOnScene");
    EXPECT_FLOAT_EQ(role->yOnSeneExtra(), row.metrics.y) << who;
    expectSize(role->sizeOnUIdie(), row.metrics.uiDie, who + " sizeOnUIdie");
    EXPECT_EQ(role->getNameOfIconToShowForAll(), row.extra.icon) << who;
    EXPECT_EQ(role->isMadeMafiaKillUnstoppable(), row.extra.unstoppable) << who;
    // A public field, expected to start as true in each class.
    EXPECT_TRUE(role->isAlive) << who;
  }
}

// Makes each role twice, first with mainRole unset and then with mainRole naming it. The target
// count and the two descriptions are checked against the variant's own values, and the other
// answers against the plain object, so a value changed in both at once is left for the catalogue
// to catch.
TEST_F(Catalogue, VariantsDifferFromTheirBaseOnlyWhereTheyShould) {
  struct Variant {
    std::string_view server;
    int targets;
  };
  // Three counts differ from the catalogue: doc has 3 instead of 1, and spy and witness have 2
  // instead of 1. The other seven are the same there.
  const std::vector<Variant> variants = {{"doc", 3},       {"don", 0},     {"journalist", 2}, {"lawyer", 1},
                                         {"necromant", 2}, {"prophet", 2}, {"punk", 1},       {"sherif", 1},
                                         {"spy", 2},       {"witness", 2}};
  // Matched with variants by index, so both lists must keep the same order and length. Index 0
  // pairs "doc" with "rmDoc", which gives the expected entry "Roles/rmDoc_description".
  const std::vector<std::string_view> mainRoleNames = {"rmDoc",     "rmDon",  "rmJournalist", "rmLawyer", "rmNecromant",
                                                       "rmProphet", "rmPunk", "rmSherif",     "rmSpy",    "rmWitness"};
  for (std::size_t i = 0; i < variants.size(); ++i) {
    const std::string who(variants[i].server);
    // Must be created while mainRole is unset, or it would be the variant itself and the
    // comparison would prove nothing.
    const auto base = IRole::createRole(who);
    MyParametrs::mainRole = who;
    const auto main = IRole::createRole(who);
    // Leaves the next pass a plain base. It also means the checks below run with mainRole unset,
    // so the variant has to keep its answers from creation on.
    MyParametrs::mainRole.reset();
    EXPECT_EQ(main->numberTargets(), variants[i].targets) << who;
    // Shows that the variant was really made, as the plain role names a different entry here.
    EXPECT_EQ(main->description(), R(std::string(mainRoleNames[i]) + "_description"));
    EXPECT_EQ(main->shortMainDescription(), R(std::string(mainRoleNames[i]) + "_shortMainDescription"));
    EXPECT_EQ(main->serverName(), base->serverName());
    EXPECT_EQ(main->isMafia(), base->isMafia()) << who;
    EXPECT_EQ(main->cost(), base->cost()) << who;
    EXPECT_EQ(main->name(), base->name()) << who;
    EXPECT_EQ(main->textOfAction(), base->textOfAction()) << who;
    EXPECT_EQ(main->textOfAction_2(), base->textOfAction_2()) << who;
    EXPECT_EQ(main->nameOfParticleAction(), base->nameOfParticleAction()) << who;
    EXPECT_EQ(main->nameOfParticleActionSecond(), base->nameOfParticleActionSecond()) << who;
    EXPECT_EQ(main->nameOfParticleActionThird(), base->nameOfParticleActionThird()) << who;
    EXPECT_EQ(main->getServerNameForRoleView(), base->getServerNameForRoleView()) << who;
    EXPECT_FLOAT_EQ(main->getSppedOfModelMove(), base->getSppedOfModelMove()) << who;
    // Compared exactly, with no float tolerance: the variant should give the very same numbers as
    // its base.
    EXPECT_EQ(main->sizeOnScene(), base->sizeOnScene()) << who;
    EXPECT_EQ(main->sizeOnUIdie(), base->sizeOnUIdie()) << who;
  }
}

TEST_F(Catalogue, ExtraPromptsOfTheStrongerVariants) {
  // Set before createRole, which is where the choice of variant is made.
  MyParametrs::mainRole = "doc";
  const auto doc = IRole::createRole("doc");
  // The first prompt is used again for the second action.
  EXPECT_EQ(doc->textOfAction_2(), doc->textOfAction());
  EXPECT_EQ(doc->nameOfParticleActionThird(), P::positive);
  for (std::string_view name : {"spy", "witness"}) {
    MyParametrs::mainRole = std::string(name);
    EXPECT_EQ(IRole::createRole(name)->textOfAction_2(), "") << name;  // two targets, an empty second prompt
  }
}

TEST_F(Catalogue, TwoFaceSwitchesItsActionOnceFoundOut) {
  // createRole returns the base type, and isFindMafia and actionAfterRoleKnown are reached through
  // rTwoFace. The cast gives null for another class, so the assertion must come before the first
  // use.
  const auto twoFace = std::dynamic_pointer_cast<rTwoFace>(IRole::createRole("twoface"));
  ASSERT_TRUE(twoFace);
  EXPECT_FALSE(twoFace->isFindMafia);
  EXPECT_EQ(twoFace->getNameOfAction(), "_action");
  twoFace->actionAfterRoleKnown();
  EXPECT_EQ(twoFace->getNameOfAction(), "_action2");
  // A second call must leave the action at "_action2"; a toggle would return it to "_action".
  twoFace->actionAfterRoleKnown();
  EXPECT_EQ(twoFace->getNameOfAction(), "_action2");
  // Only the action changes: the role keeps its identity, view name and particle.
  EXPECT_EQ(twoFace->serverName(), "twoface");
  EXPECT_EQ(twoFace->getServerNameForRoleView(), "twoface");
  EXPECT_EQ(twoFace->nameOfParticleAction(), P::slash);
  // A new object starts again with the first action, so the discovery is kept per object and not
  // shared by the class.
  EXPECT_EQ(IRole::createRole("twoface")->getNameOfAction(), "_action");
}

TEST_F(Catalogue, MafiaKillShowsWhenItCannotBeStopped) {
  const auto kill = std::dynamic_pointer_cast<rMafiaKill>(IRole::createRole("mafiaKill"));
  ASSERT_TRUE(kill);
  // true twice and then false: the setter must store the given value. One that flipped the state
  // would fail at the second step, and one that could not be undone would fail at the third.
  const std::vector<std::pair<bool, std::string>> steps = {
      {true, "mafiaKillUnstop"}, {true, "mafiaKillUnstop"}, {false, "mafiaKill"}};
  EXPECT_EQ(kill->getServerNameForRoleView(), "mafiaKill");
  for (const auto& [unstop, view] : steps) {
    kill->setMafiaKillUnstop(unstop);
    EXPECT_EQ(kill->isKillUntop, unstop);
    // The view name follows the flag, while serverName below stays the same whatever the flag
    // says.
    EXPECT_EQ(kill->getServerNameForRoleView(), view);
    EXPECT_EQ(kill->serverName(), "mafiaKill");
    EXPECT_EQ(kill->name(), "");
  }
}

TEST_F(Catalogue, TextsFollowTheLanguageExceptTheOnceReadField) {
  // Starts in English, with real texts instead of echoed entry names, so a change of language
  // becomes visible.
  auto tables = std::make_shared<services::FakeStringTables>("en");
  tables->put("en", "TEXT_TABLE", "name_Don", "Don");
  tables->put("ru", "TEXT_TABLE", "name_Don", "Дон");
  tables->put("en", "Roles", "rProphet_name", "Prophet");
  tables->put("ru", "Roles", "rProphet_name", "Пророк");
  tables->put("en", "Roles", "rmDoc_shortMainDescription", "Heals three");
  tables->put("ru", "Roles", "rmDoc_shortMainDescription", "Лечит троих");
  tables->put("en", "TEXT_TABLE", "descriptionMafiaKill", "The family's kill");
  tables->put("ru", "TEXT_TABLE", "descriptionMafiaKill", "Убийство семьи");
  // Installed before any text is read below, so that the first reading of the mafiaKill
  // description comes from these tables.
  Texts::use(tables);
  const auto don = IRole::createRole("don");
  const auto prophet = IRole::createRole("prophet");
  const auto kill = IRole::createRole("mafiaKill");
  MyParametrs::mainRole = "doc";
  // The variant is needed here, as the plain doc has an empty short description.
  const auto doc = IRole::createRole("doc");
  EXPECT_EQ(don->name(), "Don");
  EXPECT_EQ(prophet->name(), "Prophet");
  EXPECT_EQ(doc->shortMainDescription(), "Heals three");
  // Has to be read before the switch: this reading is the one that is kept.
  EXPECT_EQ(kill->description(), "The family's kill");
  // The roles are not created again, so the new texts below show that the same objects look them
  // up at each call.
  tables->setLanguage("ru");
  EXPECT_EQ(don->name(), "Дон");
  EXPECT_EQ(prophet->name(), "Пророк");
  EXPECT_EQ(doc->shortMainDescription(), "Лечит троих");
  // Still English, although a Russian entry exists, because the field was fetched before the
  // switch.
  EXPECT_EQ(kill->description(), "The family's kill");
}

}  // namespace
