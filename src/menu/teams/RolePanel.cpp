/*
 * Drives one role row of a team editor and builds the template such rows come from. The template's
 * builder sets the handles that init and the setters dereference, so it has to run before them. A
 * click changes nothing in the row itself: it hands the row to the callback stored by init, and
 * the row's look changes only through the setters.
 */
#include "menu/teams/RolePanel.h"

#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "menu/common/CommunityWidgets.h"

namespace {

constexpr engine::Color bought{1, 1, 1, 1};
constexpr engine::Color notBought{0.5f, 0.5f, 0.5f, 1};

void show(const engine::Handle<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.get()) b->gameObject().setActive(shown);
}

}  // namespace

// role must not be null, since its name is read at once. Without a delete callback the team flag
// and buttons stay as they were; without a select callback the main-role mark does. The purchase
// state is not set here, so setBuy has to follow.
void RolePanel::init(std::shared_ptr<IRole> role, bool isInTeam, RowAction onDeleteRoleClick,
                     RowAction onSelectRoleClick, RowAction onBuyRole, SPRITES& sprites) {
  _role = std::move(role);
  _onDeleteRoleClick = std::move(onDeleteRoleClick);
  _onSelectRoleClick = std::move(onSelectRoleClick);
  _onBuyRole = std::move(onBuyRole);
  community::showRole(*_iconRole, _role, sprites, true);
  _txtRoleName->setText(_role->name());
  _txtRoleDesciption->setText(_role->description());
  if (_onDeleteRoleClick) setSelecting(isInTeam);
  if (_onSelectRoleClick) setMain(MyParametrs::mainRole && *MyParametrs::mainRole == _role->serverName());
}

// Outside the team this shows add even for a row that is not bought; updateCountOfSelectingRole
// narrows that afterwards.
void RolePanel::setSelecting(bool isInTeam) {
  _isInTeam = isInTeam;
  show(_buttonDelete, isInTeam);
  show(_buttonAdd, !isInTeam);
  _backPaint->color = theme::faded(theme::black, isInTeam ? 0.9f : 0.65f);
}

// Add is left alone here although it sits in the same place as buy, so updateCountOfSelectingRole
// should follow to take it away from a row that is not bought.
void RolePanel::setBuy(bool isBuy) {
  _isBuy = isBuy;
  show(_btnBuy, !isBuy);
  _lockPanel->setActive(!isBuy);
  _txtCost->setText(std::to_string(_role ? _role->cost() : 0));
  _ramka->color = isBuy ? bought : notBought;
  if (engine::Image* picture = _iconRole->getImage()) picture->color = isBuy ? bought : notBought;
}

// Relies on the _isBuy left by setBuy, which starts false. With count 4 a bought row offers add,
// with count 5 it does not. Delete is hidden unconditionally, so a team row must not be passed
// here.
void RolePanel::updateCountOfSelectingRole(int count) {
  show(_buttonDelete, false);
  show(_buttonAdd, count != 5 && _isBuy);
}

void RolePanel::setMain(bool isMain) {
  _neonImageOfMainRole->setActive(isMain);
  const engine::Color color = isMain ? _colorOfMainRole : engine::Color::white();
  _txtRoleName->color = color;
  _txtRoleDesciption->color = color;
}

// The main role may have changed while the row was hidden, so it is compared again at each
// showing. Until init has run _role is null, hence the first test.
void RolePanel::onEnable() {
  if (_role && _onSelectRoleClick) setMain(MyParametrs::mainRole && *MyParametrs::mainRole == _role->serverName());
}

void RolePanel::onSelectRoleClick() {
  if (_onSelectRoleClick) _onSelectRoleClick(*this);
}

void RolePanel::onDeleteRoleClick() {
  if (_onDeleteRoleClick) _onDeleteRoleClick(*this);
}

void RolePanel::onBuyClick() {
  if (_onBuyRole) _onBuyRole(*this);
}

