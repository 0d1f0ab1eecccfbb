// The role catalogue: one row per role class, with its main-role variant, if any, in the last column.

#include <stdexcept>
#include <string>

#include "core/text/txt.h"
#include "roles/CatalogueRole.h"

namespace {

using P = IRole::NameOfParticleAct;
// Short names for the particles column, whose three places are read by position:
// nameOfParticleAction() takes the first, nameOfParticleActionSecond() the second,
// nameOfParticleActionThird() the third. The rHypnotist row {sl, ag, ne} therefore answers slash,
// agressive and netral. Write all three in a new row: a place left out would be zero-initialized,
// and zero is skull, not netral.
constexpr P sk = P::skull, gh = P::ghost, po = P::positive, sl = P::slash, ne = P::netral, ag = P::agressive;
// Readable values for the isMafia column, which is a plain bool. The side comes from this value
// alone, not from the group a row stands in: among the last three rows rMafiaKill is marked mafia,
// while rMirnie and rNobody are peaceful, so a citizen of unknown role answers isMafia() with
// false.
constexpr bool mafia = true, peaceful = false;

// An entry of "TEXT_TABLE" (a member of txt), an entry of "Roles", and the empty text.
constexpr RoleText T(std::string_view key) { return {"TEXT_TABLE", key}; }
// Only table and key are filled; readOnce stays null, so RoleText::text() goes on to Texts::get.
// The two helpers differ in the table alone, and one row may use both: rDon takes its name from
// "TEXT_TABLE" and its variant's description from "Roles". Keys are passed on exactly as spelled
// here, so respelling one asks for a different entry. The key is a view, not a copy, so it must
// point at text that lives as long as the row, as the string literals do.
constexpr RoleText R(std::string_view key) { return {"Roles", key}; }
// With no table and no readOnce, text() returns an empty string. The prompt columns are
// independent of the number of targets: rProphet has 2 targets and still answers textOfAction_2()
// with the empty text. A variant has no prompt columns of its own and reads those of its row,
// which is why the second prompt of rDoc matters: the plain role takes 1 target, but rmDoc takes 3
// and answers with that same prompt.
constexpr RoleText none = {};

// clang-format off
constexpr RoleRow catalogue[] = {
  // class        server name   side      cost  targets name                  description                  textOfAction                     textOfAction_2                   particles     figure: speed, scene, y, UI die / extra / main-role variant
  // The mafia team.
  {"rDon",        "don",        mafia,       0, 0, T("name_Don"),         T("dedcription_Don"),        none,                            none,                            {po, po, ne}, {1.2f, 0.243f, -0.03f, 23.2f}, {},
                                                   {"rmDon", 0, R("rmDon_description"), R("rmDon_shortMainDescription")}},
  {"rLawyer",     "lawyer",     mafia,       0, 1, T("name_Lawyer"),      T("dedcription_Lawyer"),     T("textOfAction_Lawyer"),        none,                            {po, po, ne}, {1.8f}, {},
                                                   {"rmLawyer", 1, R("rmLawyer_description"), R("rmLawyer_shortMainDescription")}},
  {"rSpy",        "spy",        mafia,       0, 1, T("name_Spy"),         T("dedcription_Spy"),        T("textOfAction_Spy"),           none,                            {ne, ne, ne}, {2.7f}, {},
                                                   {"rmSpy", 2, R("rmSpy_description"), R("rmSpy_shortMainDescription")}},
  {"rBodyGuard",  "bodyguard",  mafia,       0, 1, T("name_BodyGuard"),   T("dedcription_BodyGuard"),  T("textOfAction_BodyGuard"),     none,                            {po, po, ne}},
  {"rPutana",     "putana",     mafia,       0, 1, T("name_Putana"),      T("dedcription_Putana"),     T("textOfAction_Putana"),        none,                            {sl, sl, ne}, {1.5f}},
  {"rProphet",    "prophet",    mafia,     350, 2, R("rProphet_name"),    R("rProphet_description"),   R("rProphet_textOfAction"),      none,                            {gh, gh, ne}, {}, {},
                                                   {"rmProphet", 2, R("rmProphet_description"), R("rmProphet_shortMainDescription")}},
  {"rTwoFace",    "twoface",    mafia,     350, 1, T("name_TwoFace"),     T("dedcription_TwoFace"),    T("textOfAction_TwoFace"),       T("textOfAction_TwoFace"),       {sl, sl, ne}},
  {"rMiner",      "miner",      mafia,    1000, 1, T("name_Miner"),       T("dedcription_Miner"),      T("textOfAction_Miner"),         none,                            {sk, sk, ne}, {1.15f}, {.nameOfIconToShowForAll = "miner_action_result"}},
  {"rHypnotist",  "hypnotist",  mafia,    1000, 2, R("rHypnotist_name"),  R("rHypnotist_description"), R("rHypnotist_textOfAction"),    R("rHypnotist_textOfAction_2"),  {sl, ag, ne}, {.yOnSeneExtra = -0.01f}, {.isSpriteImageForAllActionsTheSame = false}},
  {"rDogLover",   "doglover",   mafia,    2500, 1, R("rDogLover_name"),   R("rDogLover_description"),  R("rDogLover_textOfAction"),     none,                            {sk, sk, ne}},
  {"rPunk",       "punk",       mafia,    5000, 1, R("rPunk_name"),       R("rPunk_description"),      R("rPunk_textOfAction"),         R("rPunk_textOfAction"),         {sk, gh, ne}, {2, 0.25f, -0.03f, 23.2f}, {},
                                                   {"rmPunk", 1, R("rmPunk_description"), R("rmPunk_shortMainDescription")}},
  {"rYappi",      "yappi",      mafia,    7500, 3, R("rYappi_name"),      R("rYappi_description"),     R("rYappi_textOfAction"),        R("rYappi_textOfAction"),        {ne, ne, ne}, {1.3f, 0.243f, -0.03f, 23.2f}},
  {"rKiller",     "killer",     mafia,   10000, 1, R("rKiller_name"),     R("rKiller_description"),    R("rKiller_textOfAction"),       none,                            {ag, ag, ne}, {1.7f, 0.243f, -0.03f, 23.2f}, {.nameOfIconToShowForAll = "killer_action_result"}},
  {"rNinga",      "ninga",      mafia,   10000, 0, R("rNinga_name"),      R("rNinga_description"),     none,                            none,                            {po, po, ne}, {1.2f, 0.243f, -0.03f, 23.2f}, {.isMadeMafiaKillUnstoppable = true}},
  {"rDelator",    "delator",    mafia,   15000, 2, R("rDelator_name"),    R("rDelator_description"),   R("rDelator_textOfAction"),      R("rDelator_textOfAction_2"),    {ag, sl, ne}, {1, 0.243f, 0, 23.2f}, {.isSpriteImageForAllActionsTheSame = false}},
  // The peaceful team.
  {"rSherif",     "sherif",     peaceful,    0, 1, T("name_Sherif"),      T("dedcription_Sherif"),     T("textOfAction_Sherif"),        none,                            {po, po, ne}, {2, 0.217f, 0, 20.5f}, {},
                                                   {"rmSherif", 1, R("rmSherif_description"), R("rmSherif_shortMainDescription")}},
  {"rDoc",        "doc",        peaceful,    0, 1, T("name_Doctor"),      T("dedcription_Doctor"),     T("textOfAction_Doctor"),        T("textOfAction_Doctor"),        {po, po, po}, {}, {},
                                                   {"rmDoc", 3, R("rmDoc_description"), R("rmDoc_shortMainDescription")}},
  {"rVor",        "vor",        peaceful,    0, 1, T("name_Vor"),         T("dedcription_Vor"),        T("textOfAction_Vor"),           none,                            {ag, ag, ne}},
  {"rJournalist", "journalist", peaceful,    0, 2, T("name_Journalist"),  T("dedcription_Journalist"), T("textOfAction_Journalist"),    T("textOfAction_Journalist2"),   {ne, ne, ne}, {}, {},
                                                   {"rmJournalist", 2, R("rmJournalist_description"), R("rmJournalist_shortMainDescription")}},
  {"rWitness",    "witness",    peaceful,    0, 1, T("name_Witness"),     T("dedcription_Witness"),    T("textOfAction_Witness"),       none,                            {sl, sl, ne}, {}, {},
                                                   {"rmWitness", 2, R("rmWitness_description"), R("rmWitness_shortMainDescription")}},
  {"rBloger",     "bloger",     peaceful,  350, 2, R("rBloger_name"),     R("rBloger_description"),    R("rBloger_textOfAction"),       R("rBloger_textOfAction"),       {ne, ne, ne}, {1.65f}},
  {"rInformant",  "informator", peaceful,  350, 0, T("name_Informant"),   T("dedcription_Informant"),  none,                            none,                            {po, ag, ne}, {1, 0.243f, 0, 23.2f}},
  {"rDetective",  "detective",  peaceful, 1000, 1, T("name_Detective"),   T("dedcription_Detective"),  T("textOfAction_Detective"),     none,                            {po, po, ne}},
  {"rConcierge",  "concierge",  peaceful, 1000, 2, R("rConcierge_name"),  R("rConcierge_description"), R("rConcierge_textOfAction"),    R("rConcierge_textOfAction_2"),  {po, ag, ne}, {0.5f}, {.isSpriteImageForAllActionsTheSame = false}},
  {"rNecromant",  "necromant",  peaceful, 2500, 2, R("rNecromant_name"),  R("rNecromant_description"), R("rNecromant_textOfAction"),    R("rNecromant_textOfAction_2"),  {sk, gh, ne}, {}, {.isSpriteImageForAllActionsTheSame = false},
                                                   {"rmNecromant", 2, R("rmNecromant_description"), R("rmNecromant_shortMainDescription")}},
  {"rTrump",      "trump",      peaceful, 5000, 3, R("rTrump_name"),      R("rTrump_description"),     R("rTrump_textOfAction"),        R("rTrump_textOfAction"),        {ne, ne, ne}, {1.3f, 0.243f, -0.03f, 23.2f}},
  {"rAgent",      "agent",      peaceful, 7500, 1, R("rAgent_name"),      R("rAgent_description"),     R("rAgent_textOfAction"),        none,                            {ag, ag, ne}, {1.55f, 0.243f, -0.03f, 23.2f}, {.isActOnDoor = false}},
  {"rSnitch",     "snitch",     peaceful,10000, 0, R("rSnitch_name"),     R("rSnitch_description"),    none,                            none,                            {po, ag, ne}, {1, 0.243f, 0, 23.2f}},
  {"rPoliceman",  "policeman",  peaceful,10000, 3, R("rPoliceman_name"),  R("rPoliceman_description"), R("rPoliceman_textOfAction"),    R("rPoliceman_textOfAction"),    {po, po, po}, {1.7f, 0.243f, -0.03f, 23.2f}},
  {"rImmortal",   "immortal",   peaceful,15000, 1, R("rImmortal_name"),   R("rImmortal_description"),  R("rImmortal_textOfAction"),     none,                            {gh, gh, ne}, {1.55f, 0.243f, 0, 23.2f}, {.isSpriteImageForAllActionsTheSame = false}},
  // No team's roles: the mafia's common kill of the night, the plain citizen, the citizen of unknown role.
  {"rMafiaKill",  "mafiaKill",  mafia,       0, 1, none,                  {.readOnce = &txt::descriptionMafiaKill}, T("textOfAction_MafiaKill"), none,                 {ag, ag, ne}},
  {"rMirnie",     "mirnie",     peaceful,    0, 1, T("name_Mirnie"),      T("dedcription_Mirnie"),     none,                            none,                            {po, ag, ne}},
  {"rNobody",     "unknown",    peaceful,    0, 1, none,                  none,                        none,                            none,                            {po, ag, ne}},
};
// clang-format on

}  // namespace

