/*
 * Turns one reward record into a picture and a count on a small panel. create() loads the three
 * fixed pictures once, while smiles are looked up in the list passed to init(). A widget starts
 * hidden, and init() shows it as its last step.
 */
#include "menu/tournament/Reward.h"

#include <stdexcept>

#include "core/files/MyDebug.h"
#include "core/text/NumberText.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/render/render_system.h"
#include "engine/ui/build.h"

void Reward::init(const json::Value& reward, const std::vector<engine::Handle<engine::Image>>& arSmiles) {
  const std::string& type = reward.field("type").text();
  const double count = reward.field("count").number();
  if (type == "smile") {
    // For a smile the count is its number, not an amount: 6 gives index 0 and 12 gives index 6.
    const int index = json::toInt(count) - 6;
    if (index < 0 || index >= static_cast<int>(arSmiles.size()) || !arSmiles[index])
      throw std::out_of_range("no picture for the reward smile " + NumberText::of(count));
    _txtCount->setText("");
    // Copies whatever the list picture holds now, so BoxOpenPanel::open() must have set the smile
    // pictures earlier.
    _image->setSprite(arSmiles[index]->sprite());
  } else {
    _txtCount->setText("+" + NumberText::of(count));
    if (type == "money") {
      _image->setSprite(_money);
    } else if (type == "diamond") {
      _image->setSprite(_diamond);
    } else {
      if (type != "door") MyDebug::Log("reward of unknown kind \"" + type + "\" shown as a door");
      _image->setSprite(_door);
    }
  }
  gameObject().setActive(true);
}

Reward& Reward::create(engine::GameObject& parent, const std::string& name) {
  namespace ui = engine::ui;
  // This size is only a start; BoxOpenPanel::create() places its widgets at 260 x 320.
  engine::GameObject& root = ui::panel(parent, name, {.size = {300, 360}}, theme::panel);
  auto& reward = root.addComponent<Reward>();
  engine::GameObject& picture = root.addChild("Image");
  engine::RectTransform::of(picture).place(
      {.anchor = {0.5f, 1}, .position = {0, -30}, .size = {220, 220}, .pivot = {0.5f, 1}});
  reward._image = ui::image(picture, engine::Color::white());
  engine::RenderSystem& render = engine::RenderSystem::of(parent.engine());
  reward._money = render.picture("Tournament/reward_money");
  reward._diamond = render.picture("Tournament/reward_diamond");
  reward._door = render.picture("Tournament/reward_door");
  reward._txtCount =
      ui::text(root, "Count", {.anchor = {0.5f, 0}, .position = {0, 20}, .size = {280, 80}, .pivot = {0.5f, 0}},
               {.fontSize = theme::font::title, .color = theme::gold});
  reward._txtCount->bestFit = true;
  reward._txtCount->minFontSize = theme::font::caption;
  root.setActive(false);
  return reward;
}
