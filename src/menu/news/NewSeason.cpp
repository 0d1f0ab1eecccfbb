#include "menu/news/NewSeason.h"

#include <algorithm>

#include "core/files/MyDebug.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "match/table/Model.h"
#include "menu/common/CommunityWidgets.h"
#include "roles/IRole.h"

namespace {

constexpr int placesPerSide = 5;

}  // namespace

void NewSeason::onEnable() { _arAllmodel.clear(); }

void NewSeason::init(int seasonMmrOld, int seasonDiamondRecieve, int seasonMoneyRecieve) {
  if (engine::AudioSource* music = _audioSourceMusic.get()) {
    music->stop();
    music->rewind();
  }
  _rang->setRang(*sprites, seasonMmrOld);
  _plusMoney->setText("+" + std::to_string(seasonMoneyRecieve));
  _plusDiamond->setText("+" + std::to_string(seasonDiamondRecieve));
  gameObject().setActive(true);
  if (engine::GameObject* figures = _parent.get()) figures->setActive(true);
  _arAllmodel.clear();
  std::vector<std::string> roles;
  if (IPanelTeam* mirnie = _mirnieRolesPanel.get())
    for (const std::string& r : mirnie->selectedRoles()) roles.push_back(r);
  if (IPanelTeam* mafia = _mafiaRolesPanel.get())
    for (const std::string& r : mafia->selectedRoles()) roles.push_back(r);
  int mafiaCount = 0, mirnieCount = 0;
  for (const std::string& serverName : roles) {
    const bool isMafia = IRole::createRole(serverName)->isMafia();
    int& count = isMafia ? mafiaCount : mirnieCount;
    if (count == placesPerSide) {
      MyDebug::Log("NewSeason more than " + std::to_string(placesPerSide) + " roles of one side; " + serverName +
                   " is left out");
      continue;
    }
    spawn(serverName, isMafia, ++count);
  }
  startTask(waitBeforShoot());
  // The badge's own animation turns it to the new rank (eventNewRang) once the figures have fallen.
  if (engine::Animation* badge = _rangAnimation.get()) badge->play(newRangClip);
}

void NewSeason::spawn(const std::string& serverName, bool isMafia, int k) {
  const auto& points = isMafia ? _arPointToSpawnModelMafia : _arPointToSpawnModelMirnie;
  engine::GameObject* point = points.at(static_cast<std::size_t>(k - 1)).get();
  const engine::Prefab<engine::GameObject>* model = sprites->getModel(serverName);
  if (!point || !model) {
    MyDebug::Log("NewSeason no figure for " + serverName);
    return;
  }
  const std::shared_ptr<IRole> role = IRole::createRole(serverName);
  engine::GameObject& figure = model->instantiate(_parent.get());
  figure.transform().setPosition(point->transform().position());
  figure.transform().setLocalEulerAngles(point->transform().localEulerAngles());
  const std::string layer = "NewSeasonFromTop" + std::to_string(k + 1);
  Model* figureModel = figure.getComponent<Model>();
  if (figureModel) {
    figureModel->init(role, layer, nullptr, k * 10);
    // Peaceful figures come in from the left, facing right; mafia ones from the right.
    figureModel->moveToRangInSeason(_pointToGo->transform().position(), !isMafia);
  } else {
    MyDebug::Log("NewSeason the figure of " + serverName + " has no Model; it stands at its point");
  }
  for (engine::SpriteRenderer* sprite : figure.getComponentsInChildren<engine::SpriteRenderer>(true)) {
    sprite->setSortingLayerName(layer);
    sprite->sortingOrder += k * 10;
  }
  const engine::Vec3 size = role->sizeOnUIdie();
  figure.transform().setLocalScale({size.x * 0.75f, size.y * 0.75f, 1});
  _arAllmodel.emplace_back(figure);
}

