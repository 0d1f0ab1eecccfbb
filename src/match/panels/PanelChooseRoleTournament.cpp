/*
 * Runs one pick or ban turn of the local player, from the list of candidates to the message for
 * the server. init rebuilds the icons from the '/'-lists, and a tapped icon calls onRoleClick,
 * which remembers the role and opens the confirmation. onButtonAccept then sends that role and
 * closes the chooser. The ban flag stored by init decides both the instruction and the name of the
 * message, so init has to come first in each turn.
 */
#include "match/panels/PanelChooseRoleTournament.h"

#include <algorithm>

#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "match/widgets/PanelKit.h"
#include "roles/IRole.h"

namespace {
// Splits at every '/' and keeps empty pieces: "don/spy/" gives "don", "spy" and "", and an empty
// list gives one empty piece. Callers have to skip the empty ones.
std::vector<std::string> pieces(const std::string& list) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = list.find('/', start);
    out.push_back(list.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return out;
}
}  // namespace

const std::vector<std::string>& PanelChooseRoleTournament::ownedRoles() {
  static const std::vector<std::string> roles{"don",    "lawyer", "spy", "bodyguard",  "putana",
                                              "sherif", "doc",    "vor", "journalist", "witness"};
  return roles;
}

// Lists the bought roles first and the owned ones after them, then removes those that this turn
// does not allow. It touches no panel state, so it can be called without a chooser.
std::vector<std::shared_ptr<IRole>> PanelChooseRoleTournament::candidates(const std::string& rolesBuy,
                                                                          const std::string& rolesSet,
                                                                          const std::string& rolesBan, bool isBan,
                                                                          bool iAmMafia) {
  std::vector<std::shared_ptr<IRole>> list;
  // Empty pieces (an empty offer, a trailing '/') are no roles: skipped, as the line-up skips them.
  for (const std::string& piece : pieces(rolesBuy))
    if (!piece.empty()) list.push_back(IRole::createRole(piece));
  for (const std::string& name : ownedRoles()) list.push_back(IRole::createRole(name));
  // The roles already in the set are compared by name() and not by server name, so each piece is
  // turned into a role first.
  std::vector<std::string> setNames;
  for (const std::string& piece : pieces(rolesSet))
    if (!piece.empty()) setNames.push_back(IRole::createRole(piece)->name());
  std::erase_if(list, [&](const std::shared_ptr<IRole>& role) {
    if (std::find(setNames.begin(), setNames.end(), role->name()) != setNames.end()) return true;
    // Keeps the player's own side for a pick and the other side for a ban. For a mafia player who
    // picks, a peaceful role gives (false != false) == false, which is true, so it is removed.
    // When the same player bans, it gives (true != false) == false, which is false, so it stays.
    if ((isBan != role->isMafia()) == !iAmMafia) return true;
    return !isBan && role->serverName() == rolesBan;
  });
  return list;
}

void PanelChooseRoleTournament::init(const std::string& rolesBuy, const std::string& rolesSet,
                                     const std::string& rolesBan, bool isBan, SPRITES& sprites) {
  _isBan = isBan;
  _textOfIShouldChoose->setText(isBan ? txt::banRole() : txt::chooseRole());
  _textOfIShouldChoose->gameObject().setActive(true);
  // The icons of the last turn go first, or the new candidates would be added behind them.
  panelkit::destroyChildren(*_contentForRole);
  // The confirmation opens with a tap, so its button comes into reach after onRoleClick has set
  // _accepted for this turn.
  if (engine::GameObject* accept = _panelAccept.get()) accept->setActive(false);
  for (const auto& role : candidates(rolesBuy, rolesSet, rolesBan, isBan, panelkit::mafiaIfKnown()))
    _prefRole->instantiate(_contentForRole.get()).init(role, sprites, false, this);
  gameObject().setActive(true);
}

void PanelChooseRoleTournament::onRoleClick(IconRoleTournament& icon, SPRITES& sprites) {
  if (!icon._role) return;
  // Shared ownership keeps the chosen role alive even when the icons are destroyed by the next
  // init.
  _accepted = icon._role;
  if (engine::GameObject* accept = _panelAccept.get()) accept->setActive(true);
  if (IconRole* role = _acceptRole.get()) role->init(icon._role, sprites, false);
  if (engine::Text* text = _textName.get()) text->setText(icon._role->name());
  if (engine::Text* text = _textDescription.get()) text->setText(icon._role->description());
}

