#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace net {

// What one WebSocket text frame of Engine.IO 4 / socket.io 5 holds.
enum class PacketKind {
  Open,            // Engine.IO open: sid, ping interval and time-out, largest payload
  Close,           // Engine.IO close
  Ping,            // Engine.IO ping (the server asks for a pong)
  Pong,            // Engine.IO pong
  Upgrade,         // Engine.IO upgrade
  Noop,            // Engine.IO noop
  Connect,         // socket.io CONNECT answer on "/"
  Disconnect,      // socket.io DISCONNECT on "/"
  Event,           // socket.io EVENT on "/": name and the first argument's raw JSON text
  Ack,             // socket.io ACK (never asked for by this client)
  ConnectError,    // socket.io CONNECT_ERROR on "/": payload holds the error's raw JSON text
  Binary,          // socket.io BINARY_EVENT or BINARY_ACK (not supported)
  OtherNamespace,  // a socket.io packet for a namespace other than "/"
  Invalid,         // anything else; error says why
};

struct OpenInfo {
  std::string sid;
  std::int64_t pingIntervalMs = 0;
  std::int64_t pingTimeoutMs = 0;
  std::int64_t maxPayload = 0;
};

struct Packet {
  PacketKind kind = PacketKind::Invalid;
  OpenInfo open;             // Open
  std::string name;          // Event: the event name, unescaped
  std::string_view payload;  // Event, ConnectError, Connect: raw JSON text of the data, empty when absent
  bool wantsAck = false;     // Event: the server asked for an acknowledgement
  std::string error;         // Invalid: what is wrong
};

// Decodes one text frame. Pure and total: any input gives a packet, never an exception. payload
// points into frame, so frame must outlive the packet.
Packet decodePacket(std::string_view frame);

// The text frame of a socket.io EVENT on "/": 42["name"] or 42["name",payload]. payload must be
// valid JSON text; it is sent as it is, as the JSON value itself.
std::string encodeEvent(std::string_view name, std::string_view payload = {});

}  // namespace net
