/*
 * Shows three lists of the best players, ordered by mafia, peaceful and overall win percentage.
 * The first showing sends "getTop" and raises the wait sign; the answer arrives later in
 * resultTop, which sorts one set of records three times and gives each list its own copy, or in
 * resultTopFailed, which only ends the wait. Filled lists are kept while the panel is hidden, so a
 * later showing sends nothing.
 */
#include "menu/tops/TOP.h"

#include <algorithm>
#include <memory>

#include "core/files/MyDebug.h"
#include "core/link/SocketIOComponent.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/common/CommunityWidgets.h"
#include "menu/tops/LineInTop.h"

namespace {

void send(const std::string& ev) {
  if (SocketIOComponent* socket = MyParametrs::socket.get()) socket->Emit(ev);
  else MyDebug::Log("no server link: \"" + ev + "\" not sent");
}

// Highest value first. The sort is stable and resultTop reuses the same vector, so players tied on
// one key keep the order of the previous sort: two with an equal mirniePercent stand in order of
// mafiaPercent. The comparison must stay a strict one, as the standard sort requires.
void sortByKey(std::vector<json::Value>& players, const std::string& key) {
  std::stable_sort(players.begin(), players.end(), [&key](const json::Value& a, const json::Value& b) {
    return a.field(key).number() > b.field(key).number();
  });
}

}  // namespace

void TOP::onEnable() {
  engine::ListView* mafia = _arLineMafia.get();
  // The mafia list stands for all three, since resultTop fills them together. After a failed or
  // empty answer its count is still 0, so the next showing asks again.
  const bool firstLineHidden = !mafia || mafia->count() == 0;
  if (!firstLineHidden) return;
  send("getTop");
  if (_wait) _wait->setActive(true);
}

void TOP::resultTop(const json::Value& arTopPlayers) {
  std::vector<json::Value> players = arTopPlayers.elements();
  // Every record is read once before anything changes, so a bad one cannot leave half a list.
  for (const json::Value& player : players) {
    player.field("name").text();
    player.field("mmr").number();
    for (const char* key : {"mafiaPercent", "mirniePercent", "allPercent"}) player.field(key).number();
  }
  sortByKey(players, "mafiaPercent");
  addAlLineInParent(players, *_arLineMafia, "mafiaPercent");
  sortByKey(players, "mirniePercent");
  addAlLineInParent(players, *_arLineMirnie, "mirniePercent");
  sortByKey(players, "allPercent");
  addAlLineInParent(players, *_arLineAll, "allPercent");
  if (_wait) _wait->setActive(false);
}

void TOP::resultTopFailed() {
  if (_wait) _wait->setActive(false);
}

// The records are taken by value because the caller goes on to sort its vector for the next list,
// while this list still needs its own order for rows bound later.
void TOP::addAlLineInParent(std::vector<json::Value> arTopPlayers, engine::ListView& arlines,
                            const std::string& nameOfPercent) {
  ::SPRITES* sprites = SPRITES.get();
  // Checked before the list is touched, so a missing registry leaves the old lines in place.
  if (!sprites) throw engine::MissingReferenceError("the top lists have no sprite registry");
  const std::size_t shown = std::min(arTopPlayers.size(), linesPerList);
  arTopPlayers.resize(shown);
  // The binder owns the trimmed records and is set before setCount, so that rows are bound from
  // the new data. The count comes from shown, because the vector has been moved from by then.
  // Index 0 becomes place 1.
  arlines.binder = [players = std::move(arTopPlayers), nameOfPercent, handle = engine::Handle<::SPRITES>(*sprites)](
                       engine::GameObject& row, std::size_t i) {
    const json::Value& player = players.at(i);
    row.getComponent<LineInTop>()->init(static_cast<int>(i) + 1, player.field("mmr").toInt(),
                                        player.field("name").text(), json::toInt(player.field(nameOfPercent).number()),
                                        *handle);
  };
  arlines.setCount(shown);
}

