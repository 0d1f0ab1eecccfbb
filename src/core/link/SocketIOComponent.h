#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/link/SocketIOEvent.h"
#include "engine/component.h"
#include "json/json.h"

namespace net {
class SocketIoClient;
}

// The client's one link to the game server: a thin adapter over the socket.io client that keeps
// exactly one handler per event name and hands every payload, parsed, to it on the main thread.
// The connection is made at the first operation that needs it, for the address fixed then.
class SocketIOComponent : public engine::Component {
 public:
  using Callback = std::function<void(const SocketIOEvent&)>;

  // Values kept with the scene; taken from the settings when the link is made.
  std::string host;     // "host" or "host:port", no scheme
  bool secure = false;  // "https" instead of "http"
  bool autoConnect = false;
  bool autoReconnect = true;
  std::string caFile;  // one more trusted CA for TLS; empty for the system's store only

  SocketIOComponent();
  ~SocketIOComponent() override;

  // Whether the connection is open now (false before it was ever made).
  bool IsConnected() const;
  // Starts connecting; "connect" arrives as an event when it succeeds.
  void Connect();
  void Close();
  // Makes callback the one handler of ev; whatever was registered for ev before is gone.
  void On(const std::string& ev, Callback callback);
  // Sends ["ev"], or ["ev",{...}] with data written as compact JSON (data must be there).
  void Emit(const std::string& ev);
  void Emit(const std::string& ev, const json::Value& data);

  // Test seam, for tests and fuzzing without a server. An offline link opens no connection: Connect()
  // does nothing, emits are dropped as when not connected, and IsConnected() follows the "connect"
  // and "disconnect" handed to receive() (Close() while connected hands over "disconnect" itself).
  bool offline = false;
  // Hands a received event to its handler exactly as the network thread does: queued for the main
  // thread and delivered, in arrival order, at the start of the next frame. payload is the raw JSON
  // text of the event's argument (empty for none; the reason text for "disconnect").
  void receive(const std::string& ev, std::string payload);

  // "http://" or "https://" followed by the host.
  std::string address() const;
  // The link as log lines show it.
  std::string toString() const;

 protected:
  void start() override;

 private:
  net::SocketIoClient& client();

  std::unique_ptr<net::SocketIoClient> sioCom;
  std::map<std::string, std::vector<Callback>, std::less<>> handlers;
  bool offlineConnected = false;
};
