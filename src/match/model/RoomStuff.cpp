/*
 * Holds the shared role objects of a match and answers lookups by server name, by life and by
 * side. Lookups that find nothing return a fresh role instead of null, so callers can use the
 * result directly.
 */
#include "match/model/RoomStuff.h"

#include <stdexcept>

RoomStuff RoomStuff::fromRoom(const json::Value& room) {
  RoomStuff stuff;
  for (const json::Value& name : room.field("roomStuff").elements()) stuff.add(IRole::createRole(name.text()));
  return stuff;
}

void RoomStuff::add(std::shared_ptr<IRole> role) {
  // The lookups below dereference every entry unchecked, so null is refused on entry.
  if (!role) throw std::invalid_argument("RoomStuff: no role to add");
  _roles.push_back(std::move(role));
}

std::shared_ptr<IRole> RoomStuff::getRole(std::string_view serverName) const {
  for (const auto& role : _roles)
    if (role->serverName() == serverName) return role;
  // Reached only when the room has no such role; the new object is not stored, so changes to it do
  // not show in the counts.
  if (serverName == "mafiaKill") return IRole::createRole("mafiaKill");
  return IRole::createRole("unknown");
}

std::shared_ptr<IRole> RoomStuff::getAliveRole(std::string_view serverName) const {
  for (const auto& role : _roles)
    if (role->isAlive && role->serverName() == serverName) return role;
  return IRole::createRole("unknown");
}

std::vector<std::shared_ptr<IRole>> RoomStuff::getRoles(const json::Value& records) const {
  std::vector<std::shared_ptr<IRole>> found;
  for (const json::Value& record : records.elements()) {
    // A name listed in two records yields its roles twice.
    const std::string& name = record.field("serverName").text();
    for (const auto& role : _roles)
      if (role->serverName() == name) found.push_back(role);
  }
  return found;
}

std::array<int, 2> RoomStuff::getAliveMirnNumber() const {
  std::array<int, 2> alive{0, 0};
  for (const auto& role : _roles)
    if (role->isAlive) ++alive[role->isMafia() ? 0 : 1];
  return alive;
}