void TOP::onExitClick() { gameObject().setActive(false); }

TOP& TOP::create(engine::GameObject& parent, ::SPRITES* sprites) {
  namespace ui = engine::ui;
  engine::GameObject& root =
      ui::panel(parent, "TOP", {.anchor = {0.5f, 0.5f}, .size = {2000, 1080}}, theme::screenBackground);
  // Over the whole screen, its title and close button along the top edge and the columns below
  // them: on a wide screen, whose canvas is lower, the columns are shorter and scroll.
  engine::RectTransform::of(root).stretch();
  // Switched off before the component is added: onEnable takes a missing list for an empty one, so
  // an early run would send the request while the menu is still being built.
  root.setActive(false);
  auto& top = root.addComponent<TOP>();
  if (sprites) top.SPRITES = *sprites;
  engine::Text& title =
      ui::text(root, "Title", {.anchor = {0.5f, 1}, .position = {0, -20}, .size = {1200, 100}, .pivot = {0.5f, 1}},
               {.fontSize = theme::font::heading, .color = theme::accent});
  title.setText(Texts::get("Menu_Code", "topTitle"));
  engine::Button& close =
      ui::button(root, "Close", "", {.anchor = {1, 1}, .position = {-30, -20}, .size = {100, 100}, .pivot = {1, 1}},
                 {.color = theme::cancel});
  engine::GameObject& icon = close.gameObject().addChild("Icon");
  engine::RectTransform::of(icon).place({.anchor = {0.5f, 0.5f}, .size = {80, 80}});
  ui::image(icon, engine::Color::white()).setSprite("UI/icon_close");
  close.onClick.connect(top, &TOP::onExitClick);

  // Each entry points at the handle inside top that its column has to fill, so one loop can build
  // all three lists.
  struct Column {
    const char* name;
    std::string heading;
    engine::Handle<engine::ListView>* list;
  };
  const Column columns[] = {{"Mafia", txt::mafia(), &top._arLineMafia},
                            {"Mirnie", txt::mirnie(), &top._arLineMirnie},
                            {"All", Texts::get("Menu_Code", "topAll"), &top._arLineAll}};
  for (int c = 0; c < 3; ++c) {
    engine::GameObject& column = ui::panel(root, columns[c].name,
                                           {.anchor = {0.5f, 0},
                                            .position = {-640.0f + 640.0f * static_cast<float>(c), 20},
                                            .size = {620, 920},
                                            .pivot = {0.5f, 0}},
                                           theme::panel);
    community::belowHeading(column);
    engine::Text& heading =
        ui::text(column, "Heading", {.anchor = {0.5f, 1}, .position = {0, -10}, .size = {580, 70}, .pivot = {0.5f, 1}},
                 {.fontSize = theme::font::title, .color = theme::text});
    heading.bestFit = true;
    heading.minFontSize = theme::font::body;
    heading.setText(columns[c].heading);
    engine::GameObject& lines = column.addChild("Lines");
    // The side insets leave 620 - 10 - 10 = 600 units, the width of a line, and the 90 clears the
    // heading, which ends at 10 + 70 = 80.
    engine::RectTransform::of(lines).stretch(10, 10, 20, 90);
    engine::ListView& list = engine::ListView::create(lines);
    list.scrollRect->wholeRows = true;
    // Rows must carry a LineInTop, because the binder fetches that component and uses it without a
    // test.
    list.rowFactory = [](engine::GameObject& content) -> engine::GameObject& {
      return lineInTopPrefab().instantiate(&content).gameObject();
    };
    *columns[c].list = list;
  }
  engine::GameObject& wait = root.addChild("Wait");
  engine::RectTransform::of(wait).place({.anchor = {0.5f, 0.5f}, .size = {200, 200}});
  ui::image(wait, engine::Color::white()).setSprite("UI/icon_wait");
  wait.setActive(false);
  top._wait = wait;
  return top;
}
