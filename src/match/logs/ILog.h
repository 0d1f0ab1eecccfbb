#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "json/json.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class Citizen;
class SPRITES;

// One row of the game log. The four kinds (LogText_0 to LogText_3) fill themselves from a text, a
// list of JSON records (steps or acting roles) and a list of citizens.
class ILog : public engine::Component {
 public:
  engine::Handle<engine::Text> _text;

  const json::Value& _arRole() const { return arRole_; }
  const std::vector<std::shared_ptr<Citizen>>& _arCitizen() const { return arCitizen_; }
  SPRITES* _SPRITES() const { return sprites_; }

  // The base stores the text and the lists and returns null; every kind returns itself. arRole may
  // be null (none); arCitizen may be empty (none).
  virtual ILog* create(const std::string& text, const json::Value& arRole,
                       const std::vector<std::shared_ptr<Citizen>>& arCitizen, SPRITES& sprites);
  virtual int logType() const = 0;

  // The parts of a row whose icons stand in a line under its text: the row's size and back colour
  // (returned), its text at the top and, under it, the centred line of icons named iconsName.
  static engine::Image& buildIconRow(engine::GameObject& root, ILog& row, float width, float height, engine::Color back,
                                     const char* iconsName, float iconsHeight, engine::GameObject*& icons);

 private:
  json::Value arRole_;
  std::vector<std::shared_ptr<Citizen>> arCitizen_;
  SPRITES* sprites_ = nullptr;
};
