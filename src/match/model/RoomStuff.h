#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "json/json.h"
#include "roles/IRole.h"

// The roles in play, one object per name of the room's "roomStuff", in room order. Citizens hold these
// very objects, so a death marked on a citizen shows here too.
class RoomStuff {
 public:
  // One role made by the factory per name of the room's "roomStuff" (json::Error when it is missing).
  static RoomStuff fromRoom(const json::Value& room);

  void add(std::shared_ptr<IRole> role);
  const std::vector<std::shared_ptr<IRole>>& roles() const { return _roles; }
  std::size_t size() const { return _roles.size(); }

  // The first role of that name; when none is in play a new object of its own: the factory's
  // "mafiaKill" for that name, a hidden role for any other.
  std::shared_ptr<IRole> getRole(std::string_view serverName) const;
  // The first living role of that name, else a new hidden role.
  std::shared_ptr<IRole> getAliveRole(std::string_view serverName) const;
  // For each {"serverName"} record in list order, every role of that name in room order.
  std::vector<std::shared_ptr<IRole>> getRoles(const json::Value& records) const;
  // Living roles per side: [mafia, peaceful].
  std::array<int, 2> getAliveMirnNumber() const;

 private:
  std::vector<std::shared_ptr<IRole>> _roles;
};
