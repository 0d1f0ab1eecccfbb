/*
 * Sorts a text frame by its first character and, for a message, by the second, then fills in just
 * the Packet fields that kind uses. Event data is checked as JSON and then sliced in place, so the
 * payload is a view into the caller's frame and no JSON tree is built for it. Input that fails a
 * check comes back as an Invalid packet with a reason. The one encoder builds the text of an
 * outgoing event. The functions share no state.
 */
#include "net/packet.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "net/json_scanner.h"

namespace net {

namespace {

using nlohmann::json;

Packet invalid(std::string why) {
  Packet packet;
  packet.error = std::move(why);
  return packet;
}

Packet of(PacketKind kind) {
  Packet packet;
  packet.kind = kind;
  return packet;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// A positive whole number of at most max from a JSON number field; -1 when absent or out of range.
std::int64_t positiveField(const json& object, const char* name, double max) {
  const auto it = object.find(name);
  if (it == object.end() || !it->is_number()) return -1;
  const double value = it->get<double>();
  // The range is checked before the cast, because converting a double that int64 cannot hold is
  // undefined. 25000 and 25000.0 pass; 0, 0.5 and -3 give -1.
  if (!std::isfinite(value) || value < 1 || value > max || value != std::floor(value)) return -1;
  return static_cast<std::int64_t>(value);
}

Packet decodeOpen(std::string_view body) {
  // With false as the third argument a syntax error yields a discarded value instead of an
  // exception, and is_object() is false for that too.
  const json object = json::parse(body, nullptr, false);
  if (!object.is_object()) return invalid("open packet is not a JSON object");
  Packet packet = of(PacketKind::Open);
  const auto sid = object.find("sid");
  if (sid == object.end() || !sid->is_string() || sid->get_ref<const std::string&>().empty())
    return invalid("open packet without sid");
  packet.open.sid = sid->get<std::string>();
  // One day, 86,400,000 ms, caps both fields, so the session can add them into one deadline
  // without overflow.
  constexpr double day = 24.0 * 3600 * 1000;
  packet.open.pingIntervalMs = positiveField(object, "pingInterval", day);
  packet.open.pingTimeoutMs = positiveField(object, "pingTimeout", day);
  if (packet.open.pingIntervalMs < 0 || packet.open.pingTimeoutMs < 0)
    return invalid("open packet without a valid pingInterval and pingTimeout");
  if (object.contains("maxPayload")) {
    // The bound is 2^53; up to there a double holds every whole number exactly.
    packet.open.maxPayload = positiveField(object, "maxPayload", 9007199254740992.0);
    if (packet.open.maxPayload < 0) return invalid("open packet with an invalid maxPayload");
  } else {
    packet.open.maxPayload = 1000000;
  }
  return packet;
}

// The first two top-level elements of a JSON array text already known to be valid JSON (an event's
// name and its argument), as many as there are of them.
struct FirstElements {
  std::string_view element[2];
  std::size_t count = 0;
};

// One pass that tracks nesting but validates nothing. From ["a",{"b":[1,2]},3] it takes "a" and
// {"b":[1,2]}: the comma between 1 and 2 is at depth 2 and ends nothing, and the 3 is never
// reached.
FirstElements arrayElements(std::string_view text) {
  FirstElements elements;
  constexpr std::size_t limit = 2;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && isSpace(text[i])) ++i;
  if (i >= n || text[i] != '[') return elements;
  ++i;
  while (i < n && elements.count < limit) {
    while (i < n && isSpace(text[i])) ++i;
    if (i >= n || text[i] == ']') break;
    const std::size_t start = i;
    int depth = 0;
    for (; i < n; ++i) {
      const char c = text[i];
      if (c == '"') {
        // Brackets and commas inside a string must not count. A backslash skips the character
        // after it, so \" does not end the string.
        for (++i; i < n && text[i] != '"'; ++i) {
          if (text[i] == '\\') ++i;
        }
        continue;
      }
      if (c == '[' || c == '{') {
        ++depth;
      } else if (c == ']' || c == '}') {
        // This is the array's own closing bracket. It is left unread, so the outer loop sees it
        // next and stops.
        if (depth == 0) break;
        --depth;
      } else if (c == ',' && depth == 0) {
        break;
      }
    }
    elements.element[elements.count++] = trim(text.substr(start, i - start));
    if (i < n && text[i] == ',') ++i;
  }
  return elements;
}

Packet decodeEvent(std::string_view data, bool wantsAck) {
  // Must come before the slicing, since arrayElements() relies on well-formed text.
  if (!isJson(data)) return invalid("event data is not valid JSON");
  const std::string_view body = trim(data);
  if (body.empty() || body.front() != '[') return invalid("event data is not an array");
  const FirstElements elements = arrayElements(body);
  if (elements.count == 0 || elements.element[0].front() != '"') return invalid("event without a name");
  Packet packet = of(PacketKind::Event);
  const std::string_view quoted = elements.element[0];
  if (quoted.find('\\') == std::string_view::npos)
    packet.name = quoted.substr(1, quoted.size() - 2);  // no escapes: the text between the quotes
  else packet.name = json::parse(quoted).get<std::string>();
  // Arguments after the first are dropped: ["move",1,2] gives the payload 1.
  if (elements.count > 1) packet.payload = elements.element[1];
  packet.wantsAck = wantsAck;
  return packet;
}

Packet withOptionalData(PacketKind kind, std::string_view data) {
  data = trim(data);
  if (!data.empty() && !isJson(data)) return invalid("packet data is not valid JSON");
  Packet packet = of(kind);
  packet.payload = data;
  return packet;
}

// Strips the parts in their wire order: type, namespace, id, data. For 2/,17["a",1] it removes 2,
// then "/,", then 17, and passes ["a",1] on with wantsAck set.
Packet decodeMessage(std::string_view body) {
  if (body.empty()) return invalid("empty message packet");
  const char type = body.front();
  body.remove_prefix(1);
  if (type < '0' || type > '6') return invalid("unknown socket.io packet type");
  if (type == '5' || type == '6') return of(PacketKind::Binary);

  if (!body.empty() && body.front() == '/') {
    const auto comma = body.find(',');
    const std::string_view nsp = body.substr(0, comma);
    // Without a comma the namespace runs to the end of the packet and no data is left.
    body = comma == std::string_view::npos ? std::string_view{} : body.substr(comma + 1);
    if (nsp != "/") return of(PacketKind::OtherNamespace);
  }
  if (type == '3') return of(PacketKind::Ack);

  bool hasId = false;
  // Only the presence of an id is kept, not its value, so its length does not matter.
  while (!body.empty() && body.front() >= '0' && body.front() <= '9') {
    hasId = true;
    body.remove_prefix(1);
  }

  switch (type) {
    case '0': return withOptionalData(PacketKind::Connect, body);
    case '1': return of(PacketKind::Disconnect);
    case '2': return decodeEvent(body, hasId);
    default: return withOptionalData(PacketKind::ConnectError, body);  // '4'
  }
}

}  // namespace

Packet decodePacket(std::string_view frame) {
  if (frame.empty()) return invalid("empty frame");
  // The empty check has to come first: substr(1) throws on an empty view, but gives an empty body
  // for a single character.
  const std::string_view body = frame.substr(1);
  switch (frame.front()) {
    case '0': return decodeOpen(body);
    case '1': return of(PacketKind::Close);
    case '2': return of(PacketKind::Ping);
    case '3': return of(PacketKind::Pong);
    case '4': return decodeMessage(body);
    case '5': return of(PacketKind::Upgrade);
    case '6': return of(PacketKind::Noop);
    default: return invalid("unknown Engine.IO packet type");
  }
}

std::string encodeEvent(std::string_view name, std::string_view payload) {
  std::string frame = "42[";
  // dump() adds the quotes and escapes. The replace handler turns invalid UTF-8 into U+FFFD, where
  // the default would throw.
  frame += json(std::string(name)).dump(-1, ' ', false, json::error_handler_t::replace);
  if (!payload.empty()) {
    frame += ',';
    frame += payload;
  }
  frame += ']';
  return frame;
}

}  // namespace net
