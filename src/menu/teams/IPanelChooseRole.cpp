/*
 * Runs a team selection list: rows of chosen roles above a divider, the others below it. build
 * makes the frame, init fills it from the saved team or the start of the catalogue, and clicks
 * change a row's flag and its place. The flag _isInTeam decides who is in the team; the order on
 * screen merely follows it. Disabling the panel saves the team under the player's nick, and
 * purchases go to the server, whose answer arrives in roleBuyed.
 */
#include "menu/teams/IPanelChooseRole.h"

#include <algorithm>
#include <set>

#include "core/files/FileReader.h"
#include "core/files/MyDebug.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"

std::string IPanelChooseRole::fileName() const { return MyParametrs::nick + fileNameToSaveRole(); }

// Can be called again: old rows and divider are removed first. Needs build to have run and both
// prefabs to be set, which build does not do.
void IPanelChooseRole::init() {
  _socket = MyParametrs::socket;
  _arAllRole.clear();
  for (engine::GameObject* child : _contentOfScroll->children()) engine().destroyImmediate(*child);
  // From here on saveTeam may write. Without this mark, disabling a panel that was never filled
  // would overwrite the saved team with an empty one.
  built_ = true;

  std::string content;
  try {
    if (FileReader::isExist(fileName())) content = FileReader::ReadString(fileName());
  } catch (const std::exception& e) {
    engine::Log::warning("the saved team " + fileName() + " could not be read: " + e.what());
  }

  const std::vector<std::string> catalogue = arAllRoles();
  if (!content.empty()) {
    // The file is outside input: only catalogue names count, and at most a full team of them, the
    // first ones of the catalogue.
    std::set<std::string> team;
    // The saved names stand joined without a separator, so each catalogue name is searched for in
    // the text, and their order there has no effect.
    for (const std::string& name : catalogue)
      if (team.size() < teamSize && content.find(name) != std::string::npos) team.insert(name);
    _prefRazdel->instantiate(_contentOfScroll.get());
    // Walking backwards while putting team rows first restores their catalogue order. With
    // catalogue A, B, C, D and team A, C the list grows from the divider to "| D", "C | D", "C | D
    // B" and ends as "A C | D B".
    for (std::size_t i = catalogue.size(); i-- > 0;) {
      const bool isInTeam = team.contains(catalogue[i]);
      RolePanel& row = makeRow(catalogue[i], isInTeam);
      if (isInTeam) row.gameObject().setAsFirstSibling();
      else row.gameObject().setAsLastSibling();
      _arAllRole.emplace_back(row);
    }
  } else {
    // No saved team: the first teamSize roles form it. The divider is made just before the first
    // role outside the team, so a catalogue of teamSize names or fewer gets none.
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
      if (i == teamSize) _prefRazdel->instantiate(_contentOfScroll.get());
      _arAllRole.emplace_back(makeRow(catalogue[i], i < teamSize));
    }
  }
  refreshCounter();
}

RolePanel& IPanelChooseRole::makeRow(const std::string& serverName, bool isInTeam) {
  RolePanel& row = _prefRolePanel->instantiate(_contentOfScroll.get());
  row.init(
      IRole::createRole(serverName), isInTeam, [this](RolePanel& r) { onDeleteRoleClick(r); },
      [this](RolePanel& r) { onSelectRoleClick(r); }, [this](RolePanel& r) { onBuyRoleClick(r); }, *SPRITES);
  return row;
}

// Two passes, because the rows outside the team need the final number of chosen ones. Handles of
// destroyed rows are skipped. The result follows _arAllRole, not the order on screen.
std::vector<RolePanel*> IPanelChooseRole::getSelectedRoleAndUpdate() {
  std::vector<RolePanel*> selected;
  for (const auto& row : _arAllRole)
    if (RolePanel* r = row.get(); r && r->_isInTeam) selected.push_back(r);
  for (const auto& row : _arAllRole)
    if (RolePanel* r = row.get(); r && !r->_isInTeam) r->updateCountOfSelectingRole(static_cast<int>(selected.size()));
  return selected;
}

