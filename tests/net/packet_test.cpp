/*
 * Checks net::decodePacket and net::encodeEvent on literal frames, with no connection. A frame
 * begins with an Engine.IO type digit; after a 4 comes a Socket.IO type digit, then an optional
 * namespace, an optional ack id and JSON. One table covers the packet kinds and malformed input, a
 * second the opening packet, whose settings land in packet.open. The encoding tests compare exact
 * text and then decode a frame back.
 */
#include "net/packet.h"

#include <gtest/gtest.h>

namespace {

using net::PacketKind;

// A field left at its default is still checked: the decoder must give an empty name and payload
// and no ack request, for Invalid frames too.
struct DecodeCase {
  std::string frame;
  PacketKind kind;
  std::string name = {};
  std::string payload = {};
  bool wantsAck = false;
  friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.frame; }
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, GivesKindNameAndRawPayload) {
  const auto& c = GetParam();
  const auto packet = net::decodePacket(c.frame);
  EXPECT_EQ(packet.kind, c.kind) << c.frame << " -> " << packet.error;
  EXPECT_EQ(packet.name, c.name);
  EXPECT_EQ(packet.payload, c.payload);
  EXPECT_EQ(packet.wantsAck, c.wantsAck);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, DecodeTest,
    ::testing::Values(
        DecodeCase{"1", PacketKind::Close}, DecodeCase{"2", PacketKind::Ping}, DecodeCase{"2probe", PacketKind::Ping},
        DecodeCase{"3", PacketKind::Pong}, DecodeCase{"5", PacketKind::Upgrade}, DecodeCase{"6", PacketKind::Noop},
        DecodeCase{"40", PacketKind::Connect},
        DecodeCase{"40{\"sid\":\"x\"}", PacketKind::Connect, "", "{\"sid\":\"x\"}"},
        DecodeCase{"41", PacketKind::Disconnect}, DecodeCase{"41/,", PacketKind::Disconnect},
        DecodeCase{"42[\"ev\"]", PacketKind::Event, "ev"},
        DecodeCase{"42[\"ev\",{\"a\":[1,{\"b\":\"]}\"}]}]", PacketKind::Event, "ev", "{\"a\":[1,{\"b\":\"]}\"}]}"},
        DecodeCase{"42[ \"ev\" , 5 , 6 ]", PacketKind::Event, "ev", "5"},
        DecodeCase{"42[\"ev\",\"a,\\\"b\\\\\"]", PacketKind::Event, "ev", "\"a,\\\"b\\\\\""},
        DecodeCase{"42[\"e\\u0076\\\"\",null]", PacketKind::Event, "ev\"", "null"},
        DecodeCase{"42[\"ev\",1.5e300]", PacketKind::Event, "ev", "1.5e300"},
        DecodeCase{"42[\"\xd0\x9f\",\"\xf0\x9f\x98\x80\"]", PacketKind::Event, "\xd0\x9f", "\"\xf0\x9f\x98\x80\""},
        DecodeCase{"4217[\"ev\",[]]", PacketKind::Event, "ev", "[]", true},
        DecodeCase{"42/,[\"ev\"]", PacketKind::Event, "ev"}, DecodeCase{"42/chat,[\"ev\"]", PacketKind::OtherNamespace},
        DecodeCase{"40/admin,", PacketKind::OtherNamespace}, DecodeCase{"43[\"x\"]", PacketKind::Ack},
        DecodeCase{"431[]", PacketKind::Ack},
        DecodeCase{"44{\"message\":\"no\"}", PacketKind::ConnectError, "", "{\"message\":\"no\"}"},
        DecodeCase{"451-[\"ev\",{\"_placeholder\":true,\"num\":0}]", PacketKind::Binary},
        DecodeCase{"461-[]", PacketKind::Binary},
        // Bad input.
        DecodeCase{"", PacketKind::Invalid}, DecodeCase{"7", PacketKind::Invalid}, DecodeCase{"x", PacketKind::Invalid},
        DecodeCase{"4", PacketKind::Invalid}, DecodeCase{"47", PacketKind::Invalid},
        DecodeCase{"42", PacketKind::Invalid}, DecodeCase{"42[]", PacketKind::Invalid},
        DecodeCase{"42[5]", PacketKind::Invalid}, DecodeCase{"42{\"ev\":1}", PacketKind::Invalid},
        DecodeCase{"42[\"ev\",", PacketKind::Invalid}, DecodeCase{"42[\"ev\"] x", PacketKind::Invalid},
        DecodeCase{"42[\"\xff\"]", PacketKind::Invalid}, DecodeCase{"40{bad", PacketKind::Invalid},
        DecodeCase{"44nope", PacketKind::Invalid}));

