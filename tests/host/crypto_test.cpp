/*
 * Checks the hashing, hex, random and comparison helpers against fixed digests, exact error texts
 * and simple properties.
 */
#include "common/crypto.h"

#include <gtest/gtest.h>

namespace quorv {
namespace {

TEST(Crypto, KnownDigests) {
  EXPECT_EQ(hex_lower(sha256("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // RFC 4231 test case 2.
  EXPECT_EQ(hex_lower(hmac_sha256(bytes_of("Jefe"), bytes_of("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // An empty key is a key; the same tag given in pieces.
  EXPECT_EQ(hex_lower(hmac_sha256({}, {})),
            "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
  // The 28-byte message is split into 10 and 18 bytes; where it is cut must not change the tag.
  HmacSha256 pieces(bytes_of("Jefe"));
  pieces.update(bytes_of("what do ya"));
  pieces.update(bytes_of(" want for nothing?"));
  EXPECT_EQ(hex_lower(pieces.finish()),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, HexRoundTripAndRefusals) {
  // Either letter case is read, and hex_lower writes lower case, so 10Ab comes back as 10ab.
  auto bytes = hex_decode("00ff10Ab");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(hex_lower(*bytes), "00ff10ab");
  EXPECT_EQ(hex_decode("abc").error(), "hex: odd length");
  EXPECT_EQ(hex_decode("zz").error(), "hex: invalid character at 0");
}

TEST(Crypto, RandomBytesAndComparison) {
  auto a = random_bytes(32);
  auto b = random_bytes(32);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->size(), 32u);
  // Two random draws of 32 bytes match by chance once in 2^256, so a failure means the source
  // repeats itself.
  EXPECT_NE(*a, *b);
  EXPECT_TRUE(constant_time_equal("token", "token"));
  EXPECT_FALSE(constant_time_equal("token", "tokem"));
  EXPECT_FALSE(constant_time_equal("token", "token2"));
}

}  // namespace
}  // namespace quorv
