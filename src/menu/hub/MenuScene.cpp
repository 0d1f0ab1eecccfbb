/*
 * Builds the "Menu" scene in code: camera, server link, sprite registry, hub, sign-in screen and
 * empty slots for further panels. buildHub and buildSignIn create the two screens and record their
 * controllers in MenuSceneParts, and buildMenuScene then links these with each other and with the
 * shared dialogs. Plugins run after that linking and fill the slots. The steps they queue in
 * whenBuilt come last, when all panels exist. The hub starts inactive and the sign-in root active.
 */
#include "menu/hub/MenuScene.h"

#include <string>

#include "core/link/SocketIOComponent.h"
#include "core/sprites/SPRITES.h"
#include "core/sprites/SpritesLoader.h"
#include "core/state/Main.h"
#include "core/text/Texts.h"
#include "core/widgets/AcceptMenuPanel.h"
#include "core/widgets/ErrorMessage.h"
#include "core/widgets/Theme.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "match/table/FigureBuilder.h"
#include "menu/common/Error.h"
#include "menu/common/MenuPanelEducation.h"
#include "menu/common/Spinner.h"
#include "menu/hub/ConnectionMenu.h"
#include "menu/hub/CreateAccount.h"
#include "menu/hub/DefaultRoomWardrobe.h"
#include "menu/hub/LoginController.h"
#include "menu/hub/MenuController.h"
#include "menu/signin/AppleAuthMy.h"
#include "menu/signin/GoogleAuthMy.h"
#include "roles/RolePictures.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::RectTransform;

// The sign-in screen takes its words from the "Login_Code" group and the hub from "Menu_Code".
// Texts are looked up while the scene is being built.
std::string login(const char* key) { return Texts::get("Login_Code", key); }
std::string menuText(const char* key) { return Texts::get("Menu_Code", key); }

ui::TextSpec label(float size = theme::font::button, engine::Color color = theme::text) {
  return {.fontSize = size, .color = color};
}

// The caption shrinks to size 24 at the smallest to fit the button. The text is found by the child
// name "Label", and that child must exist because the result of findChild is used directly.
engine::Button& bigButton(GameObject& parent, const char* name, const std::string& caption, engine::Vec2 position,
                          engine::Color color, engine::Vec2 size = {720, theme::buttonHeight}) {
  engine::Button& button =
      ui::button(parent, name, caption, {.position = position, .size = size}, {.color = color, .label = label()});
  if (engine::Text* text = button.gameObject().findChild("Label")->getComponent<engine::Text>()) {
    text->bestFit = true;
    text->minFontSize = 24;
  }
  return button;
}

// A bar along the top or bottom edge, as wide as the screen: a wide screen's canvas is wider than
// the reference, and a bar of the reference width would leave stripes at its ends.
void spanTheWidth(GameObject& bar) {
  RectTransform& rect = RectTransform::of(bar);
  rect.anchorMin.x = 0;
  rect.anchorMax.x = 1;
  // With the anchors at both edges, sizeDelta.x is what is added to the parent's width. The 2000
  // that callers pass would make the bar 2000 wider than the screen, so it is set to 0. Height and
  // vertical place stay as given.
  rect.sizeDelta.x = 0;
}

GameObject& stretched(GameObject& parent, const char* name) {
  GameObject& object = parent.addChild(name);
  RectTransform::of(object).stretch();
  return object;
}

