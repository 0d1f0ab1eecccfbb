/*
 * Shows the results of the last actions and leads the player on from there, by a different way for
 * each side. A peaceful player taps a citizen to execute, which sends "execute" and switches to
 * the waiting view. A mafia player either goes to the night action panel, reused for day moves, or
 * ends the turn. The two panels hand each other the same shared list of acting roles, so a role
 * used there is gone from the list when this panel is shown again.
 */
#include "match/panels/PanelDayAction.h"

#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "match/logs/LogText_3.h"
#include "match/model/AllCitizens.h"
#include "match/model/Citizen.h"
#include "match/model/IGameController.h"
#include "match/panels/PanelNightAction.h"
#include "match/widgets/PanelKit.h"

namespace {
// An empty handle is passed over, so callers need not check whether the object exists.
void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->setActive(shown);
}
}  // namespace

void PanelDayAction::show(const json::Value& arRoleResultOfAction, IGameController& gameController,
                          std::shared_ptr<json::Value> arRolesToActAtDay, IPanelNightAction* panelNightAction) {
  // Without this, each return from the action panel would add the same results again.
  panelkit::destroyChildren(*_contentOfLogs);
  _gameController = &gameController;
  // A null list becomes an empty array, so later code can read the pointer without a check.
  _arRolesToActAtDay =
      arRolesToActAtDay ? std::move(arRolesToActAtDay) : std::make_shared<json::Value>(json::Value::array());
  _panelNightAction = panelNightAction;
  SPRITES_ = &panelkit::spritesOf(SPRITES_, engine());
  // Runs after the controller and the sprites are stored, because showPanel reads both.
  showPanel(arRoleResultOfAction);
  setShown(_panelOfLogs, true);
  setShown(_waiting, false);
  if (engine::Image* back = imgMainBack.get()) back->setEnabled(true);
  if (panelkit::mafiaIfKnown()) {
    _textTitle->setText(txt::resultOfAction());
    // Both buttons stand in the same place, so exactly one of them is shown. With one role left
    // the way to the day moves appears, and with none the end of the turn.
    const bool left = _arRolesToActAtDay->isArray() && _arRolesToActAtDay->size() > 0;
    setShown(_buttonDayAction, left);
    setShown(_buttonEndTurn, !left);
  } else {
    _textTitle->setText(txt::whoExecute());
    setShown(_buttonDayAction, false);
    setShown(_buttonEndTurn, false);
  }
  gameObject().setActive(true);
}

void PanelDayAction::showPanel(const json::Value& arRoleResultOfAction) {
  // Set up before the results are checked, so a peaceful player can choose whom to execute even
  // when there are no results to list.
  if (!panelkit::mafiaIfKnown() && _gameController)
    _gameController->getAllCitizens().setActionForClick(
        [this](const std::shared_ptr<Citizen>& c, const std::shared_ptr<IRole>& r) { onChoosePlayerToExecute(c, r); },
        {}, txt::executeQuextion());
  if (!arRoleResultOfAction.isArray()) return;
  SPRITES& sprites = panelkit::spritesOf(SPRITES_, engine());
  for (const json::Value& step : arRoleResultOfAction.elements()) {
    ILog& row = _prefLogs->instantiate(_contentOfLogs.get());
    // Each step is wrapped in a list of its own and gets its own row, so a record that fails costs
    // one row and not the whole list.
    json::Value one = json::Value::array();
    one.append(step);
    try {
      row.create("", one, {}, sprites);
      if (auto* result = dynamic_cast<LogText_3*>(&row)) result->readAt(theme::font::body);
    } catch (const std::exception& e) {
      // The row was already placed in the list before create failed, so it has to be taken out
      // again.
      engine().destroyImmediate(row.gameObject());
      engine::Log::warning(std::string("A result of the last actions is not shown: ") + e.what());
    }
  }
}

// Sends the vote and ends the choice. The second argument is unnamed because the click callback
// passes a role that the vote does not need.
void PanelDayAction::onChoosePlayerToExecute(const std::shared_ptr<Citizen>& citizen, const std::shared_ptr<IRole>&) {
  if (!citizen) return;
  // Replaces the click action before the vote goes out, so the callback that leads here is no
  // longer the one set for the citizens.
  if (_gameController) _gameController->getAllCitizens().setActionForClick({}, {}, txt::executeQuextion());
  panelkit::emit("execute", json::Value::object().add("target", citizen->_number));
  setShown(_panelOfLogs, false);
  setShown(_waiting, true);
  if (engine::Image* back = imgMainBack.get()) back->setEnabled(false);
}

void PanelDayAction::onButtonDayRoleAction() {
  gameObject().setActive(false);
  // Passes isNight as false, so the moves are sent as day actions. The 99 tells init to take the
  // panel's own numberOfActAllow instead of a given limit.
  if (_panelNightAction && _gameController)
    _panelNightAction->init(_arRolesToActAtDay, *_gameController, false, this, false, 99);
}

void PanelDayAction::onButtonEndTurn() {
  setShown(_panelOfLogs, false);
  setShown(_buttonEndTurn, false);
  if (engine::Image* back = imgMainBack.get()) back->setEnabled(false);
  setShown(_waiting, true);
  panelkit::emit("endTurnDay");
}

PanelDayAction& PanelDayAction::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  namespace column = panelkit::column;
  // Static because the panel keeps a pointer to it, which has to stay valid after create returns.
  static const engine::Prefab<ILog> row = LogText_3::prefab(column::inner);
  engine::GameObject& root = panelkit::middleColumn(parent, "PanelDayAction");
  auto& panel = root.addComponent<PanelDayAction>();
  panel.imgMainBack = ui::image(root, theme::panel);
  panel._prefLogs = &row;
  engine::GameObject& logs = root.addChild("PanelOfLogs");
  engine::RectTransform::of(logs).stretch();
  panel._panelOfLogs = logs;
  panel._textTitle = panelkit::fitText(logs, "Title", column::row(column::padding, 96), theme::font::title,
                                       theme::accent, theme::font::body);
  // The results fill the column between the title and the buttons' row, and scroll when they are more.
  engine::GameObject& list = logs.addChild("List");
  engine::RectTransform::of(list).stretch(column::padding, column::padding,
                                          column::padding + theme::buttonHeight + theme::gap, 128);
  engine::ScrollRect& scroll = engine::ScrollRect::create(list);
  if (auto* layout = scroll.content->gameObject().getComponent<engine::VerticalLayoutGroup>()) layout->spacing = 8;
  panel._contentOfLogs = scroll.content->gameObject();

  panel._waiting = panelkit::waitingView(root);

  // The mafia's one way on: to its day moves while some are left, else the end of its turn.
  const engine::ui::Place bottom = column::buttonRow(0, 0, column::inner);
  engine::Button& day =
      panelkit::columnButton(root, "ButtonDayAction", Texts::get("Game_Code", "dayActions"), bottom, theme::accent);
  day.onClick.connect(panel, &PanelDayAction::onButtonDayRoleAction);
  panel._buttonDayAction = day.gameObject();
  engine::Button& end =
      panelkit::columnButton(root, "ButtonEndTurn", Texts::get("Game_Code", "endTurn"), bottom, theme::confirm);
  end.onClick.connect(panel, &PanelDayAction::onButtonEndTurn);
  panel._buttonEndTurn = end.gameObject();
  root.setActive(false);
  return panel;
}

void PanelDayAction::hide() { gameObject().setActive(false); }
bool PanelDayAction::isShown() const { return gameObject().activeSelf(); }
