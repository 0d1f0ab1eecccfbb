#pragma once

#include <memory>
#include <string>

#include "core/sprites/SPRITES.h"
#include "engine/object.h"
#include "engine/ui/build.h"
#include "json/json.h"

class IconRole;
class IRole;

namespace engine {
class Button;
class GameObject;
class InputField;
}  // namespace engine

// Parts shared by the community panels of the menu (friends, news, season), in the game's theme.
namespace community {

// Sends an event on the signed-in server link; throws when there is none.
void emit(const std::string& event, const json::Value& data);
// The same for an event without payload.
void emit(const std::string& event);
// A panel's heading along its top edge.
engine::GameObject& heading(engine::GameObject& panel, const std::string& text);
// The close button in a panel's top right corner.
engine::Button& closeButton(engine::GameObject& panel);
// Stretches a column placed at the bottom of a panel up to below its heading: as high as placed at
// the reference height, shorter on a wide screen, whose canvas is lower.
void belowHeading(engine::GameObject& column);
// A one-line input with a placeholder; the typed text is shown as typed.
engine::InputField& inputField(engine::GameObject& parent, std::string name, const engine::ui::Place& place,
                               const std::string& placeholder);
// A picture (an asset path) on a child object.
engine::GameObject& picture(engine::GameObject& parent, std::string name, const engine::ui::Place& place,
                            const std::string& assetPath);

// A role icon of a menu panel. The menu has no door style, so the icon's frame is left as the plain
// role frame: it stays in place as a picture of the panel and no longer belongs to the icon.
IconRole& roleIcon(engine::GameObject& parent, const engine::ui::Place& place);
// Shows the role in the icon; when the registry has no role pictures, a log line and the icon keeps
// what it showed.
void showRole(IconRole& icon, std::shared_ptr<IRole> role, SPRITES& sprites, bool isModelNeed);

}  // namespace community
