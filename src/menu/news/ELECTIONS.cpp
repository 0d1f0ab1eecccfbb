/*
 * Shows the candidates and the voters of one of them as two sibling pages, of which one is active
 * at a time. create builds both pages; init then stores the sprite registry and fills the vote
 * panels through updateCandidates, which can afterwards be called alone to refresh them. Each
 * panel is given this component, and openCandidateRole reads the chosen panel's texts and voter
 * records to fill the second page. exitPlayerThatVote leads back.
 */
#include "menu/news/ELECTIONS.h"

#include <algorithm>
#include <optional>

#include "core/files/MyDebug.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "menu/news/PlayerThatVote.h"
#include "menu/news/RolePanelToVote.h"
#include "roles/IRole.h"

namespace {

// The elements of a list ordered by a number field, highest first (equal keys keep their order).
std::vector<const json::Value*> highestFirst(const json::Value& list, const char* key) {
  // The result points into the list, which must stay alive and unchanged while it is used. With
  // votes A 2, B 5, C 2 the order is B, A, C.
  std::vector<std::pair<double, const json::Value*>> keyed;
  for (const json::Value& element : list.elements()) keyed.emplace_back(element.field(key).number(), &element);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<const json::Value*> out;
  for (const auto& [k, element] : keyed) out.push_back(element);
  return out;
}

// Reads every voter record as the voters page will (a nick and a rating), so that a malformed one
// fails while its event is handled rather than when the candidate is tapped.
void checkVoters(const json::Value& voters) {
  // The values are dropped; the reads matter only because they can throw. A field newly read in
  // openCandidateRole belongs here as well.
  for (const json::Value& voter : voters.elements()) {
    voter.field("name").text();
    voter.field("mmr").number();
  }
}

// Puts MyParametrs::mainRole back as it was when made, however the scope is left.
class MainRoleRestorer {
 public:
  // An optional is saved, so a main role that was not set goes back to being unset. Copying is
  // forbidden because each copy would write the saved value again when it ends.
  MainRoleRestorer() : saved_(MyParametrs::mainRole) {}
  ~MainRoleRestorer() { MyParametrs::mainRole = saved_; }
  MainRoleRestorer(const MainRoleRestorer&) = delete;
  MainRoleRestorer& operator=(const MainRoleRestorer&) = delete;

 private:
  std::optional<std::string> saved_;
};

}  // namespace

// The registry has to be stored before updateCandidates, which throws without it. Going back to
// the candidates page happens only here: a plain updateCandidates leaves an open voters page open.
void ELECTIONS::init(const json::Value& arRolesToVote, SPRITES& sprites) {
  mainCandidates->setActive(true);
  mainPlayersThatVote->setActive(false);
  _SPRITES = sprites;
  updateCandidates(arRolesToVote);
}

void ELECTIONS::updateCandidates(const json::Value& arRolesToVote) {
  SPRITES* sprites = _SPRITES.get();
  if (!sprites) throw std::runtime_error("the elections have no sprite registry");
  const std::vector<const json::Value*> candidates = highestFirst(arRolesToVote, "numberVotes");
  if (candidates.size() > arRolePanels.size())
    MyDebug::Log("ELECTIONS " + std::to_string(candidates.size()) + " candidates for " +
                 std::to_string(arRolePanels.size()) + " vote panels; the rest are not shown");
  // Six candidates for four panels fill the panels with the four highest counts; two candidates
  // fill panels 0 and 1.
  const std::size_t shown = std::min(candidates.size(), arRolePanels.size());
  for (std::size_t i = 0; i < shown; ++i) {
    const json::Value& candidate = *candidates[i];
    RolePanelToVote* panel = arRolePanels[i].get();
    // Candidates and panels are paired by index, so an empty handle skips its candidate instead of
    // moving it to the next panel.
    if (!panel) continue;
    // Made anew in each round and before the role, so it is destroyed after it: whatever reads
    // mainRole during createRole and the panel's init sees the candidate's role, and the real one
    // is back before the next round.
    const MainRoleRestorer restorer;
    MyParametrs::mainRole = candidate.field("roleName").text();
    std::shared_ptr<IRole> role = IRole::createRole(*MyParametrs::mainRole);
    const json::Value& voters = candidate.field("arAllPlayerVotes");
    // Checked before the panel is touched, so a malformed record throws while this panel still has
    // its former content; panels of earlier rounds are already updated.
    checkVoters(voters);
    panel->init(std::move(role), candidate.field("numberVotes").toInt(), voters, *this, *sprites);
  }
}

