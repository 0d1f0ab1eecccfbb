/*
 * Sends texts to the engine's info log, except for one method that discards them and one that
 * filters by layer.
 */
#include "core/files/MyDebug.h"

#include "engine/log.h"

void MyDebug::LogNew(std::string_view) {}

void MyDebug::MyLog(std::string_view obj, int layer) {
  if (layer == shownLayer) engine::Log::info(obj);
}

void MyDebug::Log(std::string_view obj) { engine::Log::info(obj); }

void MyDebug::LogServer(std::string_view obj) { engine::Log::info(obj); }