engine::Task NewSeason::waitBeforShoot() {
  co_await engine::waitSeconds(secondsBeforeShot);
  if (engine::AudioSource* shot = _audio.get()) shot->play();
  co_await engine::waitSeconds(secondsAfterShot);
  for (const auto& handle : _arAllmodel) {
    engine::GameObject* figure = handle.get();
    if (!figure) continue;
    if (auto* animator = figure->getComponentInChildren<engine::Animator>(true)) {
      animator->setBool("walk", false);
      const auto& parameters = animator->controller().parameters();
      const bool ownFall =
          std::any_of(parameters.begin(), parameters.end(), [](const auto& p) { return p.name == "dieOnNewSeason"; });
      // A figure of the match has no fall of its own for this screen: it falls as by day.
      if (ownFall) animator->setBool("dieOnNewSeason", true);
      else animator->setInteger("dieDay", 1);
    } else {
      // A figure without its animations still falls.
      engine::Vec3 euler = figure->transform().localEulerAngles();
      euler.z = 90;
      figure->transform().setLocalEulerAngles(euler);
    }
  }
}

void NewSeason::eventNewRang() { _rang->setRang(*sprites, _mmrNew); }

void NewSeason::answered(bool isReset) {
  community::emit("ResetOrStayStat", json::Value::object().add("isReset", isReset));
  gameObject().setActive(false);
  if (engine::AudioSource* music = _audioSourceMusic.get()) music->play();
  if (IUpdatePanel* update = _updatePanel.get()) update->show();
  if (isReset) {
    MyParametrs::mafiaWin = 0;
    MyParametrs::mafiaLoose = 0;
    MyParametrs::mirnieWin = 0;
    MyParametrs::mirnieLoose = 0;
  }
}

// The figures draw above the interface, so they step aside while the question is up.
void NewSeason::ask(const std::string& question, bool isReset) {
  if (engine::GameObject* figures = _parent.get()) figures->setActive(false);
  _acceptPanel->show(
      question, [this, isReset] { answered(isReset); },
      [this] {
        if (engine::GameObject* figures = _parent.get()) figures->setActive(true);
      });
}

void NewSeason::onResetStatClick() { ask(txt::resetStat(), true); }

void NewSeason::onStayStatClick() { ask(txt::stayStat(), false); }

