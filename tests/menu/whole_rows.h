#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

// Every shown list under root, as laid out now, ends its view in whole rows: its rows all fit, or
// the row its bottom edge cuts shows a quarter to a half of itself, which tells that there is more,
// and not a sliver that looks cut by mistake.
inline void expectListsEndInWholeRows(const engine::GameObject& root, const std::string& where) {
  for (const engine::ScrollRect* list : root.getComponentsInChildren<engine::ScrollRect>()) {
    if (!list->isActiveAndEnabled() || !list->viewport || !list->content) continue;
    const engine::CanvasRect view = list->viewport->rect();
    for (const engine::GameObject* row : list->content->gameObject().children()) {
      const auto* rect = row->getComponent<engine::RectTransform>();
      if (!rect || !row->activeInHierarchy()) continue;
      const engine::CanvasRect r = rect->rect();
      if (r.y >= view.y - 0.5f || r.y + r.h <= view.y + 0.5f) continue;  // not cut by the bottom edge
      const float shown = (r.y + r.h - view.y) / r.h;
      EXPECT_TRUE(shown >= 0.25f && shown <= 0.5f) << where << ": the list " << list->gameObject().path() << " ends in "
                                                   << shown << " of its row " << row->name();
    }
  }
}
