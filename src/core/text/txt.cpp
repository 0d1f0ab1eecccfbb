/*
 * Serves the client's texts by name from a single string table, through Texts::get, in two ways.
 * The accessors that return a reference go through field(), which fetches all the keys of
 * fieldKeys() on the first read and answers from that cache afterwards. The accessors that return
 * a string go through fresh(), which asks the table on each call. After a language change the
 * second group therefore follows the new language, while the first keeps the texts it fetched
 * until resetForTests() empties the cache. Texts::use must have run before the first read of
 * either kind.
 */
#include "core/text/txt.h"

#include <map>
#include <optional>

#include "core/text/Texts.h"

namespace {

// Both kinds of lookup use this one table, so a key names the same entry whichever way it is read.
constexpr std::string_view table = "TEXT_TABLE";

// An empty optional means "not fetched yet", which an empty map could not tell apart from a
// finished fetch. Being a function-local static, it is built on first use and does not depend on
// the initialisation order of other files.
std::optional<std::map<std::string_view, std::string>>& fetchedFields() {
  static std::optional<std::map<std::string_view, std::string>> fields;
  return fields;
}

// The text of a field; the first read of any field fetches all of them.
const std::string& field(std::string_view key) {
  auto& fields = fetchedFields();
  // The texts are gathered in a local map and moved into the cache only when complete. If
  // Texts::get throws, for example because no tables are in use yet, the cache stays unset and the
  // next read starts the fetch again instead of finding half of the texts.
  if (!fields) {
    std::map<std::string_view, std::string> texts;
    // The map keeps views, not copies, of the keys. That holds because the entries of fieldKeys()
    // are string literals, which live as long as the process; a key built at run time would leave
    // a dangling view here.
    for (std::string_view each : txt::fieldKeys()) texts.emplace(each, Texts::get(table, each));
    fields = std::move(texts);
  }
  // at() throws std::out_of_range for a key that fieldKeys() does not list, even if the table has
  // an entry for it. The reference points into the cache, so it stays valid until resetForTests().
  return fields->at(key);
}

// Returns a new string on each call, so the caller owns the text and nothing has to outlive a
// change of tables or language. The price is a table lookup every time.
std::string fresh(std::string_view key) { return Texts::get(table, key); }

}  // namespace

// This list decides what the first read fetches, so a new accessor built on field() needs its key
// added here or it will throw. The order is free, since the cache is looked up by key, and a
// repeated key would be ignored by emplace.
const std::vector<std::string_view>& txt::fieldKeys() {
  static const std::vector<std::string_view> keys = {
      "endGameWinBest",
      "endGameWinMiddle",
      "endGameWinHard",
      "endGameLooseBest",
      "endGameLooseMiddle",
      "endGameLooseHard",
      "help_0",
      "help_1",
      "help_2",
      "help_3",
      "help_3_1",
      "help_4",
      "help_4_1",
      "help_5",
      "help_6",
      "help_8",
      "help_9",
      "help_9_1",
      "help_10",
      "help_11",
      "help_12",
      "help_13",
      "help_14",
      "help_15",
      "help_16",
      "help_17",
      "help_18",
      "help_19",
      "help_19_1",
      "help_20",
      "help_21",
      "help_21_2",
      "help_22",
      "help_23",
      "help_24",
      "help_25",
      "help_26",
      "chooseWho",
      "resultOfAction",
      "whoExecute",
      "cit1",
      "cit2",
      "cit3",
      "nobodyDie",
      "town",
      "waitPlayer",
      "opponentChoose",
      "opponentChooseBan",
      "disconnect",
      "chooseRole",
      "banRole",
      "nobodyExecute",
      "executeCitizen",
      "mirnie1",
      "descriptionMafiaKill",
      "connectionDisconnect",
      "cannotConnect",
      "buyRole",
      "buyPremium",
      "player",
      "inviteTOduel",
      "mainRole",
      "mainRoleNo",
      "votes",
      "acceptVote1",
      "acceptVote2",
      "playerVoteForRole",
      "resetStat",
      "stayStat",
      "mafia",
      "mirnie",
      "mafiaWin",
      "mirnieWin",
      "buyDekor",
      "position",
  };
  return keys;
}