NewSeason& NewSeason::create(engine::GameObject& parent, engine::GameObject& worldParent, SPRITES& sprites,
                             AcceptMenuPanel& acceptPanel) {
  namespace ui = engine::ui;
  // The figures' layers, one per place in the line, above the scene's own and above the menu's
  // interface, which covers the whole screen.
  engine::SortingLayers& layers = engine::RenderSystem::of(parent.engine()).sortingLayers();
  std::vector<std::string> names = layers.names();
  for (int i = 2; i <= placesPerSide + 1; ++i)
    if (layers.find("NewSeasonFromTop" + std::to_string(i)) < 0)
      names.push_back("NewSeasonFromTop" + std::to_string(i));
  layers.set(names);
  for (int i = 2; i <= placesPerSide + 1; ++i) layers.setDrawAboveUi("NewSeasonFromTop" + std::to_string(i));

  engine::GameObject& root = parent.addChild("NewSeason");
  engine::RectTransform::of(root).stretch();
  auto& season = root.addComponent<NewSeason>();
  season.sprites = sprites;
  season._acceptPanel = acceptPanel;

  engine::GameObject& top =
      ui::panel(root, "Top", {.anchor = {0.5f, 1}, .size = {2000, 300}, .pivot = {0.5f, 1}}, theme::panel);
  ui::text(top, "Title", {.anchor = {0, 1}, .position = {60, -40}, .size = {1100, 100}, .pivot = {0, 1}},
           {.fontSize = theme::font::heading, .color = theme::gold, .align = engine::HAlign::Left, .wrap = false})
      .setText(Texts::get("Menu_Code", "SeasonTitle"));
  engine::GameObject& rangSlot = top.addChild("RangSlot");
  engine::RectTransform::of(rangSlot).place({.anchor = {0.5f, 0.5f}, .position = {250, 0}, .size = {160, 200}});
  season._rang = Rang::create(rangSlot);
  // The badge swells and turns to the new rank after the figures have fallen.
  engine::AnimationClip newRang(newRangClip, newRangMoment + 0.6f);
  newRang
      .scale("", {{0, {1, 1, 1}},
                  {newRangMoment - 0.3f, {1, 1, 1}},
                  {newRangMoment, {1.3f, 1.3f, 1}},
                  {newRangMoment + 0.6f, {1, 1, 1}}})
      .moment(newRangMoment, "eventNewRang");
  auto& badgeAnimation = season._rang->gameObject().addComponent<engine::Animation>();
  badgeAnimation.addClip(newRang);
  badgeAnimation.onMoment("eventNewRang", [&season] { season.eventNewRang(); });
  season._rangAnimation = badgeAnimation;
  community::picture(top, "Coin", {.anchor = {1, 0.5f}, .position = {-430, 45}, .size = {70, 70}}, "UI/icon_coin");
  season._plusMoney =
      ui::text(top, "PlusMoney", {.anchor = {1, 0.5f}, .position = {-60, 45}, .size = {320, 80}, .pivot = {1, 0.5f}},
               {.fontSize = theme::font::title, .color = theme::gold, .align = engine::HAlign::Left, .wrap = false});
  community::picture(top, "Diamond", {.anchor = {1, 0.5f}, .position = {-430, -50}, .size = {70, 70}},
                     "UI/icon_diamond");
  season._plusDiamond =
      ui::text(top, "PlusDiamond", {.anchor = {1, 0.5f}, .position = {-60, -50}, .size = {320, 80}, .pivot = {1, 0.5f}},
               {.fontSize = theme::font::title, .color = theme::text, .align = engine::HAlign::Left, .wrap = false});

  const ui::TextSpec label{.fontSize = theme::font::button, .color = theme::text};
  ui::button(root, "ResetStat", Texts::get("Menu_Code", "SeasonReset"),
             {.anchor = {0.5f, 0}, .position = {-260, 50}, .size = {440, theme::buttonHeight}, .pivot = {0.5f, 0}},
             {.color = theme::cancel, .label = label})
      .onClick.connect(season, &NewSeason::onResetStatClick);
  ui::button(root, "StayStat", Texts::get("Menu_Code", "SeasonKeep"),
             {.anchor = {0.5f, 0}, .position = {260, 50}, .size = {440, theme::buttonHeight}, .pivot = {0.5f, 0}},
             {.color = theme::confirm, .label = label})
      .onClick.connect(season, &NewSeason::onStayStatClick);

  // The figure area, fifty of its units to a world unit, so that a figure at three quarters of its
  // death-view scale stands about a quarter of the screen high: spawn points off both edges, one per
  // place, and the target in the middle.
  engine::Engine& engine = parent.engine();
  engine::GameObject& figures = engine.createObject("NewSeasonFigures", &worldParent);
  figures.transform().setLocalScale({0.02f, 0.02f, 1});
  season._parent = figures;
  constexpr float lineY = -90;
  engine::GameObject& target = engine.createObject("PointToGo", &figures);
  target.transform().setLocalPosition({0, lineY, 0});
  season._pointToGo = target;
  // Spawn points just off both edges, each later place a little further out and further down (in
  // front, on a higher layer). Running from there for the time before the shot, 3 to 7 world units
  // as the roles' speeds go, the figures stop on either side of the target.
  for (int k = 0; k < placesPerSide; ++k) {
    const float x = 520.0f + 20.0f * static_cast<float>(k);
    const float y = lineY + 50.0f - 25.0f * static_cast<float>(k);
    engine::GameObject& mirnie = engine.createObject("SpawnMirnie" + std::to_string(k + 1), &figures);
    mirnie.transform().setLocalPosition({-x, y, 0});
    season._arPointToSpawnModelMirnie.emplace_back(mirnie);
    engine::GameObject& mafia = engine.createObject("SpawnMafia" + std::to_string(k + 1), &figures);
    mafia.transform().setLocalPosition({x, y, 0});
    season._arPointToSpawnModelMafia.emplace_back(mafia);
  }
  auto& shot = figures.addComponent<engine::AudioSource>();
  shot.setClip("Sounds/shot_1");
  season._audio = shot;
  root.setActive(false);
  return season;
}