void PanelChooseRoleTournament::onButtonAccept() {
  if (!_accepted) return;
  // The payload carries the server name, not the displayed one: a pick of the doctor is sent as
  // "playerPick" with {"role": "doc"}.
  panelkit::emit(_isBan ? "playerBan" : "playerPick", json::Value::object().add("role", _accepted->serverName()));
  close();
}

// Negative times are ignored and leave the last number standing, while 0 is still shown. The
// text's parent is the clock box that create hid, so the first valid tick brings it up.
void PanelChooseRoleTournament::timerTick(int time) {
  if (time < 0) return;
  _txtTime->setText(std::to_string(time));
  if (engine::GameObject* clock = _txtTime->gameObject().parent()) clock->setActive(true);
}

// Leaves _accepted and the icons as they are, and the next init replaces the icons.
void PanelChooseRoleTournament::close() {
  gameObject().setActive(false);
  if (engine::GameObject* accept = _panelAccept.get()) accept->setActive(false);
  if (engine::Text* text = _textOfIShouldChoose.get()) text->gameObject().setActive(false);
}

PanelChooseRoleTournament& PanelChooseRoleTournament::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  engine::GameObject& root = ui::panel(parent, "PanelChooseRole", {.size = {1800, 430}}, theme::panel);
  auto& chooser = root.addComponent<PanelChooseRoleTournament>();
  chooser._prefRole = &iconRoleTournamentPrefab();
  chooser._textOfIShouldChoose = panelkit::fitText(
      root, "Instruction", {.anchor = {0, 1}, .position = {30, -10}, .size = {1500, 66}, .pivot = {0, 1}},
      theme::font::title, theme::accent, 30);
  chooser._textOfIShouldChoose->hAlign = engine::HAlign::Left;
  engine::GameObject& clock = ui::panel(
      root, "Time", {.anchor = {1, 1}, .position = {-24, -10}, .size = {160, 66}, .pivot = {1, 1}}, theme::panelBorder);
  chooser._txtTime =
      ui::text(clock, "Text", {.size = {160, 66}}, {.fontSize = theme::font::title, .color = theme::text});
  clock.setActive(false);  // the countdown's box shows from its first tick
  engine::GameObject& content = root.addChild("Content");
  // The strip is one icon high, 120 units, and starts 86 below the panel's top, under the
  // instruction and the clock.
  engine::RectTransform::of(content).place(
      {.anchor = {0.5f, 1}, .position = {0, -86}, .size = {1740, iconRoleTournamentSize}, .pivot = {0.5f, 1}});
  auto& grid = content.addComponent<engine::GridLayoutGroup>();
  grid.cellSize = {iconRoleTournamentSize, iconRoleTournamentSize};
  grid.spacing = {20, 20};
  chooser._contentForRole = content;

  engine::GameObject& accept = ui::panel(
      root, "PanelAccept", {.anchor = {0.5f, 0}, .position = {0, 14}, .size = {1740, 200}, .pivot = {0.5f, 0}},
      theme::screenBackground);
  chooser._acceptRole =
      IconRole::create(accept, {.anchor = {0, 0.5f}, .position = {20, 0}, .size = {140, 140}, .pivot = {0, 0.5f}});
  chooser._textName =
      panelkit::fitText(accept, "Name", {.anchor = {0, 1}, .position = {180, -8}, .size = {1240, 56}, .pivot = {0, 1}},
                        theme::font::title, theme::accent, theme::font::body);
  chooser._textName->hAlign = engine::HAlign::Left;
  chooser._textDescription = panelkit::fitText(
      accept, "Description", {.anchor = {0, 0}, .position = {180, 10}, .size = {1240, 124}, .pivot = {0, 0}},
      theme::font::body, theme::text, 20);
  chooser._textDescription->hAlign = engine::HAlign::Left;
  chooser._textDescription->vAlign = engine::VAlign::Top;
  ui::button(accept, "ButtonAccept", Texts::get("Game_Code", "accept"),
             {.anchor = {1, 0.5f}, .position = {-20, 0}, .size = {260, theme::buttonHeight}, .pivot = {1, 0.5f}},
             {.color = theme::confirm})
      .onClick.connect(chooser, &PanelChooseRoleTournament::onButtonAccept);
  // Hidden after its children are built, and onRoleClick shows it again.
  accept.setActive(false);
  chooser._panelAccept = accept;
  root.setActive(false);
  return chooser;
}
