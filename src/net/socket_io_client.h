#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "logging/log_sink.h"

namespace net {

namespace detail {
struct ClientImpl;
}

// Runs a task on the thread that should see received events (the game's main-thread queue). Must be
// safe to call from any thread; tasks must run in the order they were handed over.
using Executor = std::function<void(std::function<void()> task)>;

// Called with the raw JSON text of the event's first argument, or an empty text when it has none.
// "disconnect" gets its reason as plain text: "io server disconnect", "ping timeout",
// "transport close" or "io client disconnect".
using EventCallback = std::function<void(const std::string& payload)>;

struct ClientConfig {
  std::string address;        // "http://host[:port]" or "https://host[:port]"
  bool autoReconnect = true;  // reconnect by itself after a loss until close()
  Executor post;              // where received events are delivered; required
  logging::LogSink log;       // where log lines go; stderr (warnings and errors) when empty
  std::string caFile;         // one more trusted CA (PEM), besides the system's store; optional
  // Reconnection delays (net::Backoff): reconnectDelay, doubled after each failed attempt and
  // varied at random by up to half of itself, then capped at reconnectDelayMax.
  std::chrono::milliseconds reconnectDelay{1000};
  std::chrono::milliseconds reconnectDelayMax{5000};
  // How long an attempt may take from its start to the server's answer to our CONNECT.
  std::chrono::milliseconds connectTimeout{20000};
};

// A socket.io 4 client (Engine.IO 4 over WebSocket, plain or TLS) on the default namespace "/".
// One network thread does all the work; every method returns at once and may be called from any
// thread, in any order, any number of times. Callbacks run only through config.post, in the order
// events arrived, and never after the client is destroyed.
class SocketIoClient {
 public:
  // Throws std::invalid_argument for a bad address or a missing executor, and std::runtime_error
  // when the CA file cannot be loaded.
  explicit SocketIoClient(ClientConfig config);
  ~SocketIoClient();
  SocketIoClient(const SocketIoClient&) = delete;
  SocketIoClient& operator=(const SocketIoClient&) = delete;

  // Starts connecting (nothing when already connected or under way); "connect" follows on success.
  void open();
  // Closes the connection and stops reconnecting until the next open().
  void close();
  // Whether the server has accepted our CONNECT on the current connection.
  bool isConnected() const;

  // Adds a callback for an event name; every callback of a name is called, in the order added.
  void on(const std::string& event, EventCallback callback);
  // Removes every callback of an event name.
  void off(const std::string& event);

  // Sends ["event"] or ["event",jsonText] (jsonText written as the JSON value itself). Dropped with a
  // log line when not connected, when jsonText is not JSON, or when the frame is over maxPayload.
  void emit(const std::string& event);
  void emit(const std::string& event, const std::string& jsonText);

  // Hands an event to its callbacks as if the server had sent it: queued and delivered through
  // config.post like any received event. For tests and fuzzing, which have no server.
  void deliverAsReceived(const std::string& event, std::string payload);

 private:
  std::unique_ptr<detail::ClientImpl> impl_;
};

}  // namespace net
