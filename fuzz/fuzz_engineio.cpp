// Fuzzes the decoder of Engine.IO / socket.io text frames and the server address parser. Beyond not
// crashing, checks that an event's payload lies inside the frame, is valid JSON, and that the event
// encodes back to a frame that decodes to the same event.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "net/address.h"
#include "net/packet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view frame(reinterpret_cast<const char*>(data), size);
  const net::Packet packet = net::decodePacket(frame);
  if (!packet.payload.empty()) {
    const bool inside = packet.payload.data() >= frame.data() &&
                        packet.payload.data() + packet.payload.size() <= frame.data() + frame.size();
    if (!inside || !nlohmann::json::accept(packet.payload)) __builtin_trap();
  }
  if (packet.kind == net::PacketKind::Event) {
    const std::string again = net::encodeEvent(packet.name, packet.payload);
    const net::Packet decoded = net::decodePacket(again);
    if (decoded.kind != net::PacketKind::Event || decoded.name != packet.name || decoded.payload != packet.payload)
      __builtin_trap();
  }
  (void)net::parseAddress(frame);
  return 0;
}
