/*
 * Shows one candidate role with its vote count and lets the player vote for it. create builds the
 * panel hidden, and init fills it and reveals it, so init must run before a vote click, which
 * reads role unchecked. A confirmed vote is sent to the server, reported to the elections and
 * recorded in MyParametrs, where the next init looks to decide on the vote button.
 */
#include "menu/news/RolePanelToVote.h"

#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "menu/common/CommunityWidgets.h"
#include "menu/news/ELECTIONS.h"

void RolePanelToVote::init(std::shared_ptr<IRole> candidate, int numberVotes, const json::Value& arAllPlayerVotes,
                           ELECTIONS& elections, SPRITES& sprites) {
  // Thrown before any field changes, so a panel already filled keeps its earlier candidate.
  if (!candidate) throw std::invalid_argument("a vote panel without a role");
  role = std::move(candidate);
  community::showRole(*_iconRole, role, sprites, true);
  _roleName->setText(role->name());
  _elections = elections;
  _arAllPlayerVotes = arAllPlayerVotes;
  _roleDescription->setText(role->shortMainDescription());
  txtNumberVotes->setText(std::to_string(numberVotes) + " " + txt::votes());
  // An unset isGameMaster counts as NOGM, which hides the vote button.
  const bool premium = MyParametrs::isGameMaster.value_or(MyParametrs::NOGM) != MyParametrs::NOGM;
  // With no vote yet, any candidate qualifies. After a vote for role A, the panel of B qualifies
  // only while iMayChooseMyVote holds, and the panel of A does not, so the same role can't be
  // chosen twice in a row.
  const bool mayVote = MyParametrs::iVoteForMainRole.empty() ||
                       (MyParametrs::iMayChooseMyVote && MyParametrs::iVoteForMainRole != role->serverName());
  _btnVote->setActive(premium && mayVote);
  gameObject().setActive(true);
}

void RolePanelToVote::onVoteOnRoleClick() {
  // Copied now, so the answer votes for the role named in the question even if init has since put
  // another candidate in this panel.
  const std::string serverName = role->serverName();
  _acceptPanel->show(
      txt::acceptVote1() + role->name() + "? " + txt::acceptVote2(),
      [this, serverName] {
        community::emit("voteForRole", json::Value::object().add("role", serverName));
        if (ELECTIONS* elections = _elections.get()) elections->madeMyVote();
        MyParametrs::iVoteForMainRole = serverName;
        // Uses up the right to change the vote: with a role recorded above, a later init hides the
        // button until this flag is set again.
        MyParametrs::iMayChooseMyVote = false;
      },
      nullptr);
}

// Hides the button rather than greying it out; the next init decides again whether it shows.
void RolePanelToVote::disableButton() { _btnVote->setActive(false); }

void RolePanelToVote::onPanelClick() {
  // Does nothing before init has supplied a role, or once the elections object is gone.
  if (ELECTIONS* elections = _elections.get(); elections && role) elections->openCandidateRole(*this);
}

RolePanelToVote& RolePanelToVote::create(engine::GameObject& parent, std::string name, AcceptMenuPanel& acceptPanel) {
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild(std::move(name));
  engine::RectTransform::of(root).sizeDelta = {540, 330};
  ui::image(root, theme::panel);
  auto& candidate = root.addComponent<RolePanelToVote>();
  candidate._acceptPanel = acceptPanel;
  // The whole panel is a button that opens the candidate, while the smaller Vote button below has
  // its own handler.
  root.addComponent<engine::Button>().onClick.connect(candidate, &RolePanelToVote::onPanelClick);

  candidate._iconRole =
      community::roleIcon(root, {.anchor = {0, 1}, .position = {20, -20}, .size = {170, 170}, .pivot = {0, 1}});
  candidate._roleName =
      ui::text(root, "Name", {.anchor = {0, 1}, .position = {210, -20}, .size = {310, 60}, .pivot = {0, 1}},
               {.fontSize = theme::font::title, .color = theme::accent, .align = engine::HAlign::Left, .wrap = false});
  candidate._roleName->bestFit = true;
  candidate._roleName->minFontSize = theme::font::body;
  candidate.txtNumberVotes =
      ui::text(root, "Votes", {.anchor = {0, 1}, .position = {210, -90}, .size = {310, 50}, .pivot = {0, 1}},
               {.fontSize = theme::font::body, .color = theme::text, .align = engine::HAlign::Left, .wrap = false});
  candidate._roleDescription =
      ui::text(root, "Description", {.anchor = {0, 0}, .position = {20, 20}, .size = {330, 110}, .pivot = {0, 0}},
               {.fontSize = theme::font::caption,
                .color = theme::mutedText,
                .align = engine::HAlign::Left,
                .vAlign = engine::VAlign::Top});
  candidate._roleDescription->bestFit = true;
  candidate._roleDescription->minFontSize = 18;
  engine::Button& vote =
      ui::button(root, "Vote", Texts::get("Menu_Code", "NewsVote"),
                 {.anchor = {1, 0}, .position = {-20, 20}, .size = {160, 80}, .pivot = {1, 0}},
                 {.color = theme::confirm, .label = {.fontSize = theme::font::caption, .color = theme::text}});
  vote.onClick.connect(candidate, &RolePanelToVote::onVoteOnRoleClick);
  candidate._btnVote = vote.gameObject();
  // Stays hidden until init has checked the player's right to vote.
  vote.gameObject().setActive(false);
  // Shown once a candidate fills it.
  root.setActive(false);
  return candidate;
}
