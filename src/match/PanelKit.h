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
bool iAmMafia();
// Destroys every child of the object.
void destroyChildren(engine::GameObject& object);

// Layout pieces (canvas units of the 2000x1080 reference).
inline constexpr engine::Color mafiaRed{0.72f, 0.16f, 0.2f, 1};
inline constexpr engine::Color townBlue{0.35f, 0.62f, 0.95f, 1};
// A child showing a picture (empty until set).
engine::Image& picture(engine::GameObject& parent, std::string name, const engine::ui::Place& place);
// A square picture button: an icon from the asset path on a panel-coloured square.
engine::Button& iconButton(engine::GameObject& parent, std::string name, std::string_view iconPath,
                           const engine::ui::Place& place, engine::Color color = theme::panelBorder);
// A text that shrinks to fit its rectangle.
engine::Text& fitText(engine::GameObject& parent, std::string name, const engine::ui::Place& place, float fontSize,
                      engine::Color color = theme::text, float minFontSize = 18);

}  // namespace panelkit
