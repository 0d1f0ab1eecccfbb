/*
 * Shows two live counts, mafia and peaceful, in a small panel at the top left of its parent. The
 * static create builds the widgets and stores the controller and text handles on the component;
 * start then runs an endless task that polls the controller's room and writes the numbers. The
 * controller is a plain pointer, so it must outlive the panel.
 */
#include "match/logs/NumberAlivePanel.h"

#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/task.h"
#include "engine/ui/build.h"
#include "match/model/IGameController.h"
#include "match/model/RoomStuff.h"
#include "match/widgets/PanelKit.h"

void NumberAlivePanel::start() {
  startTask([this]() -> engine::Task {
    for (;;) {
      // Waiting first means the continue below still suspends, so a match without a room does not
      // spin. It also puts the first read of the controller after create has set it.
      co_await engine::waitSeconds(1);
      RoomStuff* roomStuff = _gameCotroller ? _gameCotroller->getRoomStuff() : nullptr;
      if (!roomStuff) continue;
      const auto alive = roomStuff->getAliveMirnNumber();
      if (_mafia) _mafia->setText(std::to_string(alive[0]));
      if (_mirnie) _mirnie->setText(std::to_string(alive[1]));
    }
  });
}

NumberAlivePanel& NumberAlivePanel::create(engine::GameObject& parent, IGameController* gameController) {
  namespace ui = engine::ui;
  // Across the 260 units, the marks take x 16 to 56 and 140 to 180, the texts 64 to 128 and 188 to
  // 252.
  engine::GameObject& root =
      ui::panel(parent, "NumberAlivePanel",
                {.anchor = {0, 1}, .position = {20, -20}, .size = {260, 80}, .pivot = {0, 1}}, theme::panel);
  auto& panel = root.addComponent<NumberAlivePanel>();
  panel._gameCotroller = gameController;
  ui::panel(root, "MafiaMark", {.anchor = {0, 0.5f}, .position = {16, 0}, .size = {40, 40}, .pivot = {0, 0.5f}},
            theme::mafia);
  panel._mafia =
      ui::text(root, "Mafia", {.anchor = {0, 0.5f}, .position = {64, 0}, .size = {64, 70}, .pivot = {0, 0.5f}},
               {.fontSize = theme::font::title, .color = theme::text});
  ui::panel(root, "MirnieMark", {.anchor = {0, 0.5f}, .position = {140, 0}, .size = {40, 40}, .pivot = {0, 0.5f}},
            theme::town);
  panel._mirnie =
      ui::text(root, "Mirnie", {.anchor = {0, 0.5f}, .position = {188, 0}, .size = {64, 70}, .pivot = {0, 0.5f}},
               {.fontSize = theme::font::title, .color = theme::text});
  return panel;
}
