/*
 * Builds the smile picker and the two smile bubbles around one map from smile number to picture,
 * which both of them read. create() makes the widgets and the buttons of the free smiles, and
 * init() takes the pictures of those buttons into the map. Bought smiles join when the picker is
 * toggled: CheckAndLoadNumber() returns true just for a number the map did not hold, and that is
 * the moment to make a button. A tap sends the number out and toggles the picker, while the
 * bubbles are filled through mySmileSend() and opponentSmileCome().
 */
#include "match/panels/SmilePanel.h"

#include "core/files/MyDebug.h"
#include "core/state/MyParametrs.h"
#include "core/widgets/Theme.h"
#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/ui/build.h"
#include "engine/ui/grid_layout_group.h"
#include "json/json.h"
#include "match/widgets/PanelKit.h"

// Rebuilds the map from the buttons, with the index in _allSmile standing for the smile number.
// That holds for the free smiles because create() appends them in the order 0 to 7.
void SmilePanel::init() {
  _arSmilesSprites.clear();
  for (std::size_t i = 0; i < _allSmile.size(); ++i) {
    engine::Button* button = _allSmile[i].get();
    if (!button || button->gameObject().childCount() == 0) continue;
    // The picture is the button's first child; the button's own image is its background.
    if (auto* image = button->gameObject().children().front()->getComponent<engine::Image>())
      _arSmilesSprites[static_cast<int>(i)] = image->sprite();
  }
}

// A number without a picture is not stored, so the next call looks for its file again.
// showBubble() ignores the result, since false also covers a number loaded earlier.
bool SmilePanel::CheckAndLoadNumber(int number) {
  const std::string n = std::to_string(number);
  if (_arSmilesSprites.contains(number)) {
    MyDebug::Log("Цифра " + n + " уже существует в массиве.");
    return false;
  }
  const std::string path = "Smiles/smile_" + n;
  engine::Sprite picture;
  if (number >= 0 && engine().assets().find(path, {".svg", ".png"}))
    picture = engine::RenderSystem::of(engine()).picture(path);
  if (!picture) {
    MyDebug::Log("Не удалось найти файл для цифры " + n + ".");
    return false;
  }
  _arSmilesSprites[number] = picture;
  MyDebug::Log("Цифра " + n + " добавлена в массив и загружен соответствующий файл.");
  return true;
}

void SmilePanel::onOpenPanel() {
  engine::GameObject& picker = *_panelOfSmiles;
  const bool shown = picker.activeSelf();
  if (engine::Image* button = _btnOfSmiles.get()) {
    button->setSprite(shown ? _close : _open);
    button->transform().setLocalEulerAngles({0, 0, shown ? -100.0f : 90.0f});
  }
  picker.setActive(!shown);
  // The list is read again at each toggle, opening or closing; numbers already in the map are
  // passed over, which keeps a button from being made twice.
  for (std::string_view entry : json::splitSlashList(MyParametrs::smileBuy)) {
    if (entry.empty()) continue;
    int number = 0;
    // At most nine digits, so the largest value is 999999999 and the sum below cannot overflow an
    // int. "12" becomes 0 * 10 + 1 = 1, then 1 * 10 + 2 = 12.
    bool digits = entry.size() <= 9;
    for (char c : entry) digits = digits && c >= '0' && c <= '9';
    if (!digits) continue;  // not a decimal number
    for (char c : entry) number = number * 10 + (c - '0');
    if (!CheckAndLoadNumber(number)) continue;
    engine::Button& button = _prefSmile->instantiate(_contentForSmile.get());
    if (button.gameObject().childCount() > 0)
      if (auto* image = button.gameObject().children().front()->getComponent<engine::Image>())
        image->setSprite(_arSmilesSprites[number]);
    button.onClick.connect(*this, [this, number] { onSmileClick(number); });
    button.gameObject().setAsFirstSibling();
    button.gameObject().setActive(!isSmileDisabled);
    _allSmile.emplace_back(&button);
  }
}

// The player's own bubble is not raised here; mySmileSend() does that. The tapped button lies in
// the open picker, so the toggle closes it.
void SmilePanel::onSmileClick(int indexOfSmile) {
  panelkit::emit("sendSmile", json::Value::object().add("indexOfSmile", indexOfSmile));
  onOpenPanel();
}

void SmilePanel::disabledSmile() {
  isSmileDisabled = !isSmileDisabled;
  for (const auto& smile : _allSmile)
    if (engine::Button* button = smile.get()) button->gameObject().setActive(!isSmileDisabled);
  // The mute switch sits inside the picker, so the picker is open when it is tapped and this
  // toggle closes it. On unmuting it stays open.
  if (isSmileDisabled) onOpenPanel();
}

void SmilePanel::showBubble(engine::GameObject* bubble, engine::Text* text, engine::Image* image,
                            const std::string& name, int index) {
  if (!bubble) return;
  // Hidden first, so that an index without a picture does not leave the previous smile on screen
  // under the new name.
  bubble->setActive(false);
  if (text) text->setText(name);
  CheckAndLoadNumber(index);
  const auto found = _arSmilesSprites.find(index);
  if (found == _arSmilesSprites.end() || !found->second) return;  // no picture: the bubble stays hidden
  if (image) image->setSprite(found->second);
  bubble->setActive(true);
}

void SmilePanel::mySmileSend(int indexOfSmile) {
  showBubble(_mySmile.get(), _textMySmile.get(), _imgMySmile.get(), MyParametrs::nick, indexOfSmile);
}

