/*
 * Checks the decor JSON against the names in the object catalogue at once, then waits and hands
 * the result to fill(), which walks the slots and asks the decor what stands on each.
 */
#include "match/table/BackGroundObjects.h"

#include "core/templates/DekorAssets.h"
#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "match/model/PlaceKey.h"
#include "match/table/PositionOfObjectInScene.h"

void BackGroundObjects::addObjects(const json::Value& jsDekor) {
  RoomDecor::Limits limits;
  for (const auto& object : DekorAssets::loadCatalogue(engine().assets()).arAllDekorObjects)
    if (object) limits.objectNames.push_back(object->serverName());
  RoomDecor decor = RoomDecor::read(jsDekor, json::Value(), limits, RoomDecor::Places);
  startTask([this, decor = std::move(decor)]() -> engine::Task {
    co_await engine::waitSeconds(2);
    fill(decor);
  });
}

void BackGroundObjects::fill(const RoomDecor& decor) {
  // The slots lead: a decor place without a slot is ignored, and a slot with no object named or no
  // template loaded is left as it is.
  for (const auto& slot : arPositionOfObject) {
    if (!slot) continue;
    const std::string object = decor.objectOn(PlaceKey::of(slot->place));
    if (object.empty()) continue;
    auto dekor = DekorAssets::loadObject(engine().assets(), IDekorObject::templateNameOf(object));
    if (!dekor) continue;
    if (!dekor->sprite.empty() && !dekor->spriteRender)
      dekor->spriteRender = engine::RenderSystem::of(engine()).picture(dekor->sprite);
    slot->addObjectToPlace(dekor, true);
  }
}
