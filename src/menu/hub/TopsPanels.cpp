/*
 * Puts panels into up to three slots of the scene, each skipped on its own when its slot is null;
 * without a hub nothing is built at all. A panel is created inside its slot and its reference
 * stored on the hub. For the tournament and the top lists, the hub tab's button is then connected
 * to a handler that activates the panel's object, so a tab must already stand in the hub's list
 * when this runs.
 */
#include "menu/hub/TopsPanels.h"

#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/hub/MenuController.h"
#include "menu/review/RevewPlease.h"
#include "menu/review/UpdatePanel.h"
#include "menu/review/YandexMobileAdsInterstitial.h"
#include "menu/tops/STATS.h"
#include "menu/tops/TOP.h"
#include "menu/tournament/TOURNAMENT.h"

namespace {

// The tab object of the hub's tab at index i (its picture is the tab's "Icon" child), or null.
engine::GameObject* tabAt(MenuController& menu, std::size_t i) {
  // An index past the end and an empty handle both end as null, so callers need to test only the
  // result.
  if (i >= menu._allToggleMenu.size()) return nullptr;
  engine::Image* icon = menu._allToggleMenu[i].get();
  return icon ? icon->gameObject().parent() : nullptr;
}

// The handler keeps a plain reference to the panel, so it may run only while the panel exists. A
// null tab, or one without a button, leaves the panel unconnected.
void openFromTab(engine::GameObject* tab, engine::Component& panel) {
  if (!tab) return;
  if (auto* button = tab->getComponent<engine::Button>())
    button->onClick.connect(panel, [&panel] { panel.gameObject().setActive(true); });
}

}  // namespace

void buildTopsPanels(MenuSceneParts& parts) {
  namespace ui = engine::ui;
  if (!parts.menu) return;
  MenuController& menu = *parts.menu;
  SPRITES* sprites = menu._sprites.get();
  // Zero-based places in the hub's _allToggleMenu; reordering that list means changing these too.
  constexpr std::size_t tournamentTab = 3, topsTab = 4;

  if (parts.tournament) {
    // The tournament timer of the menu sits on the tournament tab beside its picture, which moves
    // left to give it room for its longest text, the "Tournmaent" fallback, on one line.
    engine::Text* timer = nullptr;
    // Without the tab there is no timer text, and the tournament is created with a null timer.
    if (engine::GameObject* tab = tabAt(menu, tournamentTab)) {
      // Measured from the middle of the tab, the picture covers -111 to -39 and the timer -30 to
      // 150, which leaves 9 between them.
      if (engine::GameObject* icon = tab->findChild("Icon"))
        engine::RectTransform::of(*icon).place(
            {.anchor = {0.5f, 1}, .position = {-75, -10}, .size = {72, 72}, .pivot = {0.5f, 1}});
      timer = &ui::text(*tab, "TournamentTimer",
                        {.anchor = {0.5f, 1}, .position = {60, -18}, .size = {180, 56}, .pivot = {0.5f, 1}},
                        {.fontSize = theme::font::body, .color = theme::gold, .wrap = false});
      timer->bestFit = true;
      timer->minFontSize = 22;
      timer->setText(Texts::get("Menu_Code", "Tournmaent"));
    }
    TOURNAMENT& tournament = TOURNAMENT::create(*parts.tournament, sprites, timer);
    tournament._helpPanel = menu._helpPanel;
    if (BoxOpenPanel* box = tournament._boxOpenPanel.get()) box->_errrorMessage = menu._errorMessage;
    menu._tournament = tournament;
    openFromTab(tabAt(menu, tournamentTab), tournament);
  }
  if (parts.tops) {
    // Both share one slot: the tab opens TOP alone, and STATS is reached through the button placed
    // on TOP.
    TOP& top = TOP::create(*parts.tops, sprites);
    STATS& stats = STATS::create(*parts.tops, sprites);
    engine::Button& open =
        ui::button(top.gameObject(), "Stats", Texts::get("Menu_Code", "statsOpen"),
                   {.anchor = {0, 1}, .position = {30, -20}, .size = {420, theme::buttonHeight}, .pivot = {0, 1}},
                   {.color = theme::panelBorder, .label = {.fontSize = theme::font::button, .color = theme::text}});
    open.onClick.connect(stats, [&stats] { stats.gameObject().setActive(true); });
    menu._top = top;
    openFromTab(tabAt(menu, topsTab), top);
  }
  if (parts.review) {
    menu._revewPanel = RevewPlease::create(*parts.review);
    menu._arUpdatePanel.emplace_back(
        UpdatePanel::create(*parts.review, "update_tournaments", "updateNewsTitle", "updateNewsText"));
    parts.review->addChild("YandexMobileAdsInterstitial").addComponent<YandexMobileAdsInterstitial>();
  }
}