// A waiting ring with a caption below it.
GameObject& spinner(GameObject& parent, const char* name, engine::Vec2 position, const std::string& caption) {
  // The root holds ring and caption, so the caller shows or hides both through the one object
  // returned.
  GameObject& root = parent.addChild(name);
  RectTransform::of(root).place({.position = position, .size = {600, 220}});
  GameObject& ring = root.addChild("Ring");
  RectTransform::of(ring).place({.anchor = {0.5f, 1}, .position = {0, 0}, .size = {120, 120}, .pivot = {0.5f, 1}});
  ui::image(ring, theme::accent).setSprite("UI/spinner");
  // Moves the pivot from the top edge to the middle, so that the ring turns about its own centre.
  // -60 is half of the 120 height, which keeps the ring where the first placement put it.
  RectTransform::of(ring).place({.anchor = {0.5f, 1}, .position = {0, -60}, .size = {120, 120}, .pivot = {0.5f, 0.5f}});
  ring.addComponent<Spinner>();
  // An empty caption creates no text object at all.
  if (!caption.empty())
    ui::text(root, "Caption", {.anchor = {0.5f, 0}, .position = {0, 0}, .size = {600, 60}, .pivot = {0.5f, 0}},
             label(theme::font::body, theme::mutedText))
        .setText(caption);
  return root;
}