// The span views the static table itself, so pointers to its rows stay valid for the whole run;
// role objects and the map by server name rely on that. Columns are filled by position, and those
// left off the end take RoleRow's defaults: rBodyGuard stops after its particles and so has speed
// 2, scene size 0.17 and no variant. To reach a later column, the ones before it need a
// placeholder, like the {} that rDon has for its extra answers. A new row becomes available to
// createRole() and serverNames() by being in the table, provided its server name is unique.
std::span<const RoleRow> CatalogueRole::rows() { return catalogue; }

// Takes class names, not server names: "rDon" finds a row, "don" does not. The result does not
// tell which of the two class names matched: "rmDoc" gives the rDoc row, where numberTargets is 1
// and main.numberTargets is 3. A caller that wants the variant's answers must also pass asMainRole
// to the CatalogueRole constructor. createRole() looks up "rNobody" here as its fallback, so that
// row has to stay in the table under this class name.
const RoleRow& CatalogueRole::rowOf(std::string_view className) {
  // Walks the table from the top and stops at the first match, comparing exact, case-sensitive
  // text: "rmSpy" passes rDon and rLawyer and matches the third row by its variant's name. Class
  // names should therefore be unique across both columns, or the later row could not be found. The
  // loop variable must remain a reference, because the function returns a reference to it; with a
  // copy the caller would get a dangling one.
  for (const RoleRow& row : catalogue)
    if (row.className == className || row.main.className == className) return row;
  // A reference cannot stand for "not found", so a failed search ends in an exception rather than
  // a null result. The name is copied into a std::string because a literal and a string_view
  // cannot be joined with +; asking for "don" gives the message "CatalogueRole: no role class
  // don".
  throw std::out_of_range("CatalogueRole: no role class " + std::string(className));
}
