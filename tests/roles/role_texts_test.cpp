/*
 * Runs the roles against the shipped string tables instead of the echoing ones. The fixture loads
 * the tables in English and gathers their warnings, everyRole() makes the plain roles and the
 * variants, and shown() copies out the texts of one role. One test compares English with Russian
 * text by text; the other checks which roles must have a name, a description and a prompt. Both
 * end by requiring that no warning came up.
 */
#include <vector>

#include "role_fixture.h"
#include "roles/IRole.h"

namespace {

const std::vector<std::string_view> allNames = {
    "agent",     "bloger",   "bodyguard",  "concierge",  "delator", "detective", "doc",       "doglover", "don",
    "hypnotist", "immortal", "informator", "journalist", "killer",  "lawyer",    "mafiaKill", "miner",    "mirnie",
    "necromant", "ninga",    "policeman",  "prophet",    "punk",    "putana",    "sherif",    "snitch",   "spy",
    "trump",     "twoface",  "unknown",    "vor",        "witness", "yappi"};
// The names that get a second, main-role object in everyRole().
const std::vector<std::string_view> withVariant = {"doc",     "don",  "journalist", "lawyer", "necromant",
                                                   "prophet", "punk", "sherif",     "spy",    "witness"};

// Holds its own strings, so the English texts remain for comparison after the language has
// changed.
struct Shown {
  std::string name, description, prompt, prompt2, mainText;
};

Shown shown(const IRole& role) {
  return {role.name(), role.description(), role.textOfAction(), role.textOfAction_2(), role.shortMainDescription()};
}

// The shipped English and Russian tables hold every text a role shows, and the Russian ones are translated.
class ShippedRoleTexts : public RoleTest {
 protected:
  void SetUp() override {
    // Must come first: the base installs the echoing tables, and would put them back over the
    // shipped ones if it ran last.
    RoleTest::SetUp();
    tables = std::make_shared<services::FileStringTables>(
        MAFIA_ASSETS_DIR, "en", [this](logging::LogLevel, std::string_view line) { warnings.emplace_back(line); },
        "en");
    Texts::use(tables);
  }

  // Every role as the factory makes it, plain and, for the ten with one, as the main-role variant.
  std::vector<std::shared_ptr<IRole>> everyRole() {
    std::vector<std::shared_ptr<IRole>> roles;
    for (std::string_view name : allNames) roles.push_back(IRole::createRole(name));
    for (std::string_view name : withVariant) {
      // Has to be set before createRole, which picks the class at creation.
      MyParametrs::mainRole = std::string(name);
      roles.push_back(IRole::createRole(name));
    }
    // The variants already made keep their class, and roles created later in the test are plain
    // again.
    MyParametrs::mainRole.reset();
    return roles;
  }

  std::shared_ptr<services::FileStringTables> tables;
  std::vector<std::string> warnings;
};

TEST_F(ShippedRoleTexts, EveryTextIsThereInBothLanguages) {
  const auto roles = everyRole();
  std::vector<Shown> english;
  for (const auto& role : roles) english.push_back(shown(*role));
  tables->setLanguage("ru");
  // Marks the TEXT_TABLE fields unread again, so that the second round looks them up in Russian.
  txt::resetForTests();
  for (std::size_t i = 0; i < roles.size(); ++i) {
    const Shown russian = shown(*roles[i]);
    // Only a variant has a main text, so that text tells the two objects of one server name apart
    // in a failure message.
    const std::string who = roles[i]->serverName() + (english[i].mainText.empty() ? "" : " (main role)");
    // A text may be empty, but then in both languages; a translation missing on one side fails.
    EXPECT_EQ(english[i].name.empty(), russian.name.empty()) << who;
    if (!english[i].name.empty()) {
      EXPECT_NE(english[i].name, russian.name) << who;
    }
    if (!english[i].description.empty()) {
      EXPECT_NE(english[i].description, russian.description) << who;
    }
    EXPECT_EQ(english[i].prompt.empty(), russian.prompt.empty()) << who;
    EXPECT_EQ(english[i].prompt2.empty(), russian.prompt2.empty()) << who;
    EXPECT_EQ(english[i].mainText.empty(), russian.mainText.empty()) << who;
    for (const std::string* text : {&russian.name, &russian.description, &russian.prompt, &russian.prompt2})
      EXPECT_EQ(text->find('['), std::string::npos) << who << ": " << *text;
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(ShippedRoleTexts, EveryRoleWithATeamHasANameAndADescription) {
  for (const auto& role : everyRole()) {
    if (role->serverName() == "unknown") continue;
    // The mafia's kill may go without a name, but it still needs a description.
    if (role->serverName() != "mafiaKill") {
      EXPECT_FALSE(role->name().empty()) << role->serverName();
    }
    EXPECT_FALSE(role->description().empty()) << role->serverName();
    // The plain citizen has a target count but no action of its own, hence no prompt.
    const bool acts = role->numberTargets() > 0 && role->serverName() != "mirnie";
    // Works both ways: a role that acts must have a prompt, and one that does not must have none.
    EXPECT_EQ(role->textOfAction().empty(), !acts) << role->serverName();
  }
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