// The keys read through fresh(). That function does not consult this list, so an accessor works
// without its key here; keep the two in step so that a caller walking the list sees every such
// key.
const std::vector<std::string_view>& txt::operationKeys() {
  static const std::vector<std::string_view> keys = {
      "nobodyDieAtNight",
      "dieAtAtNight",
      "dieAtAtNight2",
      "executeQuextion",
      "night",
      "day",
      "notAllRoleSelect",
      "name_BodyGuard",
      "dedcription_BodyGuard",
      "textOfAction_BodyGuard",
      "name_Detective",
      "dedcription_Detective",
      "textOfAction_Detective",
      "name_Doctor",
      "dedcription_Doctor",
      "textOfAction_Doctor",
      "name_Don",
      "dedcription_Don",
      "name_Informant",
      "dedcription_Informant",
      "name_Journalist",
      "dedcription_Journalist",
      "textOfAction_Journalist",
      "textOfAction_Journalist2",
      "name_Lawyer",
      "dedcription_Lawyer",
      "textOfAction_Lawyer",
      "textOfAction_MafiaKill",
      "name_Miner",
      "dedcription_Miner",
      "textOfAction_Miner",
      "name_Mirnie",
      "dedcription_Mirnie",
      "name_Putana",
      "dedcription_Putana",
      "textOfAction_Putana",
      "name_Sherif",
      "dedcription_Sherif",
      "textOfAction_Sherif",
      "name_Spy",
      "dedcription_Spy",
      "textOfAction_Spy",
      "name_TwoFace",
      "dedcription_TwoFace",
      "textOfAction_TwoFace",
      "name_Vor",
      "dedcription_Vor",
      "textOfAction_Vor",
      "name_Witness",
      "dedcription_Witness",
      "textOfAction_Witness",
  };
  return keys;
}

// Destroys the cached strings, so references handed out earlier by the cached accessors must not
// be used after this call. The next read of a cached text fetches the whole list again, from the
// tables and in the language in use at that moment.
void txt::resetForTests() { fetchedFields().reset(); }

