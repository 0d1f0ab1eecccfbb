#include "match/panels/PanelResultDay.h"

#include "core/sprites/SPRITES.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "match/logs/LogText_3.h"
#include "match/model/AllCitizens.h"
#include "match/model/Citizen.h"
#include "match/model/IGameController.h"
#include "match/model/RoomStuff.h"
#include "match/panels/IKillPanel.h"
#include "match/widgets/PanelKit.h"
#include "match/widgets/ScreenShaker.h"
#include "roles/IRole.h"

namespace {
std::size_t sizeOf(const json::Value& list) { return list.isArray() ? list.size() : 0; }
}  // namespace

void PanelResultDay::show(const json::Value& arCitizensNumber, const json::Value& arCitizensRole,
                          const std::vector<StepRecord>& arMafiaSteps, SPRITES& sprites,
                          IGameController& gameController, Callback callback) {
  const std::size_t n = sizeOf(arCitizensNumber);
  _text->setText(n == 0 ? txt::nobodyExecute() : txt::executeCitizen());
  _callback = std::move(callback);
  _SPRITES = &sprites;
  _gameController = &gameController;
  for (const auto& citizen : gameController.getAllCitizens().citizens())
    if (citizen) citizen->recieveAction(nullptr, 0);

  if (engine::GameObject* row = _panelMafiaActingRow.get()) {
    panelkit::destroyChildren(*row);
    RoomStuff* roomStuff = gameController.getRoomStuff();
    for (const StepRecord& step : arMafiaSteps) {
      if (step.result.empty()) {
        std::shared_ptr<IRole> role = roomStuff ? roomStuff->getRole(step.actingCitizen) : nullptr;
        if (!role) role = IRole::createRole(step.actingCitizen);
        if (_prefRoleOfAction) _prefRoleOfAction->instantiate(row).init(role, sprites, true);
      } else if (_log3) {
        _log3->instantiate(row).create("", json::Value::array().append(step.toJson()), {}, sprites);
      }
    }
  }
  if (engine::GameObject* o = _panelMafiaActing.get()) o->setActive(!arMafiaSteps.empty());
  if (engine::Text* t = _txtDayActingRole.get()) t->gameObject().setActive(!arMafiaSteps.empty());

  gameObject().setActive(true);
  startTask(reveal(arCitizensNumber, arCitizensRole));

  if (n == 0) {
    if (engine::AudioSource* source = _audioSourceAppearense.get()) source->play();
  } else if (engine::AudioSource* source = _audioSourceBaraban.get()) {
    const bool first = engine().random().range(0.0f, 1.0f) >= 0.5f;
    source->setClip(first ? _clipBaraban1 : _clipBaraban2);
    source->setVolume(first ? 1.0f : 0.7f);
    source->playDelayed(first ? 0.75 : 0.7);
  }
}

engine::Task PanelResultDay::reveal(json::Value numbers, json::Value roles) {
  const std::size_t n = sizeOf(numbers);
  IKillPanel* kill = (n < 2 ? _killPanel : _killPanel_2).get();
  IKillPanel* other = (n < 2 ? _killPanel_2 : _killPanel).get();
  if (other) other->gameObject().setActive(false);
  if (kill) kill->gameObject().setActive(true);
  if (n == 0) {
    if (engine::Animation* animation = _animation.get()) animation->play("Kill_0_Day");
    co_await engine::waitSeconds(5);
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback({});
    finishExecute();
    co_return;
  }
  const auto firstRole = sizeOf(roles) > 0 ? roles.elements()[0].field("role").tryText() : std::nullopt;
  if (!firstRole) engine::Log::warning("The executed citizen's role is not given; it reads \"unknown\"");
  const std::shared_ptr<IRole> role = IRole::createRole(firstRole ? std::string(*firstRole) : std::string("unknown"));
  if (engine::GameObject* back = _backGround.get()) back->setActive(true);
  if (engine::Animation* animation = _animation.get()) animation->play("PrepareForDie");
  if (MyParametrs::mmr <= 1) startTask(showSideText(role->isMafia()));
  Callback callback = std::move(_callback);
  _callback = nullptr;
  if (kill && _SPRITES) {
    engine::Task scene = kill->showDie(numbers, roles, *_gameController, std::move(callback), _screenShaker.get(),
                                       *_SPRITES, true, false);
    co_await std::move(scene);
  } else if (callback) callback({});
  if (role->isMafia()) _gameController->showEducation(txt::help_16(), 16, [this] { finishExecute(); });
  else _gameController->showEducation(txt::help_17(), 17, [this] { finishExecute(); });
}

engine::Task PanelResultDay::showSideText(bool isMafia) {
  co_await engine::waitSeconds(6);
  engine::Text* text = _txtOfTeamHelp.get();
  if (!text) co_return;
  text->gameObject().setActive(false);
  text->setText(isMafia ? txt::mafia() : txt::mirnie1());
  text->color = isMafia ? _colorMafia : engine::Color{1, 1, 1, 1};
  text->gameObject().setActive(true);
}

