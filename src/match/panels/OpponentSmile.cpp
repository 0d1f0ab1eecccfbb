/*
 * Fills and shows a corner notice with the name of a player who has disconnected. create builds it
 * hidden and loads its picture once, and playerDisconnect then uses the text, image and picture
 * that create stored, so a notice has to come from create.
 */
#include "match/panels/OpponentSmile.h"

#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/ui/build.h"
#include "match/widgets/PanelKit.h"

void OpponentSmile::playerDisconnect(const std::string& name) {
  // Goes inactive before the change and active after it, so a repeated call also passes through a
  // full off and on.
  gameObject().setActive(false);
  _text->setText(name + " " + txt::disconnect());
  _image->setSprite(_disconnectSprite);
  _image->color = _disconnectSpriteColor;
  gameObject().setActive(true);
}

OpponentSmile& OpponentSmile::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  engine::GameObject& root =
      ui::panel(parent, "OpponentSmile",
                {.anchor = {1, 1}, .position = {-20, -130}, .size = {300, 130}, .pivot = {1, 1}}, theme::panel);
  auto& notice = root.addComponent<OpponentSmile>();
  notice._image = panelkit::picture(root, "Image",
                                    {.anchor = {0, 0.5f}, .position = {12, 0}, .size = {72, 72}, .pivot = {0, 0.5f}});
  // The text begins at 96, which is the picture's 12 + 72 and a gap of 12, and ends at 288 of the
  // 300 wide panel.
  notice._text = panelkit::fitText(root, "Text",
                                   {.anchor = {0, 0.5f}, .position = {96, 0}, .size = {192, 116}, .pivot = {0, 0.5f}},
                                   theme::font::body, theme::text, 20);
  notice._text->hAlign = engine::HAlign::Left;
  notice._disconnectSprite = engine::RenderSystem::of(root.engine()).picture("UI/icon_disconnect");
  root.setActive(false);
  return notice;
}