// Leaves parts.login and parts.createAccount set for buildMenuScene, which adds the toast, the
// wardrobe and the link to the hub once these exist.
void buildSignIn(GameObject& canvas, MenuSceneParts& parts, engine::Engine& game, SocketIOComponent& link) {
  GameObject& root = canvas.addChild("LoginController");
  RectTransform::of(root).stretch();
  auto& controller = root.addComponent<LoginController>();
  parts.login = &controller;
  controller._socket = link;
  GameObject& uiRoot = stretched(root, "LoginUI");
  ui::image(uiRoot, theme::screenBackground);
  controller._ui = uiRoot;

  GameObject& art = uiRoot.addChild("Skyline");
  // Along the bottom from edge to edge, however wide the window.
  RectTransform& sky = RectTransform::of(art);
  // The horizontal anchors lie at both edges, so a sizeDelta of 0 gives the full width. The
  // vertical ones coincide, so 420 is the plain height, measured up from the bottom.
  sky.anchorMin = {0, 0};
  sky.anchorMax = {1, 0};
  sky.pivot = {0.5f, 0};
  sky.sizeDelta = {0, 420};
  ui::image(art, engine::Color::white()).setSprite("UI/menu_skyline");
  GameObject& logo = uiRoot.addChild("Logo");
  RectTransform::of(logo).place({.anchor = {0.5f, 1}, .position = {0, -60}, .size = {240, 180}, .pivot = {0.5f, 1}});
  ui::image(logo, engine::Color::white()).setSprite("UI/logo_hat");
  ui::text(uiRoot, "Title", {.anchor = {0.5f, 1}, .position = {0, -250}, .size = {1400, 90}, .pivot = {0.5f, 1}},
           label(theme::font::heading, theme::accent))
      .setText(login("Title"));
  engine::Text& tagline =
      ui::text(uiRoot, "Tagline", {.anchor = {0.5f, 1}, .position = {0, -345}, .size = {1400, 50}, .pivot = {0.5f, 1}},
               label(theme::font::body, theme::mutedText));
  tagline.setText(login("Tagline"));
  tagline.bestFit = true;
  tagline.minFontSize = 22;

  GameObject& panel = stretched(uiRoot, "LoginPanel");
  controller._loginParent = panel;
  // The rows are 120 apart: 20, -100, -220 and -340. "Continue" takes the same row as Google, so
  // the two would overlap if both were visible.
  engine::Button& google = bigButton(panel, "GoogleButton", login("SignInGoogle"), {0, 20}, theme::panelBorder);
  engine::Button& apple = bigButton(panel, "AppleButton", login("SignInApple"), {0, -340}, theme::panelBorder);
  engine::Button& desktop = bigButton(panel, "DesktopTestButton", login("DesktopTest"), {0, -100}, theme::confirm);
  // The guest button has a group of its own, which gives the controller two switches:
  // _yandexAuthButtons for the group and _btFastGame for the button.
  GameObject& guestGroup = stretched(panel, "GuestStart");
  engine::Button& guest = bigButton(guestGroup, "FastGameButton", login("QuickStart"), {0, -220}, theme::accent);
  engine::Button& again = bigButton(panel, "ReturnInGameButton", login("Continue"), {0, 20}, theme::confirm);
  // The order matters: LoginController expects Google at 0 and Apple at 1. The test button follows
  // as element 2.
  controller._arAllLoginButtons = {google.gameObject(), apple.gameObject(), desktop.gameObject()};
  controller._btFastGame = guest.gameObject();
  controller._yandexAuthButtons = guestGroup;
  controller._btnReturnInGame = again.gameObject();
  // These four start hidden and wait for the controller to choose which to show. The guest button
  // is left visible.
  for (auto* b : {&google.gameObject(), &apple.gameObject(), &desktop.gameObject(), &again.gameObject()})
    b->setActive(false);
  // The lambda holds a plain reference to the controller. The buttons are descendants of the
  // object that carries it, so they belong to the same tree.
  google.onClick.connect(controller, [&controller] { controller.startConnectFromButton(LoginController::strGOOGLE); });
  apple.onClick.connect(controller, [&controller] { controller.startConnectFromButton(LoginController::strAPPLE); });
  desktop.onClick.connect(controller,
                          [&controller] { controller.startConnectFromButton(LoginController::DESKTOP_TEST); });
  guest.onClick.connect(controller, &LoginController::OnYandexPlaySingle);
  again.onClick.connect(controller, &LoginController::returnToGameInSameLog);
  // Above the guest button, which stays while a sign-in connects.
  controller._wait = spinner(panel, "Wait", {0, -30}, login("Connecting"));

  // The nickname panel of a first sign-in.
  GameObject& nickRoot = stretched(uiRoot, "CreateAccount");
  // The backdrop covers the whole sign-in screen behind the nickname box.
  ui::image(nickRoot, theme::backdrop);
  GameObject& box = ui::panel(nickRoot, "Box", {.position = {0, -60}, .size = {1100, 620}}, theme::modal);
  auto& create = nickRoot.addComponent<CreateAccount>();
  parts.createAccount = &create;
  // The sign-in controller and the nickname panel hold handles to each other, as each has to reach
  // the other during a first sign-in.
  controller._createAccount = create;
  create._loginController = controller;
  ui::text(box, "Title", {.anchor = {0.5f, 1}, .position = {0, -40}, .size = {1000, 80}, .pivot = {0.5f, 1}},
           label(theme::font::title, theme::accent))
      .setText(login("ChooseNick"));
  engine::Text& hint =
      ui::text(box, "Hint", {.anchor = {0.5f, 1}, .position = {0, -130}, .size = {1000, 50}, .pivot = {0.5f, 1}},
               label(theme::font::caption, theme::mutedText));
  hint.setText(login("NickHint"));
  hint.bestFit = true;
  hint.minFontSize = 20;
  GameObject& field = ui::panel(box, "Nick", {.position = {0, 40}, .size = {800, 110}}, theme::screenBackground);
  // Typed text and placeholder have the same size, font size and alignment, so the hint stands
  // exactly where the nick will appear. Without wrapping a long nick stays on one line.
  engine::Text& typed =
      ui::text(field, "Text", {.size = {760, 90}},
               {.fontSize = theme::font::title, .color = theme::text, .align = engine::HAlign::Left, .wrap = false});
  engine::Text& placeholder = ui::text(
      field, "Placeholder", {.size = {760, 90}},
      {.fontSize = theme::font::title, .color = theme::mutedText, .align = engine::HAlign::Left, .wrap = false});
  placeholder.setText(login("NickPlaceholder"));
  auto& input = field.addComponent<engine::InputField>();
  input.textComponent = typed;
  input.placeholder = placeholder.gameObject();
  // The field takes at most 20 characters. This limits typing and says nothing about which nicks
  // the server accepts.
  input.characterLimit = 20;
  create._edtNick = input;
  // insertText runs on each change of the text, not just when the player has finished.
  input.onValueChanged.connect(create, &CreateAccount::insertText);
  GameObject& errorLine = box.addChild("ErrorNick");
  RectTransform::of(errorLine).place({.position = {0, -60}, .size = {1000, 60}});
  auto& error = errorLine.addComponent<Error>();
  error.text = ui::text(errorLine, "Text", {.size = {1000, 60}}, label(theme::font::body, {1, 0.45f, 0.45f, 1}));
  create._errorNick = error;
  engine::Button& createButton =
      bigButton(box, "Create", login("Create"), {0, -190}, theme::confirm, {520, theme::buttonHeight});
  createButton.onClick.connect(create, &CreateAccount::onCreateClick);
  create._btnCreate = createButton;
  GameObject& wait = box.addChild("Wait");
  // Beside the Create button in the same row: the button is 520 wide and ends at 260, the ring is
  // 80 wide and starts at 300.
  RectTransform::of(wait).place({.position = {340, -190}, .size = {80, 80}});
  ui::image(wait, theme::accent).setSprite("UI/spinner");
  wait.addComponent<Spinner>();
  create._wait = wait;
  // Hidden after everything in it is wired, until a sign-in calls for a nickname.
  nickRoot.setActive(false);

  // The provider components sit on the root, so hiding the sign-in picture or the nickname panel
  // does not deactivate them.
  controller._googleAuth = root.addComponent<GoogleAuthMy>();
  controller._appleAuthMy = root.addComponent<AppleAuthMy>();
  auto& music = root.addComponent<engine::AudioSource>();
  music.setVolume(0.5f);
  controller._audioSourceMusic = music;
  // Just the clip names are set here; starting the music is left to the controller.
  controller._clipMusicMain = "Sounds/music_day_1";
  controller._clipMusicSecond = "Sounds/quiet_night";
  (void)game;
}