const engine::Prefab<RolePanel>& rolePanelTemplate() {
  static const engine::Prefab<RolePanel> row("RolePanel", [](engine::GameObject& root) -> RolePanel& {
    namespace ui = engine::ui;
    engine::RectTransform::of(root).place({.size = {1000, RolePanel::rowHeight}});
    root.addComponent<engine::LayoutElement>().preferredHeight = RolePanel::rowHeight;
    auto& row = root.addComponent<RolePanel>();

    engine::GameObject& back = root.addChild("Back");
    engine::RectTransform::of(back).stretch(0, 0, 6, 6);
    row._backPaint = ui::image(back, theme::faded(theme::black, 0.65f));

    // The icon's frame stays as the row's frame (tinted with the purchase state); its main-role frame
    // is the row's main-role mark.
    IconRole& icon =
        community::roleIcon(root, {.anchor = {0, 0.5f}, .position = {20, 0}, .size = {160, 160}, .pivot = {0, 0.5f}});
    row._iconRole = icon;
    // Looked up by the child name Ramka and dereferenced at once, so renaming that child in the
    // icon breaks the building of rows.
    row._ramka = icon.gameObject().findChild("Ramka")->getComponent<engine::Image>();
    engine::GameObject& neon = *icon._ramkaMainRole;
    row._neonImageOfMainRole = neon;
    engine::GameObject& lock = icon.gameObject().addChild("Lock");
    engine::RectTransform::of(lock).place({.anchor = {1, 0}, .position = {10, -10}, .size = {64, 64}, .pivot = {1, 0}});
    ui::image(lock, engine::Color::white()).setSprite("UI/icon_lock");
    row._lockPanel = lock;

    row._txtRoleName = ui::text(root, "Name", {}, {.fontSize = theme::font::title, .align = engine::HAlign::Left});
    // Name and description share the 190 units of height: 190 - 114 - 14 = 62 for the name, 190 -
    // 14 - 76 = 100 for the description. At the sides, 205 clears the icon, which ends at 20 + 160
    // = 180, and 310 clears the buttons, which take 24 + 270 = 294.
    engine::RectTransform::of(row._txtRoleName->gameObject()).stretch(205, 310, RolePanel::rowHeight - 76, 14);
    row._txtRoleName->bestFit = true;
    row._txtRoleName->minFontSize = theme::font::body;
    row._txtRoleName->wrap = false;
    row._txtRoleDesciption = ui::text(root, "Description", {},
                                      {.fontSize = theme::font::caption,
                                       .color = theme::text,
                                       .align = engine::HAlign::Left,
                                       .vAlign = engine::VAlign::Top});
    engine::RectTransform::of(row._txtRoleDesciption->gameObject()).stretch(205, 310, 14, 76);
    row._txtRoleDesciption->bestFit = true;
    row._txtRoleDesciption->minFontSize = 18;

    // Add, delete and buy all use this one place, so the setters must leave only one of them
    // showing.
    const ui::Place buttonPlace{
        .anchor = {1, 0.5f}, .position = {-24, 0}, .size = {270, theme::buttonHeight}, .pivot = {1, 0.5f}};
    const ui::TextSpec label{.fontSize = theme::font::button, .color = theme::text};
    auto fit = [](engine::Button& button) {
      if (auto* text = button.gameObject().getComponentInChildren<engine::Text>(true)) {
        text->bestFit = true;
        text->minFontSize = theme::font::caption;
        text->wrap = false;
      }
      return engine::Handle<engine::Button>(button);
    };
    row._buttonAdd = fit(ui::button(root, "Add", Texts::get("Menu_Code", "TeamAdd"), buttonPlace,
                                    {.color = theme::confirm, .label = label}));
    row._buttonAdd->onClick.connect(row, &RolePanel::onSelectRoleClick);
    row._buttonDelete = fit(ui::button(root, "Delete", Texts::get("Menu_Code", "TeamRemove"), buttonPlace,
                                       {.color = theme::cancel, .label = label}));
    row._buttonDelete->onClick.connect(row, &RolePanel::onDeleteRoleClick);
    // The label is empty because the coin and the cost text take its place; setBuy writes the
    // price.
    engine::Button& buy = ui::button(root, "Buy", "", buttonPlace, {.color = theme::accent, .label = label});
    buy.onClick.connect(row, &RolePanel::onBuyClick);
    row._btnBuy = buy;
    engine::GameObject& coin = buy.gameObject().addChild("Coin");
    engine::RectTransform::of(coin).place(
        {.anchor = {0, 0.5f}, .position = {22, 0}, .size = {60, 60}, .pivot = {0, 0.5f}});
    ui::image(coin, engine::Color::white()).setSprite("UI/icon_coin");
    row._txtCost = ui::text(
        buy.gameObject(), "Cost", {.anchor = {1, 0.5f}, .position = {-20, 0}, .size = {160, 80}, .pivot = {1, 0.5f}},
        {.fontSize = theme::font::button, .color = theme::text, .align = engine::HAlign::Right, .wrap = false});
    row._txtCost->bestFit = true;
    row._txtCost->minFontSize = theme::font::caption;
    row._buttonDelete->gameObject().setActive(false);
    row._btnBuy->gameObject().setActive(false);
    lock.setActive(false);
    neon.setActive(false);
    return row;
  });
  return row;
}