struct OpenCase {
  std::string frame;
  bool valid;
  // Compared only for valid cases; refused ones leave it at 0.
  std::int64_t maxPayload = 0;
  friend void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.frame; }
};

class OpenTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenTest, ReadsOnlyWellFormedOpenPackets) {
  const auto& c = GetParam();
  const auto packet = net::decodePacket(c.frame);
  ASSERT_EQ(packet.kind, c.valid ? PacketKind::Open : PacketKind::Invalid) << c.frame;
  if (!c.valid) return;
  // The valid frames share their sid and ping times, so these are constants and only maxPayload
  // comes from the case.
  EXPECT_EQ(packet.open.sid, "abc");
  EXPECT_EQ(packet.open.pingIntervalMs, 25000);
  EXPECT_EQ(packet.open.pingTimeoutMs, 20000);
  EXPECT_EQ(packet.open.maxPayload, c.maxPayload);
}

// maxPayload may be missing and then reads as 1000000, but a given 0 is refused. The sid must be a
// string and both ping times whole numbers in range: "25000" in quotes, 25000.5, -1 and 1e300 all
// make the packet Invalid.
INSTANTIATE_TEST_SUITE_P(
    Frames, OpenTest,
    ::testing::Values(
        OpenCase{R"(0{"sid":"abc","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})", true,
                 1000000},
        OpenCase{R"(0{"sid":"abc","pingInterval":25000,"pingTimeout":20000})", true, 1000000},
        OpenCase{R"(0{"sid":"abc","pingInterval":25000,"pingTimeout":20000,"maxPayload":5})", true, 5},
        OpenCase{R"(0{"pingInterval":25000,"pingTimeout":20000})", false},
        OpenCase{R"(0{"sid":7,"pingInterval":25000,"pingTimeout":20000})", false},
        OpenCase{R"(0{"sid":"abc","pingInterval":"25000","pingTimeout":20000})", false},
        OpenCase{R"(0{"sid":"abc","pingInterval":-1,"pingTimeout":20000})", false},
        OpenCase{R"(0{"sid":"abc","pingInterval":25000,"pingTimeout":1e300})", false},
        OpenCase{R"(0{"sid":"abc","pingInterval":25000.5,"pingTimeout":20000})", false},
        OpenCase{R"(0{"sid":"abc","pingInterval":25000,"pingTimeout":20000,"maxPayload":0})", false},
        OpenCase{R"(0["sid"])", false}, OpenCase{"0", false}));

TEST(EncodeEvent, WritesNameAndPayloadAsTheJsonValueItself) {
  EXPECT_EQ(net::encodeEvent("gameLoaded"), R"(42["gameLoaded"])");
  EXPECT_EQ(net::encodeEvent("execute", R"({"target":5})"), R"(42["execute",{"target":5}])");
  // Quotes, backslashes and control characters in the name are escaped, while UTF-8 text, as in
  // the next check, goes out unchanged.
  EXPECT_EQ(net::encodeEvent("a\"b\\c\n"), R"(42["a\"b\\c\n"])");
  EXPECT_EQ(net::encodeEvent("\xd0\x9f"), "42[\"\xd0\x9f\"]");
}

TEST(EncodeEvent, DecodesBackToTheSameEvent) {
  const std::string frame = net::encodeEvent("n\"\xe2\x9c\x93", R"( {"a":"\u00e9"} )");
  const auto packet = net::decodePacket(frame);
  EXPECT_EQ(packet.kind, PacketKind::Event);
  EXPECT_EQ(packet.name, "n\"\xe2\x9c\x93");
  EXPECT_EQ(packet.payload, R"({"a":"\u00e9"})");
}

}  // namespace