// right is the distance from the bar's right edge to the button's right edge. Buttons are 240 wide
// and the callers step by 260 (30, 290, 550, 810), which leaves 20 between neighbours.
engine::Button& topButton(GameObject& bar, const char* name, const std::string& caption, float right,
                          engine::Color color) {
  engine::Button& b = ui::button(bar, name, caption,
                                 {.anchor = {1, 0.5f}, .position = {-right, 0}, .size = {240, 90}, .pivot = {1, 0.5f}},
                                 {.color = color, .label = label(theme::font::body)});
  if (engine::Text* text = b.gameObject().findChild("Label")->getComponent<engine::Text>()) {
    text->bestFit = true;
    text->minFontSize = 20;
  }
  return b;
}

// Creates the hub's own widgets and stores them in the controller. Its panels, dialogs and link to
// the sign-in screen are set later, by buildMenuScene and the plugins.
void buildHub(GameObject& canvas, MenuSceneParts& parts) {
  GameObject& root = canvas.addChild("Menu");
  RectTransform::of(root).stretch();
  auto& menu = root.addComponent<MenuController>();
  parts.menu = &menu;
  GameObject& uiRoot = stretched(root, "MenuUI");
  ui::image(uiRoot, theme::screenBackground);
  menu._ui = uiRoot;
  GameObject& art = uiRoot.addChild("Skyline");
  // Raised by 150, the height of the tab bar, so the picture stands on top of the tabs.
  RectTransform::of(art).place({.anchor = {0.5f, 0}, .position = {0, 150}, .size = {2000, 420}, .pivot = {0.5f, 0}});
  ui::image(art, theme::faded(theme::white, 0.55f)).setSprite("UI/menu_skyline");

  // Top bar: nick and admin line on the left, money, shop, friends, settings and log-out on the right.
  GameObject& bar =
      ui::panel(uiRoot, "TopBar", {.anchor = {0.5f, 1}, .size = {2000, 130}, .pivot = {0.5f, 1}}, theme::panel);
  // Replaces the width of 2000 given above; the height of 130 remains.
  spanTheWidth(bar);
  engine::Text& nick =
      ui::text(bar, "Nick", {.anchor = {0, 0.5f}, .position = {40, 12}, .size = {420, 70}, .pivot = {0, 0.5f}},
               {.fontSize = theme::font::title, .color = theme::text, .align = engine::HAlign::Left, .wrap = false});
  // A long nick shrinks down to size 28 on its single line, so it keeps clear of the coins.
  nick.bestFit = true;
  nick.minFontSize = 28;
  menu._text_Nick = nick;
  // The text must stay a direct child of this frame, because MenuController::show switches the
  // text's parent. It starts hidden and is shown to admins.
  GameObject& adminFrame =
      ui::panel(bar, "AdminLine", {.anchor = {0, 0.5f}, .position = {40, -38}, .size = {300, 40}, .pivot = {0, 0.5f}},
                theme::screenBackground);
  menu._adminPanel = ui::text(adminFrame, "Text", {.size = {290, 40}}, label(theme::font::caption, theme::mutedText));
  adminFrame.setActive(false);

  // The left side is laid out by hand: the nick ends at 40 + 420 = 460, the coins run from 480 to
  // 730 and the diamonds start at 740. Widening one means moving those after it.
  GameObject& coins = bar.addChild("Coins");
  RectTransform::of(coins).place({.anchor = {0, 0.5f}, .position = {480, 0}, .size = {250, 80}, .pivot = {0, 0.5f}});
  GameObject& coinIcon = coins.addChild("Icon");
  RectTransform::of(coinIcon).place({.anchor = {0, 0.5f}, .size = {64, 64}, .pivot = {0, 0.5f}});
  ui::image(coinIcon, engine::Color::white()).setSprite("UI/icon_coin");
  menu._text_Money =
      ui::text(coins, "Text", {.anchor = {0, 0.5f}, .position = {76, 0}, .size = {170, 70}, .pivot = {0, 0.5f}},
               {.fontSize = theme::font::title, .color = theme::gold, .align = engine::HAlign::Left, .wrap = false});
  GameObject& diamonds = bar.addChild("Diamonds");
  RectTransform::of(diamonds).place({.anchor = {0, 0.5f}, .position = {740, 0}, .size = {200, 80}, .pivot = {0, 0.5f}});
  GameObject& gem = diamonds.addChild("Icon");
  RectTransform::of(gem).place({.anchor = {0, 0.5f}, .size = {64, 64}, .pivot = {0, 0.5f}});
  ui::image(gem, engine::Color::white()).setSprite("UI/icon_diamond");
  menu._text_Diamond =
      ui::text(diamonds, "Text", {.anchor = {0, 0.5f}, .position = {76, 0}, .size = {120, 70}, .pivot = {0, 0.5f}},
               {.fontSize = theme::font::title, .color = theme::diamond, .align = engine::HAlign::Left, .wrap = false});
  // The group with icon and number, which update() hides while the player has no diamonds.
  menu._diamonParent = diamonds;
  engine::Button& logout = topButton(bar, "Logout", menuText("Logout"), 30, theme::cancel);
  engine::Button& settings = topButton(bar, "Settings", menuText("Settings"), 290, theme::panelBorder);
  engine::Button& friends = topButton(bar, "Friends", menuText("Friends"), 550, theme::panelBorder);
  engine::Button& shop = topButton(bar, "Shop", menuText("Shop"), 810, theme::accent);
  logout.onClick.connect(menu, &MenuController::onLogoutClick);
  settings.onClick.connect(menu, &MenuController::onSettingClick);
  friends.onClick.connect(menu, &MenuController::onFriendClick);
  // The shop button has no click action yet; buildShop connects it. Both handles also let show
  // hide these buttons from guests.
  menu._btnShop = shop.gameObject();
  menu._btnFriend = friends.gameObject();

  // The search in the middle.
  ui::text(uiRoot, "Ready", {.position = {0, 250}, .size = {1400, 90}}, label(theme::font::heading, theme::accent))
      .setText(menuText("Ready"));
  engine::Text& under = ui::text(uiRoot, "ReadyHint", {.position = {0, 170}, .size = {1400, 50}},
                                 label(theme::font::body, theme::mutedText));
  under.setText(menuText("ReadyHint"));
  under.bestFit = true;
  under.minFontSize = 22;
  // Start and stop lie on the same spot with the same size, so one must be hidden at any time.
  // Stop is hidden at first, and the search methods swap them.
  engine::Button& start =
      bigButton(uiRoot, "StartSearch", menuText("FindOpponent"), {0, 30}, theme::confirm, {760, 140});
  engine::Button& stop = bigButton(uiRoot, "StopSearch", menuText("StopSearch"), {0, 30}, theme::cancel, {760, 140});
  start.onClick.connect(menu, &MenuController::OnButtonStartSearch);
  stop.onClick.connect(menu, &MenuController::OnButtonStopClick);
  menu._btn_StartSearch = start.gameObject();
  menu._btn_StopSearch = stop.gameObject();
  stop.gameObject().setActive(false);
  // No text is set here, so the timer stays blank until the first search writes into it.
  menu._txtTimeWait =
      ui::text(uiRoot, "TimeWait", {.position = {0, -90}, .size = {400, 70}}, label(theme::font::title, theme::text));

  // The tabs along the bottom.
  GameObject& tabs =
      ui::panel(uiRoot, "Tabs", {.anchor = {0.5f, 0}, .size = {2000, 150}, .pivot = {0.5f, 0}}, theme::panel);
  spanTheWidth(tabs);
  // Each key serves as both object name and text key, and buildTeams looks for the name "TabTeam".
  // The icons are matched by position, so a new tab needs an entry in both arrays and a higher
  // loop count.
  const char* tabKeys[] = {"TabTeam", "TabStyles", "TabNews", "TabTournament", "TabTops", "TabWardrobe"};
  const char* tabIcons[] = {"UI/tab_team",       "UI/tab_styles", "UI/tab_news",
                            "UI/tab_tournament", "UI/tab_tops",   "UI/tab_wardrobe"};
  for (int i = 0; i < 6; ++i) {
    // Centres the six tabs: i = 0 gives -825 and i = 5 gives 825. A step of 330 with tabs 310 wide
    // leaves a gap of 20.
    const float x = -825.0f + 330.0f * static_cast<float>(i);
    GameObject& tab = tabs.addChild(tabKeys[i]);
    RectTransform::of(tab).place({.position = {x, 0}, .size = {310, 140}});
    auto& button = tab.addComponent<engine::Button>();
    ui::image(tab, theme::clear);
    GameObject& icon = tab.addChild("Icon");
    RectTransform::of(icon).place({.anchor = {0.5f, 1}, .position = {0, -10}, .size = {72, 72}, .pivot = {0.5f, 1}});
    // The first tab starts lit and the others at 0.6 opacity, the same values that
    // onToggleMenuClick sets.
    engine::Image& image = ui::image(icon, {1, 1, 1, i == 0 ? 1.0f : 0.6f});
    image.setSprite(tabIcons[i]);
    engine::Text& caption =
        ui::text(tab, "Label", {.anchor = {0.5f, 0}, .position = {0, 8}, .size = {300, 50}, .pivot = {0.5f, 0}},
                 label(theme::font::caption, theme::text));
    caption.setText(menuText(tabKeys[i]));
    caption.bestFit = true;
    caption.minFontSize = 18;
    // The icon has to be a direct child of the tab, since buildTeams finds the tab's button
    // through the icon's parent.
    menu._allToggleMenu.push_back(image);
    // image names the component itself, not a copy local to this round, so the captured reference
    // stays good after the loop.
    button.onClick.connect(menu, [&menu, &image] { menu.onToggleMenuClick(image); });
  }
  // The hub stays inactive until MenuController::show(true) activates it after a sign-in.
  root.setActive(false);
}

}  // namespace