std::vector<std::string> IPanelChooseRole::selectedServerNames() {
  std::vector<std::string> names;
  for (RolePanel* row : getSelectedRoleAndUpdate()) names.push_back(row->_role->serverName());
  return names;
}

// Gives the same names as selectedServerNames but leaves the rows untouched, which allows it to be
// const.
std::vector<std::string> IPanelChooseRole::selectedRoles() const {
  std::vector<std::string> names;
  for (const auto& row : _arAllRole)
    if (const RolePanel* r = row.get(); r && r->_isInTeam) names.push_back(r->_role->serverName());
  return names;
}

void IPanelChooseRole::refreshCounter() {
  _textNumberSelectedRole->setText(std::to_string(getSelectedRoleAndUpdate().size()) + "/" + std::to_string(teamSize));
}

// Splits the '/' separated list: "A/B" gives "A" and "B", and an empty list gives one empty piece.
void IPanelChooseRole::setBuyedAlreadyRoles() {
  std::vector<std::string> owned;
  const std::string& list = MyParametrs::rolesBuy;
  for (std::size_t from = 0;;) {
    const std::size_t slash = list.find('/', from);
    owned.push_back(list.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  for (const auto& handle : _arAllRole) {
    RolePanel* row = handle.get();
    if (!row) continue;
    const std::string name = row->_role->serverName();
    // A role that costs nothing counts as owned even when the list does not name it.
    row->setBuy(row->_role->cost() == 0 || std::find(owned.begin(), owned.end(), name) != owned.end());
  }
}

void IPanelChooseRole::onSelectRoleClick(RolePanel& row) {
  row.setSelecting(true);
  row.gameObject().setAsFirstSibling();
  refreshCounter();
}

void IPanelChooseRole::onDeleteRoleClick(RolePanel& row) {
  row.setSelecting(false);
  // Counted after the flag is cleared. With 3 roles left they take places 0 to 2 and the divider
  // 3, so the row goes to 3 + 1 = 4, directly below the divider.
  const std::size_t selected = getSelectedRoleAndUpdate().size();
  row.gameObject().setSiblingIndex(selected + 1);
  refreshCounter();
}

void IPanelChooseRole::onBuyRoleClick(RolePanel& row) {
  // A new init can destroy the row while the question is open, so the answer goes through a handle
  // and does nothing if the row is gone.
  const engine::Handle<RolePanel> target(row);
  _panelAccept->show(
      txt::buyRole() + row._role->name() + "?",
      [this, target] {
        RolePanel* r = target.get();
        SocketIOComponent* socket = _socket.get();
        if (!r) return;
        if (!socket) {
          MyDebug::Log("buyRole: no server link, the purchase is not sent");
          return;
        }
        // Input is blocked before the request leaves, which prevents a second purchase; roleBuyed
        // releases it.
        _canvas->interactable = false;
        _wait->setActive(true);
        socket->Emit("buyRole", json::Value::object().add("roleName", r->_role->serverName()));
      },
      nullptr);
}

// The panel is unlocked for success and refusal alike. For a success, MyParametrs::rolesBuy must
// already contain the new role, because ownership is read again from there.
void IPanelChooseRole::roleBuyed(bool isOK) {
  _canvas->interactable = true;
  _wait->setActive(false);
  if (!isOK) return;
  if (_audioSource) _audioSource->play();
  setBuyedAlreadyRoles();
  // Called for its side effect: the rows outside the team receive the current count again after
  // their ownership changed.
  getSelectedRoleAndUpdate();
}

void IPanelChooseRole::saveTeam() {
  if (!built_) return;
  std::string joined;
  // Joined without separators, the form that init searches.
  for (const std::string& name : selectedServerNames()) joined += name;
  try {
    FileReader::WriteString(fileName(), joined);
  } catch (const std::exception& e) {
    // The failure is only logged, so hiding the panel goes on and the selection remains in the
    // rows.
    engine::Log::warning("the team " + fileName() + " could not be saved: " + e.what());
  }
}

// Harmless before init, when there are no rows to walk through.
void IPanelChooseRole::onEnable() { getSelectedRoleAndUpdate(); }

void IPanelChooseRole::onDisable() { saveTeam(); }

const engine::Prefab<engine::GameObject>& IPanelChooseRole::razdelPrefab() {
  // A function-local static, created at the first call and shared by the panels that use it.
  static const engine::Prefab<engine::GameObject> razdel("Razdel", [](engine::GameObject& root) -> engine::GameObject& {
    namespace ui = engine::ui;
    engine::RectTransform::of(root).place({.size = {1000, 70}});
    root.addComponent<engine::LayoutElement>().preferredHeight = 70;
    engine::GameObject& line = root.addChild("Line");
    engine::RectTransform::of(line).stretch(20, 20, 33, 33);
    ui::image(line, theme::accent);
    engine::GameObject& plate = ui::panel(root, "Plate", {.size = {520, 56}}, theme::screenBackground);
    engine::Text& label = ui::text(plate, "Text", {.size = {500, 50}},
                                   {.fontSize = theme::font::body, .color = theme::accent, .wrap = false});
    label.bestFit = true;
    label.minFontSize = theme::font::caption;
    label.setText(Texts::get("Menu_Code", "TeamOthers"));
    return root;
  });
  return razdel;
}

// Fills the handles that the other methods use unchecked, so it must run before init. The rows are
// left to init.
void IPanelChooseRole::build(engine::GameObject& root, IPanelChooseRole& panel, const std::string& title,
                             AcceptMenuPanel& accept, ::SPRITES& sprites) {
  namespace ui = engine::ui;
  engine::RectTransform::of(root).stretch();
  panel._panelAccept = accept;
  panel.SPRITES = sprites;
  panel._canvas = root.addComponent<engine::CanvasGroup>();
  panel._audioSource = root.addComponent<engine::AudioSource>();
  panel._audioSource->setClip("Sounds/pick");

  ui::image(root, theme::panel);
  engine::Text& heading =
      ui::text(root, "Title", {.anchor = {0, 1}, .position = {theme::padding, -20}, .size = {820, 90}, .pivot = {0, 1}},
               {.fontSize = theme::font::heading, .color = theme::text, .align = engine::HAlign::Left, .wrap = false});
  heading.bestFit = true;
  heading.minFontSize = theme::font::title;
  heading.setText(title);
  panel._textNumberSelectedRole = ui::text(
      root, "Counter", {.anchor = {1, 1}, .position = {-140, -20}, .size = {220, 90}, .pivot = {1, 1}},
      {.fontSize = theme::font::heading, .color = theme::accent, .align = engine::HAlign::Right, .wrap = false});

  engine::GameObject& list = root.addChild("List");
  // The top inset of 130 clears the heading and the counter, which end at 20 + 90 = 110.
  engine::RectTransform::of(list).stretch(theme::padding, theme::padding, theme::padding, 130);
  engine::ScrollRect& scroll = engine::ScrollRect::create(list);
  scroll.wholeRows = true;
  panel._contentOfScroll = scroll.content->gameObject();

  engine::GameObject& wait = ui::panel(root, "Wait", {}, theme::backdrop);
  engine::RectTransform::of(wait).stretch();
  engine::GameObject& spinner = wait.addChild("Spinner");
  engine::RectTransform::of(spinner).place({.size = {160, 160}});
  ui::image(spinner, engine::Color::white()).setSprite("UI/icon_wait");
  // Shown from the sending of a purchase until roleBuyed.
  wait.setActive(false);
  panel._wait = wait;
}