void SmilePanel::opponentSmileCome(const std::string& name, int indexOfSmile) {
  // Muting drops the smile altogether: nothing is kept to show later, and a bubble already up
  // stays.
  if (isSmileDisabled) return;
  showBubble(_opponentSmile.get(), _textOpponentSmile.get(), _imgOpponentSmile.get(), name, indexOfSmile);
}

SmilePanel& SmilePanel::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  // Static because the panel keeps a pointer to the template and instantiates it in later toggles,
  // after create() has returned.
  static const engine::Prefab<engine::Button> smile("Smile", [](engine::GameObject& root) -> engine::Button& {
    engine::RectTransform::of(root).sizeDelta = {120, 120};
    ui::image(root, theme::inset);
    auto& button = root.addComponent<engine::Button>();
    // The picture has to stay the first child: init() and onOpenPanel() find it through
    // children().front().
    panelkit::picture(root, "Image", {.size = {104, 104}}).raycastTarget = false;
    return button;
  });
  engine::GameObject& root = parent.addChild("SmilePanel");
  engine::RectTransform::of(root).stretch();
  auto& panel = root.addComponent<SmilePanel>();
  panel._prefSmile = &smile;
  engine::RenderSystem& render = engine::RenderSystem::of(root.engine());
  panel._open = render.picture("UI/icon_smile");
  panel._close = render.picture("UI/icon_close");

  // The picker: a box of smiles above the smile button, with the mute switch.
  engine::GameObject& picker =
      ui::panel(root, "PanelOfSmiles", {.anchor = {1, 0}, .position = {-20, 150}, .size = {700, 470}, .pivot = {1, 0}},
                theme::panel);
  panel._panelOfSmiles = picker;
  engine::GameObject& content = picker.addChild("Content");
  engine::RectTransform::of(content).stretch(20, 20, 20, 110);
  // Five cells of 120 and four gaps of 14 take 656 of the 660 units left between the side margins.
  auto& grid = content.addComponent<engine::GridLayoutGroup>();
  grid.cellSize = {120, 120};
  grid.spacing = {14, 14};
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 5;
  grid.childHAlign = engine::HAlign::Center;
  panel._contentForSmile = content;
  for (int i = 0; i < freeSmiles; ++i) {
    engine::Button& button = smile.instantiate(&content);
    button.gameObject().children().front()->getComponent<engine::Image>()->setSprite(
        render.picture("Smiles/smile_" + std::to_string(i)));
    button.onClick.connect(panel, [&panel, i] { panel.onSmileClick(i); });
    panel._allSmile.emplace_back(&button);
  }
  panelkit::iconButton(picker, "Mute", "UI/icon_smile_off",
                       {.anchor = {0, 1}, .position = {20, -16}, .size = {80, 80}, .pivot = {0, 1}})
      .onClick.connect(panel, &SmilePanel::disabledSmile);
  picker.setActive(false);

  engine::Button& open = ui::button(root, "BtnOfSmiles", "",
                                    {.anchor = {1, 0}, .position = {-24, 14}, .size = {110, 110}, .pivot = {1, 0}},
                                    {.color = theme::panelBorder});
  // onOpenPanel() changes this icon's sprite and angle, so _btnOfSmiles holds the icon and not the
  // button round it.
  engine::Image& icon = panelkit::picture(open.gameObject(), "Icon", {.size = {90, 90}});
  icon.setSprite(panel._open);
  icon.raycastTarget = false;
  icon.transform().setLocalEulerAngles({0, 0, 90});
  panel._btnOfSmiles = icon;
  open.onClick.connect(panel, &SmilePanel::onOpenPanel);

  // Fills the caller's three handles by reference. Across the 300 units of the box the picture
  // takes 10 to 106 and the name 116 to 290.
  const auto bubble = [&](const char* name, const engine::ui::Place& place, engine::Handle<engine::GameObject>& object,
                          engine::Handle<engine::Text>& text, engine::Handle<engine::Image>& image) {
    engine::GameObject& box = ui::panel(root, name, place, theme::paper);
    image = panelkit::picture(box, "Image",
                              {.anchor = {0, 0.5f}, .position = {10, 0}, .size = {96, 96}, .pivot = {0, 0.5f}});
    text = panelkit::fitText(box, "Nick",
                             {.anchor = {0, 0.5f}, .position = {116, 0}, .size = {174, 96}, .pivot = {0, 0.5f}},
                             theme::font::body, theme::ink, 18);
    text->hAlign = engine::HAlign::Left;
    // A bubble stays up until the next smile; taps go through it to the buttons and doors under it.
    box.getComponent<engine::Image>()->raycastTarget = false;
    image->raycastTarget = false;
    text->raycastTarget = false;
    box.setActive(false);
    object = box;
  };
  // The match scene keeps both bubbles beside the doors (a side rail); these places serve a panel alone.
  bubble("MySmile", {.anchor = {1, 0}, .position = {-160, 30}, .size = {300, 116}, .pivot = {1, 0}}, panel._mySmile,
         panel._textMySmile, panel._imgMySmile);
  bubble("OpponentSmileBubble", {.anchor = {1, 1}, .position = {-20, -260}, .size = {300, 116}, .pivot = {1, 1}},
         panel._opponentSmile, panel._textOpponentSmile, panel._imgOpponentSmile);
  return panel;
}
