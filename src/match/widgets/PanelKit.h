#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/widgets/Theme.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "json/json.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class Button;
class Text;
}  // namespace engine
class SPRITES;

// Small helpers the match panels share: the registry by tag, sending on the server link, the local
// side, and the pieces of their layouts.
namespace panelkit {

// The given registry, else the component of the scene object tagged "SPRITES"; throws
// std::logic_error when there is neither.
SPRITES& spritesOf(SPRITES* given, engine::Engine& engine);
// Sends on MyParametrs::socket; with no link a warning line and nothing sent.
void emit(const std::string& ev);
void emit(const std::string& ev, const json::Value& data);
// The local player commands the mafia side (false while no local player is known).
bool mafiaIfKnown();
// The local player commands the mafia side; std::logic_error when there is no local player.
bool localIsMafia();
// Destroys every child of the object.
void destroyChildren(engine::GameObject& object);

// Layout pieces (canvas units of the 2000x1080 reference).
// A child showing a picture (empty until set).
engine::Image& picture(engine::GameObject& parent, std::string name, const engine::ui::Place& place);
// A square picture button: an icon from the asset path on a panel-coloured square.
engine::Button& iconButton(engine::GameObject& parent, std::string name, std::string_view iconPath,
                           const engine::ui::Place& place, engine::Color color = theme::panelBorder);
// A text that shrinks to fit its rectangle, its lines balanced.
engine::Text& fitText(engine::GameObject& parent, std::string name, const engine::ui::Place& place, float fontSize,
                      engine::Color color = theme::text, float minFontSize = 18);
// The height a text takes wrapped into lines of the given width at fontSize (canvas units), for rows
// that grow with their text: measured by the renderer when there is one, else estimated on the
// safe side for the game's font.
float wrappedTextHeight(engine::Engine& engine, std::string_view text, float fontSize, float width);

// The house's free middle: the doors nearest it on every floor leave 574 units between them, so a
// column of this width, from below the roster and log buttons down to the bottom of the screen,
// covers no door. The panels that are up while doors are tapped stand in it.
namespace column {
inline constexpr float width = 560;
inline constexpr float top = 145;            // below the roster and log buttons
inline constexpr float height = 1080 - top;  // on the reference screen
inline constexpr float padding = 20;
inline constexpr float inner = width - 2 * padding;
inline constexpr float buttonWidth = (inner - theme::gap) / 2;  // two buttons side by side
// Two buttons side by side where one caption is long: the wide and the narrow one.
inline constexpr float wideButtonWidth = 320;
inline constexpr float narrowButtonWidth = inner - theme::gap - wideButtonWidth;
// The place of a widget of the given height whose top edge is `y` below the column's top, centred
// (or shifted by x).
engine::ui::Place row(float y, float height, float widgetWidth = inner, float x = 0);
// The place of a button on the bottom rows: row 0 is the lowest; side -1 against the left edge, 1
// against the right edge, 0 in the middle.
engine::ui::Place buttonRow(int row, int side, float buttonWidth = column::buttonWidth);
}  // namespace column
// The column object under parent, placed, with no graphic.
engine::GameObject& middleColumn(engine::GameObject& parent, std::string name);
// A button of the column: its caption keeps one line and shrinks from the button size down to the
// caption size.
engine::Button& columnButton(engine::GameObject& parent, std::string name, std::string label,
                             const engine::ui::Place& place, engine::Color color);
// The action panels' hidden "Waiting" view: a box in the column's middle with the waiting icon and
// text (the panel's own back is off while it waits).
engine::GameObject& waitingView(engine::GameObject& column);

}  // namespace panelkit