// From here to position() the accessors are cached. Each passes its own name as the key, and
// reading any one of them first pays for fetching all.
const std::string& txt::endGameWinBest() { return field("endGameWinBest"); }
const std::string& txt::endGameWinMiddle() { return field("endGameWinMiddle"); }
const std::string& txt::endGameWinHard() { return field("endGameWinHard"); }
const std::string& txt::endGameLooseBest() { return field("endGameLooseBest"); }
const std::string& txt::endGameLooseMiddle() { return field("endGameLooseMiddle"); }
const std::string& txt::endGameLooseHard() { return field("endGameLooseHard"); }
const std::string& txt::help_0() { return field("help_0"); }
const std::string& txt::help_1() { return field("help_1"); }
const std::string& txt::help_2() { return field("help_2"); }
const std::string& txt::help_3() { return field("help_3"); }
const std::string& txt::help_3_1() { return field("help_3_1"); }
const std::string& txt::help_4() { return field("help_4"); }
const std::string& txt::help_4_1() { return field("help_4_1"); }
const std::string& txt::help_5() { return field("help_5"); }
const std::string& txt::help_6() { return field("help_6"); }
// The numbering has gaps: there is no help_7, and suffixed keys such as help_9_1 are entries of
// their own. Code that builds help keys by counting would ask for entries that are not listed.
const std::string& txt::help_8() { return field("help_8"); }
const std::string& txt::help_9() { return field("help_9"); }
const std::string& txt::help_9_1() { return field("help_9_1"); }
const std::string& txt::help_10() { return field("help_10"); }
const std::string& txt::help_11() { return field("help_11"); }
const std::string& txt::help_12() { return field("help_12"); }
const std::string& txt::help_13() { return field("help_13"); }
const std::string& txt::help_14() { return field("help_14"); }
const std::string& txt::help_15() { return field("help_15"); }
const std::string& txt::help_16() { return field("help_16"); }
const std::string& txt::help_17() { return field("help_17"); }
const std::string& txt::help_18() { return field("help_18"); }
const std::string& txt::help_19() { return field("help_19"); }
const std::string& txt::help_19_1() { return field("help_19_1"); }
const std::string& txt::help_20() { return field("help_20"); }
const std::string& txt::help_21() { return field("help_21"); }
const std::string& txt::help_21_2() { return field("help_21_2"); }
const std::string& txt::help_22() { return field("help_22"); }
const std::string& txt::help_23() { return field("help_23"); }
const std::string& txt::help_24() { return field("help_24"); }
const std::string& txt::help_25() { return field("help_25"); }
const std::string& txt::help_26() { return field("help_26"); }
const std::string& txt::chooseWho() { return field("chooseWho"); }
const std::string& txt::resultOfAction() { return field("resultOfAction"); }
const std::string& txt::whoExecute() { return field("whoExecute"); }
const std::string& txt::cit1() { return field("cit1"); }
const std::string& txt::cit2() { return field("cit2"); }
const std::string& txt::cit3() { return field("cit3"); }
const std::string& txt::nobodyDie() { return field("nobodyDie"); }
const std::string& txt::town() { return field("town"); }
const std::string& txt::waitPlayer() { return field("waitPlayer"); }
const std::string& txt::opponentChoose() { return field("opponentChoose"); }
const std::string& txt::opponentChooseBan() { return field("opponentChooseBan"); }
// A separate entry from connectionDisconnect below, with its own key; changing one text leaves the
// other as it was.
const std::string& txt::disconnect() { return field("disconnect"); }
const std::string& txt::chooseRole() { return field("chooseRole"); }
const std::string& txt::banRole() { return field("banRole"); }
const std::string& txt::nobodyExecute() { return field("nobodyExecute"); }
const std::string& txt::executeCitizen() { return field("executeCitizen"); }
const std::string& txt::mirnie1() { return field("mirnie1"); }
// Cached, whereas textOfAction_MafiaKill is read afresh, so after a language change the two can
// come out in different languages.
const std::string& txt::descriptionMafiaKill() { return field("descriptionMafiaKill"); }
const std::string& txt::connectionDisconnect() { return field("connectionDisconnect"); }
const std::string& txt::cannotConnect() { return field("cannotConnect"); }
const std::string& txt::buyRole() { return field("buyRole"); }
const std::string& txt::buyPremium() { return field("buyPremium"); }
const std::string& txt::player() { return field("player"); }
const std::string& txt::inviteTOduel() { return field("inviteTOduel"); }
// A text from the table, not the elected role: that is MyParametrs::mainRole, which holds a server
// name or nothing.
const std::string& txt::mainRole() { return field("mainRole"); }
const std::string& txt::mainRoleNo() { return field("mainRoleNo"); }
const std::string& txt::votes() { return field("votes"); }
const std::string& txt::acceptVote1() { return field("acceptVote1"); }
const std::string& txt::acceptVote2() { return field("acceptVote2"); }
const std::string& txt::playerVoteForRole() { return field("playerVoteForRole"); }
const std::string& txt::resetStat() { return field("resetStat"); }
const std::string& txt::stayStat() { return field("stayStat"); }
const std::string& txt::mafia() { return field("mafia"); }
const std::string& txt::mirnie() { return field("mirnie"); }
// This and mirnieWin() are texts; the win counters of the same names are integers in MyParametrs.
const std::string& txt::mafiaWin() { return field("mafiaWin"); }
const std::string& txt::mirnieWin() { return field("mirnieWin"); }
const std::string& txt::buyDekor() { return field("buyDekor"); }
const std::string& txt::position() { return field("position"); }