// Plugins are called in the order given, with the hub and the sign-in screen already linked. The
// returned parts point to objects that the engine holds.
MenuSceneParts buildMenuScene(engine::Engine& game, const std::vector<MenuScenePlugin>& plugins) {
  MenuSceneParts parts;
  GameObject& camera = game.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.addComponent<engine::Camera>();

  // The start-up object carries the server link; an earlier load's instance is kept.
  Main* main = game.findObjectOfType<Main>(true);
  // Reusing the link of an existing Main keeps its connection across a reload of the scene, for
  // example on the way back from a match.
  SocketIOComponent* link = nullptr;
  if (main) {
    link = main->gameObject().getComponent<SocketIOComponent>();
  } else {
    GameObject& object = game.createObject("Main");
    object.addComponent<Main>();
    link = &object.addComponent<SocketIOComponent>();
  }
  // Covers a Main found without a link component. When Main was just created, link is already set,
  // so the null main is not touched.
  if (!link) link = &main->gameObject().addComponent<SocketIOComponent>();

  // The registry is filled before any screen is built, and the hub and the plugins later share
  // this one instance.
  GameObject& sprites = game.createObject("SPRITES");
  sprites.setTag("SPRITES");
  auto& registry = sprites.addComponent<SPRITES>();
  // Rank badges, stars, doors and lights; role pictures (teams, news, elections); the role figures
  // of the new season.
  SpritesLoader::load(registry, game);
  RolePictures::load(registry, SpritesLoader::picturesOf(game));
  FigureBuilder::load(registry);

  GameObject& canvas = game.createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  parts.canvas = &canvas;
  // Hub, sign-in controller and nickname panel all get this same wardrobe, so they report the same
  // decoration.
  auto& wardrobe = canvas.addComponent<DefaultRoomWardrobe>();

  // These two calls set parts.menu, parts.login and parts.createAccount, which are dereferenced
  // further down.
  buildHub(canvas, parts);
  buildSignIn(canvas, parts, game, *link);

  // Each slot is an empty object as large as the canvas. It exists even if no plugin fills it, so
  // plugins can use these pointers without a check.
  GameObject& slots = stretched(canvas, "Slots");
  auto slot = [&](const char* name) { return &stretched(slots, name); };
  parts.teamEditor = slot("TeamEditor");
  parts.gameStyles = slot("GameStyles");
  parts.premium = slot("Premium");
  parts.settings = slot("Settings");
  parts.friends = slot("Friends");
  parts.conversation = slot("Conversation");
  parts.news = slot("News");
  parts.season = slot("Season");
  parts.tournament = slot("Tournament");
  parts.tops = slot("Tops");
  parts.wardrobe = slot("Wardrobe");
  parts.review = slot("Review");

  MenuPanelEducation& hints = MenuPanelEducation::create(canvas);
  ErrorMessage& toast = ErrorMessage::create(canvas);
  AcceptMenuPanel& dialog = AcceptMenuPanel::create(canvas);

  // The menu's event component has an object of its own outside the canvas, so switching a screen
  // off does not switch it off as well.
  GameObject& events = game.createObject("ConnectionMenu");
  auto& connection = events.addComponent<ConnectionMenu>();
  parts.connection = &connection;
  connection._errrorMessage = toast;
  connection._menuController = *parts.menu;

  // All these handles are set before the plugins run, since a plugin such as buildMenuPanels uses
  // the hub's dialog, toast and sprites at once.
  MenuController& menu = *parts.menu;
  menu._loginController = *parts.login;
  menu._connection = connection;
  menu._errorMessage = toast;
  menu._acceptPanel = dialog;
  menu._sprites = registry;
  menu._wardrobe = wardrobe;
  menu._helpPanel = hints;
  LoginController& loginController = *parts.login;
  loginController._errrorMessage = toast;
  loginController._menuController = menu;
  loginController._wardrobe = wardrobe;
  parts.createAccount->_wardrobe = wardrobe;

  // An empty plugin is skipped. The others receive the same parts, so a later one sees what an
  // earlier one has added.
  for (const auto& plugin : plugins)
    if (plugin) plugin(parts);
  // Steps queued by the plugins run after the last of them, so a step may use a panel of another
  // plugin whatever their order. Unlike plugins, the entries are called without a check and must
  // not be empty.
  for (const auto& wire : parts.whenBuilt) wire();
  // The steps have done their work, and clearing them keeps the caller from receiving callbacks
  // that could be run a second time.
  parts.whenBuilt.clear();
  return parts;
}
