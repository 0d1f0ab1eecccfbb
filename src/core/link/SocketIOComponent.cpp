#include "core/link/SocketIOComponent.h"

#include <stdexcept>

#include "core/state/AppSettings.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "net/socket_io_client.h"

namespace {

// What the socket.io client calls, on the main thread, each time ev arrives: the two lines of the
// received payload, then the handler with the parsed payload.
net::EventCallback receiving(const std::string& ev, SocketIOComponent::Callback callback) {
  return [ev, callback = std::move(callback)](const std::string& payload) {
    engine::Log::info("On data - " + payload);
    const json::Value data = json::parse(payload);
    if (!payload.empty()) engine::Log::info("JSON- " + data.write());
    callback(SocketIOEvent(ev, data));
  };
}

}  // namespace

SocketIOComponent::SocketIOComponent() {
  const services::Settings& settings = AppSettings::get();
  host = settings.text("host");
  secure = settings.flag("secure");
  autoConnect = settings.flag("autoConnect");
  autoReconnect = settings.flag("autoReconnect");
  caFile = settings.text("caFile");
}

SocketIOComponent::~SocketIOComponent() = default;

void SocketIOComponent::start() {
  if (autoConnect) Connect();
}

std::string SocketIOComponent::address() const { return (secure ? "https://" : "http://") + host; }

std::string SocketIOComponent::toString() const { return name() + " (SocketIOComponent " + address() + ")"; }

net::SocketIoClient& SocketIOComponent::client() {
  if (!sioCom) {
    net::ClientConfig config;
    config.address = address();
    config.autoReconnect = autoReconnect;
    config.caFile = caFile;
    // Weak: a delivery still queued when the engine goes must not keep the queue (and through it
    // the client's own dispatcher) alive.
    config.post = [queue = std::weak_ptr(engine().mainThreadQueue())](std::function<void()> task) {
      if (auto alive = queue.lock()) alive->post(std::move(task));
    };
    config.log = engine::Log::sink();
    sioCom = std::make_unique<net::SocketIoClient>(std::move(config));
  }
  return *sioCom;
}

bool SocketIOComponent::IsConnected() const {
  if (offline) return offlineConnected;
  return sioCom && sioCom->isConnected();
}

void SocketIOComponent::Connect() {
  if (offline) return;
  client().open();
}

void SocketIOComponent::Close() {
  if (offline) {
    if (offlineConnected) receive("disconnect", "io client disconnect");
    return;
  }
  if (sioCom) sioCom->close();
}

void SocketIOComponent::receive(const std::string& ev, std::string payload) {
  // The network thread marks the connection before it hands over "connect" or "disconnect".
  if (offline && ev == "connect") offlineConnected = true;
  if (offline && ev == "disconnect") offlineConnected = false;
  client().deliverAsReceived(ev, std::move(payload));
}

void SocketIOComponent::On(const std::string& ev, Callback callback) {
  if (!callback) throw std::invalid_argument("a handler for \"" + ev + "\" needs a function");
  net::SocketIoClient& sio = client();
  if (handlers.contains(ev)) sio.off(ev);
  handlers[ev] = {callback};
  sio.on(ev, receiving(ev, std::move(callback)));
}

void SocketIOComponent::Emit(const std::string& ev) { client().emit(ev); }

void SocketIOComponent::Emit(const std::string& ev, const json::Value& data) {
  if (!data.isThere()) throw std::invalid_argument("\"" + ev + "\" needs a payload");
  const std::string text = data.write();
  client().emit(ev, text);
}