void PanelResultDay::finishExecute() {
  gameObject().setActive(false);
  if (engine::Text* text = _txtOfTeamHelp.get()) text->gameObject().setActive(false);
  if (IKillPanel* k = _killPanel.get()) k->destroyAfterEnd();
  if (IKillPanel* k = _killPanel_2.get()) k->destroyAfterEnd();
}

void PanelResultDay::show(const json::Value& arDayDie, const json::Value& arDayDieRole,
                          const std::vector<StepRecord>& stepsMafia, SPRITES* sprites, IGameController& gameController,
                          Callback callback) {
  show(arDayDie, arDayDieRole, stepsMafia, panelkit::spritesOf(sprites, engine()), gameController, std::move(callback));
}

void PanelResultDay::hide() {
  if (gameObject().activeSelf()) finishExecute();
}

bool PanelResultDay::isShown() const { return gameObject().activeSelf(); }

PanelResultDay& PanelResultDay::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  static const engine::Prefab<IconRole> icon("IconRole", [](engine::GameObject& root) -> IconRole& {
    engine::RectTransform::of(root).sizeDelta = {110, 110};
    IconRole& widget = root.addComponent<IconRole>();
    IconRole::buildParts(root, widget);
    return widget;
  });
  static const engine::Prefab<ILog> row = LogText_3::prefab(640);
  engine::GameObject& root = parent.addChild("PanelResultDay");
  engine::RectTransform::of(root).stretch();
  auto& panel = root.addComponent<PanelResultDay>();
  ui::image(root, engine::Color{0.12f, 0.09f, 0.04f, 0.78f});
  engine::GameObject& back = ui::panel(root, "Back", {.size = {2000, 1080}}, engine::Color{0.25f, 0.05f, 0.04f, 0.45f});
  back.setActive(false);
  panel._backGround = back;

  engine::GameObject& stage = root.addChild("Stage");
  engine::RectTransform::of(stage).stretch(0, 0, 250, 120);
  ScreenShaker& shaker = stage.addComponent<ScreenShaker>();
  shaker.shakeAmount = 14;
  shaker.time = 0.35f;
  shaker.setEnabled(false);
  panel._screenShaker = shaker;
  panel._killPanel = IKillPanel::create(stage, "KillPanel", 1, true);
  panel._killPanel_2 = IKillPanel::create(stage, "KillPanel_2", 3, true);

  engine::GameObject& top =
      ui::panel(root, "Headline", {.anchor = {0.5f, 1}, .position = {0, -30}, .size = {1500, 110}, .pivot = {0.5f, 1}},
                theme::panel);
  panel._text = panelkit::fitText(top, "Text", {.size = {1440, 100}}, theme::font::heading, theme::text, 36);
  panel._txtOfTeamHelp = panelkit::fitText(
      root, "TeamHelp", {.anchor = {0.5f, 1}, .position = {0, -160}, .size = {900, 80}, .pivot = {0.5f, 1}},
      theme::font::title, theme::text, 30);
  panel._txtOfTeamHelp->gameObject().setActive(false);

  engine::GameObject& acting =
      ui::panel(root, "MafiaActing", {.anchor = {0, 0}, .position = {30, 30}, .size = {1300, 200}, .pivot = {0, 0}},
                theme::panel);
  panel._txtDayActingRole = panelkit::fitText(
      acting, "Title", {.anchor = {0.5f, 1}, .position = {0, -6}, .size = {1260, 50}, .pivot = {0.5f, 1}},
      theme::font::caption, theme::mutedText);
  panel._txtDayActingRole->setText(Texts::get("Game_Code", "mafiaActedByDay"));
  engine::GameObject& items = acting.addChild("Roles");
  engine::RectTransform::of(items).place(
      {.anchor = {0.5f, 0}, .position = {0, 14}, .size = {1260, 120}, .pivot = {0.5f, 0}});
  auto& layout = items.addComponent<engine::HorizontalLayoutGroup>();
  layout.spacing = 12;
  layout.childHAlign = engine::HAlign::Center;
  layout.childVAlign = engine::VAlign::Middle;
  panel._panelMafiaActing = acting;
  panel._panelMafiaActingRow = items;
  panel._prefRoleOfAction = &icon;
  panel._log3 = &row;

  panel._audioSourceBaraban = root.addComponent<engine::AudioSource>();
  engine::AudioSource& appear = root.addComponent<engine::AudioSource>();
  appear.setClip("Sounds/quiet_night");
  appear.setVolume(0.35f);
  panel._audioSourceAppearense = appear;
  auto& animation = root.addComponent<engine::Animation>();
  engine::AnimationClip prepare("PrepareForDie", 1.0f);
  prepare.alpha("Back", {{0, 0}, {0.6f, 0.45f}});
  prepare.scale("Headline", {{0, {1.3f, 1.3f, 1}}, {0.4f, {1, 1, 1}}});
  animation.addClip(prepare);
  engine::AnimationClip quiet("Kill_0_Day", 2.0f);
  quiet.alpha("Headline/Text", {{0, 0}, {1.2f, 1}});
  quiet.scale("Headline", {{0, {0.8f, 0.8f, 1}}, {1.0f, {1.05f, 1.05f, 1}}, {2.0f, {1, 1, 1}}});
  animation.addClip(quiet);
  panel._animation = animation;
  root.setActive(false);
  return panel;
}