// Takes the name and the vote count from the panel's own texts, so the page shows the same figures
// as the panel that was chosen.
void ELECTIONS::openCandidateRole(RolePanelToVote& panelRole) {
  txtNameRole->setText(panelRole._roleName->text());
  txtNumberVotes->setText(panelRole.txtNumberVotes->text());
  mainCandidates->setActive(false);
  mainPlayersThatVote->setActive(true);
  // The old lines are destroyed at once, before new ones are added, so the list does not hold the
  // voters of two candidates together.
  for (engine::GameObject* line : contentForPlayers->children()) engine().destroyImmediate(*line);
  SPRITES* sprites = _SPRITES.get();
  const std::vector<const json::Value*> voters = highestFirst(panelRole._arAllPlayerVotes, "mmr");
  // The index given to a line is the voter's zero-based place by rating: ratings 10, 40, 25 give
  // 40 place 0, 25 place 1 and 10 place 2.
  for (std::size_t i = 0; i < voters.size(); ++i) {
    PlayerThatVote& line = PlayerThatVote::instantiate(*contentForPlayers);
    if (sprites)
      line.init(static_cast<int>(i), voters[i]->field("name").text(), voters[i]->field("mmr").toInt(), *sprites);
  }
  if (IPanelEducation* help = _helpPanel.get()) help->init(txt::help_26(), 26, [] {});
}

// The voter lines stay in the hidden page until the next openCandidateRole clears them.
void ELECTIONS::exitPlayerThatVote() {
  mainCandidates->setActive(true);
  mainPlayersThatVote->setActive(false);
}

// Reaches all live panels, not just the one voted on, since one vote closes the whole election for
// the player.
void ELECTIONS::madeMyVote() {
  for (const auto& panel : arRolePanels)
    if (RolePanelToVote* p = panel.get()) p->disableButton();
}

// Asks for the candidates' help each time the component is enabled; without a help panel nothing
// happens.
void ELECTIONS::onEnable() {
  if (IPanelEducation* help = _helpPanel.get()) help->init(txt::help_25(), 25, [] {});
}

// The root is left active, so the caller decides when the elections are seen. The help panel and
// the registry are not set here.
ELECTIONS& ELECTIONS::create(engine::GameObject& parent, AcceptMenuPanel& acceptPanel) {
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild("ELECTIONS");
  engine::RectTransform::of(root).stretch();
  auto& elections = root.addComponent<ELECTIONS>();

  engine::GameObject& candidates = root.addChild("Candidates");
  engine::RectTransform::of(candidates).stretch();
  auto& grid = candidates.addComponent<engine::GridLayoutGroup>();
  grid.cellSize = {540, 330};
  grid.spacing = {theme::gap, theme::gap};
  grid.padding = {20, 20, 20, 20};
  for (int i = 0; i < numberOfPanels; ++i)
    elections.arRolePanels.emplace_back(
        RolePanelToVote::create(candidates, "RolePanelToVote" + std::to_string(i), acceptPanel));
  elections.mainCandidates = candidates;

  engine::GameObject& voters = root.addChild("PlayersThatVote");
  engine::RectTransform::of(voters).stretch();
  elections.txtNameRole =
      ui::text(voters, "NameRole", {.anchor = {0, 1}, .position = {20, -20}, .size = {700, 70}, .pivot = {0, 1}},
               {.fontSize = theme::font::title, .color = theme::accent, .align = engine::HAlign::Left, .wrap = false});
  elections.txtNumberVotes =
      ui::text(voters, "NumberVotes", {.anchor = {0, 1}, .position = {20, -95}, .size = {700, 50}, .pivot = {0, 1}},
               {.fontSize = theme::font::body, .color = theme::text, .align = engine::HAlign::Left, .wrap = false});
  ui::button(voters, "Back", Texts::get("Menu_Code", "NewsBack"),
             {.anchor = {1, 1}, .position = {-20, -20}, .size = {260, theme::buttonHeight}, .pivot = {1, 1}},
             {.color = theme::cancel, .label = {.fontSize = theme::font::button, .color = theme::text}})
      .onClick.connect(elections, &ELECTIONS::exitPlayerThatVote);
  engine::GameObject& list = ui::panel(voters, "List", {}, theme::faded(theme::black, 0.25f));
  // The 170 at the top clears the header, whose vote count ends 145 below the edge (95 + 50).
  engine::RectTransform::of(list).stretch(20, 20, 20, 170);
  auto& scroll = engine::ScrollRect::create(list);
  if (auto* group = scroll.content->gameObject().getComponent<engine::VerticalLayoutGroup>()) group->spacing = 8;
  elections.contentForPlayers = scroll.content->gameObject();
  voters.setActive(false);
  elections.mainPlayersThatVote = voters;
  return elections;
}
