/*
 * Recolours a tab's background and label together; an empty handle is skipped, not an error.
 */
#include "menu/news/TabOfNews.h"

void TabOfNews::setOn(bool isOn) {
  if (engine::Image* i = image.get())
    i->color = isOn ? engine::Color{0, 0, 0, 1} : engine::Color{0.29f, 0.29f, 0.29f, 1};
  if (engine::Text* t = text.get()) t->color = isOn ? engine::Color{1, 1, 1, 1} : engine::Color{0.85f, 0.85f, 0.85f, 1};
}
