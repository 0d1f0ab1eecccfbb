#pragma once

#include <string>

#include "json/json.h"

// One received server event: the name it was registered under and its payload as a JSON value.
// The server link always fills data (JSON null for an absent, empty or unreadable payload); an
// event made from a name alone holds nothing.
struct SocketIOEvent {
  std::string name;
  json::Value data;

  explicit SocketIOEvent(std::string name) : name(std::move(name)) {}
  SocketIOEvent(std::string name, json::Value data) : name(std::move(name)), data(std::move(data)) {}
};
