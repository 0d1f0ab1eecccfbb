#include "match/logs/ILog.h"

ILog* ILog::create(const std::string& text, const json::Value& arRole,
                   const std::vector<std::shared_ptr<Citizen>>& arCitizen, SPRITES& sprites) {
  if (engine::Text* t = _text.get()) t->setText(text);
  arRole_ = arRole;
  arCitizen_ = arCitizen;
  sprites_ = &sprites;
  return nullptr;
}
