// PIN hash vectors, strict base64 and its messages, the request signature.
#include "peers/sync_primitives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorv {
namespace {

// The hashes are literals because a PIN's hash is stored with a peer and sent in requests, so a
// change to the function would make devices disagree about the same PIN.
TEST(SyncPrimitives, PinHashVectors) {
  EXPECT_EQ(hash_to_hex("abc"), "ef09e0f4895a251d");
  EXPECT_EQ(hash_to_hex("1234"), "4169a431a9e580c4");
  // Beyond one 8-byte word, and the empty PIN (the single byte 0xFF).
  EXPECT_EQ(hash_to_hex("a-long-pin-of-many-words"), "23bf806258065efe");
  EXPECT_EQ(hash_to_hex(""), "30406ea523c53def");
  // A value below 2^56 is written with 14 digits, not zero-filled.
  EXPECT_EQ(hash_to_hex("255"), "1f6805d9ec84c7");
  // Different surroundings, case or length give different hashes; 8+ byte PINs use full words.
  EXPECT_NE(hash_to_hex(" abc"), hash_to_hex("abc"));
  EXPECT_NE(hash_to_hex("ABC"), hash_to_hex("abc"));
  // Eight bytes fill one word exactly and nine spill into the next, so this pair sits on the two
  // sides of the word boundary.
  EXPECT_NE(hash_to_hex("12345678"), hash_to_hex("123456789"));
  for (std::string pin : {"", "0", "a-long-pin-of-many-words", "\xC3\xA9"}) {
    const std::string hash = hash_to_hex(pin);
    EXPECT_GE(hash.size(), 1u);
    EXPECT_LE(hash.size(), 16u);
    EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(hash.size() == 1 || hash[0] != '0') << "no leading zeros: " << hash;
  }
}

TEST(SyncPrimitives, HexText) {
  EXPECT_EQ(to_hex(std::vector<uint8_t>{}), "");
  // Each byte takes two digits here, so 0x0f keeps its zero as "0f", unlike the number written by
  // hash_to_hex.
  EXPECT_EQ(to_hex(std::vector<uint8_t>{0x0f, 0x00, 0xff}), "0f00ff");
}

TEST(SyncPrimitives, Base64RoundTripsEveryLength) {
  std::vector<uint8_t> bytes;
  // The vector grows at the end of each pass, so here it holds exactly `length` bytes, 0 to 39.
  // That covers all three remainders modulo 3, and so zero, one and two padding signs.
  for (int length = 0; length < 40; ++length) {
    const std::string text = base64_encode(bytes);
    EXPECT_EQ(text.size() % 4, 0u);
    auto back = base64_decode(text);
    ASSERT_TRUE(back) << text << ": " << back.error();
    EXPECT_EQ(*back, bytes);
    bytes.push_back(static_cast<uint8_t>(length * 37 + 11));
  }
  EXPECT_EQ(base64_encode(std::vector<uint8_t>{'f', 'o', 'o', 'b'}), "Zm9vYg==");
}

TEST(SyncPrimitives, Base64RefusalsAndMessages) {
  const std::string secret = base64_encode(std::vector<uint8_t>(32, 0xAB));  // 44 characters
  // 32 bytes are ten groups of three and two over: 10 * 4 + 4 = 44 characters, the last a single
  // '='. Cutting to 43 below removes only that sign.
  ASSERT_EQ(secret.size(), 44u);
  std::string spaced = secret;
  spaced.insert(10, " ");
  struct Case {
    std::string text, error;
  };
  // Symbols are named by decimal byte value, and offsets count from zero. A foreign symbol is
  // reported before a wrong length: the 45-character texts with a newline or a space name the
  // symbol, while 45 plain letters give the length. In "Zm9vYh==" the h stands for 33, binary
  // 100001, whose low four bits belong to no byte and must be zero; g, 32, passes.
  const Case cases[] = {
      {secret.substr(0, 43), "Invalid padding"},
      {secret + "\n", "Invalid symbol 10, offset 44."},
      {spaced, "Invalid symbol 32, offset 10."},
      {std::string(45, 'A'), "Invalid input length: 45"},
      {"Zm9vYg=", "Invalid padding"},
      {"Zm9vYg", "Invalid padding"},
      {"Zm9vYh==", "Invalid last symbol 104, offset 5."},
      {"Zm9=", "Invalid last symbol 57, offset 2."},
      {"Zm9vY===", "Invalid symbol 61, offset 5."},
      {"Zm=vYg==", "Invalid symbol 61, offset 2."},
      {"Z===", "Invalid symbol 61, offset 1."},
      {"Zm9v====", "Invalid symbol 61, offset 4."},
      {"Zm9-Yg==", "Invalid symbol 45, offset 3."},
      {"Zm9_Yg==", "Invalid symbol 95, offset 3."},
      {"Zm9vYg==Zm9v", "Invalid symbol 61, offset 6."},
  };
  for (const Case& c : cases) {
    auto decoded = base64_decode(c.text);
    ASSERT_FALSE(decoded) << c.text;
    EXPECT_EQ(decoded.error(), c.error) << c.text;
  }
  EXPECT_TRUE(base64_decode("")->empty());
}

TEST(SyncPrimitives, RequestSignature) {
  const std::string secret = base64_encode(std::vector<uint8_t>(32, 7));
  const std::string body = R"({"data":"d","pin_hash":"h","timestamp":1,"sender_device_name":"n"})";
  auto signature = hmac_sha256(secret, body);
  ASSERT_TRUE(signature) << signature.error();
  EXPECT_EQ(signature->size(), 44u);
  EXPECT_EQ(signature->back(), '=');
  // The tag is HMAC-SHA-256 keyed by the decoded secret, over the exact bytes.
  const Sha256Digest tag = hmac_sha256(std::vector<uint8_t>(32, 7), bytes_of(body));
  EXPECT_EQ(*base64_decode(*signature), std::vector<uint8_t>(tag.begin(), tag.end()));
  // A space after the opening brace leaves the JSON value alone but changes the signed bytes, so
  // the signature must change too.
  EXPECT_NE(*hmac_sha256(secret, std::string(body).insert(1, " ")), *signature);
  EXPECT_EQ(hmac_sha256("", body)->size(), 44u);  // any key length signs

  EXPECT_EQ(hmac_sha256(secret.substr(0, 43), body).error(),
            "Bad secret encoding: Invalid padding");
  EXPECT_EQ(auth_header_value("peer", secret, body), "peer:" + *signature);
  EXPECT_EQ(auth_header_value("peer", "#", body).error(),
            "Bad secret encoding: Invalid symbol 35, offset 0.");
}

TEST(SyncPrimitives, AFramedRequestIsTheWrittenRequestPieceByPiece) {
  // Escapes throughout, over more than one slice of data.
  std::string data;
  for (int i = 0; i < 30000; ++i) data += "{\"k\":\"a\\b\"}\n\x01";
  const SyncRequest request{data, "h", 7, "Desk \"A\""};
  const std::string whole = write_sync_request(request);
  const DataFrame frame = write_sync_request_frame(request);
  FramedMessage message(frame, data);
  EXPECT_EQ(message.size(), whole.size());
  std::string joined;
  // next() hands out the pieces in order and an empty piece marks the end, so no piece before it
  // may be empty.
  for (auto piece = message.next(); !piece.empty(); piece = message.next()) joined += piece;
  EXPECT_EQ(joined, whole);
  const std::string secret = base64_encode(std::vector<uint8_t>(32, 7));
  // The loop above has used up `message`, so the signature is taken over a new FramedMessage.
  EXPECT_EQ(auth_header_value("peer", secret, FramedMessage(frame, data)),
            auth_header_value("peer", secret, whole));
}

TEST(SyncPrimitives, ClockReadsWholeSecondsSince1970) {
  const uint64_t now = unix_now();
  EXPECT_GT(now, 1'700'000'000u);
}

}  // namespace
}  // namespace quorv