// From here on the accessors read the table on each call and return by value. A caller that binds
// the result to a string_view or keeps its c_str() past the statement is left with a dangling
// pointer, unlike with the cached accessors above.
std::string txt::nobodyDieAtNight() { return fresh("nobodyDieAtNight"); }
std::string txt::dieAtAtNight() { return fresh("dieAtAtNight"); }
std::string txt::dieAtAtNight2() { return fresh("dieAtAtNight2"); }
// The key is spelled exactly like this in operationKeys() too. The spelling is part of the lookup,
// as with the "dedcription_" keys below, so renaming it means changing the accessor, the list and
// the table entry together.
std::string txt::executeQuextion() { return fresh("executeQuextion"); }
std::string txt::night() { return fresh("night"); }
std::string txt::day() { return fresh("day"); }
std::string txt::notAllRoleSelect() { return fresh("notAllRoleSelect"); }
// Role texts follow one pattern: name_, dedcription_ and textOfAction_ followed by the role.
std::string txt::name_BodyGuard() { return fresh("name_BodyGuard"); }
std::string txt::dedcription_BodyGuard() { return fresh("dedcription_BodyGuard"); }
std::string txt::textOfAction_BodyGuard() { return fresh("textOfAction_BodyGuard"); }
std::string txt::name_Detective() { return fresh("name_Detective"); }
std::string txt::dedcription_Detective() { return fresh("dedcription_Detective"); }
std::string txt::textOfAction_Detective() { return fresh("textOfAction_Detective"); }
std::string txt::name_Doctor() { return fresh("name_Doctor"); }
std::string txt::dedcription_Doctor() { return fresh("dedcription_Doctor"); }
std::string txt::textOfAction_Doctor() { return fresh("textOfAction_Doctor"); }
// Don has no textOfAction_ entry, and neither do Informant and Mirnie; code that builds keys from
// role names must allow for that.
std::string txt::name_Don() { return fresh("name_Don"); }
std::string txt::dedcription_Don() { return fresh("dedcription_Don"); }
std::string txt::name_Informant() { return fresh("name_Informant"); }
std::string txt::dedcription_Informant() { return fresh("dedcription_Informant"); }
std::string txt::name_Journalist() { return fresh("name_Journalist"); }
std::string txt::dedcription_Journalist() { return fresh("dedcription_Journalist"); }
std::string txt::textOfAction_Journalist() { return fresh("textOfAction_Journalist"); }
// A second action text, which among the roles here only Journalist has.
std::string txt::textOfAction_Journalist2() { return fresh("textOfAction_Journalist2"); }
std::string txt::name_Lawyer() { return fresh("name_Lawyer"); }
std::string txt::dedcription_Lawyer() { return fresh("dedcription_Lawyer"); }
std::string txt::textOfAction_Lawyer() { return fresh("textOfAction_Lawyer"); }
// MafiaKill has an action text but no name_ or dedcription_ entry.
std::string txt::textOfAction_MafiaKill() { return fresh("textOfAction_MafiaKill"); }
std::string txt::name_Miner() { return fresh("name_Miner"); }
std::string txt::dedcription_Miner() { return fresh("dedcription_Miner"); }
std::string txt::textOfAction_Miner() { return fresh("textOfAction_Miner"); }
// Distinct from the cached mirnie(): another key, and read afresh on each call.
std::string txt::name_Mirnie() { return fresh("name_Mirnie"); }
std::string txt::dedcription_Mirnie() { return fresh("dedcription_Mirnie"); }
std::string txt::name_Putana() { return fresh("name_Putana"); }
std::string txt::dedcription_Putana() { return fresh("dedcription_Putana"); }
std::string txt::textOfAction_Putana() { return fresh("textOfAction_Putana"); }
std::string txt::name_Sherif() { return fresh("name_Sherif"); }
std::string txt::dedcription_Sherif() { return fresh("dedcription_Sherif"); }
std::string txt::textOfAction_Sherif() { return fresh("textOfAction_Sherif"); }
std::string txt::name_Spy() { return fresh("name_Spy"); }
std::string txt::dedcription_Spy() { return fresh("dedcription_Spy"); }
std::string txt::textOfAction_Spy() { return fresh("textOfAction_Spy"); }
std::string txt::name_TwoFace() { return fresh("name_TwoFace"); }
std::string txt::dedcription_TwoFace() { return fresh("dedcription_TwoFace"); }
std::string txt::textOfAction_TwoFace() { return fresh("textOfAction_TwoFace"); }
std::string txt::name_Vor() { return fresh("name_Vor"); }
std::string txt::dedcription_Vor() { return fresh("dedcription_Vor"); }
std::string txt::textOfAction_Vor() { return fresh("textOfAction_Vor"); }
std::string txt::name_Witness() { return fresh("name_Witness"); }
std::string txt::dedcription_Witness() { return fresh("dedcription_Witness"); }
std::string txt::textOfAction_Witness() { return fresh("textOfAction_Witness"); }
