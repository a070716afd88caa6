/*
 * Computes the PIN hash, the request signature and the time stamp used between paired devices. The
 * PIN goes through a small SipHash and comes out as hex text. A signature decodes the shared
 * secret, feeds the body to an HMAC and encodes the result; the header value puts the sender's id
 * in front. A body held as one string and the same body given in pieces share that path, so equal
 * bytes give equal signatures.
 */
#include "peers/sync_primitives.h"

#include <bit>
#include <chrono>
#include <cstring>

namespace quorv {

namespace {

// SipHash with one compression and three finalisation rounds.
class SipHash13 {
 public:
  SipHash13(uint64_t k0, uint64_t k1)
      : v0_(k0 ^ 0x736f6d6570736575ULL),
        v1_(k1 ^ 0x646f72616e646f6dULL),
        v2_(k0 ^ 0x6c7967656e657261ULL),
        v3_(k1 ^ 0x7465646279746573ULL) {}

  // Works directly on the state set by the constructor and never resets it, so an object is good
  // for one message only.
  uint64_t hash(std::span<const uint8_t> message) {
    const size_t full = message.size() / 8 * 8;
    for (size_t i = 0; i < full; i += 8) compress(load_le(message.data() + i, 8));
    // The last word holds the 0 to 7 bytes left over, with the length modulo 256 in its top byte.
    // The PIN 1234 arrives as 5 bytes, 31 32 33 34 FF, and gives 0x050000FF34333231.
    uint64_t last = static_cast<uint64_t>(message.size() & 0xFF) << 56;
    last |= load_le(message.data() + full, message.size() - full);
    compress(last);
    v2_ ^= 0xFF;
    for (int i = 0; i < 3; ++i) round();
    return v0_ ^ v1_ ^ v2_ ^ v3_;
  }

 private:
  // Builds the word byte by byte, so neither the machine's byte order nor alignment matters. count
  // must not exceed 8; 0 gives 0.
  static uint64_t load_le(const uint8_t* bytes, size_t count) {
    uint64_t word = 0;
    for (size_t i = 0; i < count; ++i) word |= uint64_t{bytes[i]} << (8 * i);
    return word;
  }

  void compress(uint64_t word) {
    v3_ ^= word;
    round();
    v0_ ^= word;
  }

  // Each step uses values changed by the steps before it, so their order is part of the result.
  void round() {
    v0_ += v1_;
    v1_ = std::rotl(v1_, 13) ^ v0_;
    v0_ = std::rotl(v0_, 32);
    v2_ += v3_;
    v3_ = std::rotl(v3_, 16) ^ v2_;
    v0_ += v3_;
    v3_ = std::rotl(v3_, 21) ^ v0_;
    v2_ += v1_;
    v1_ = std::rotl(v1_, 17) ^ v2_;
    v2_ = std::rotl(v2_, 32);
  }

  uint64_t v0_, v1_, v2_, v3_;
};

}  // namespace

std::string hash_to_hex(std::string_view pin) {
  std::string message(pin);
  message.push_back(static_cast<char>(0xFF));
  const uint64_t value = SipHash13(0, 0).hash(bytes_of(message));
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (int shift = 60; shift >= 0; shift -= 4) {
    const char digit = kDigits[value >> shift & 0xF];
    // The test on shift keeps the last digit, so a value of 0 gives "0" and not an empty text;
    // 0x0a3 gives "a3".
    if (text.empty() && digit == '0' && shift > 0) continue;  // no leading zeros
    text.push_back(digit);
  }
  return text;
}

namespace {

// The base64 HMAC-SHA-256, keyed by the decoded secret, of what `feed` gives the MAC.
template <class Feed>
std::expected<std::string, std::string> signature_of(std::string_view shared_secret, Feed feed) {
  // A secret that does not decode ends here, before feed is called.
  auto key = base64_decode(shared_secret);
  if (!key) return std::unexpected("Bad secret encoding: " + key.error());
  HmacSha256 mac(*key);
  feed(mac);
  return base64_encode(mac.finish());
}

std::expected<std::string, std::string> with_peer_id(
    std::string_view self_peer_id, std::expected<std::string, std::string> signature) {
  if (!signature) return signature;
  return std::string(self_peer_id) + ":" + *signature;
}

}  // namespace

std::expected<std::string, std::string> hmac_sha256(std::string_view shared_secret,
                                                    std::string_view body) {
  return signature_of(shared_secret, [&](HmacSha256& mac) { mac.update(bytes_of(body)); });
}

std::expected<std::string, std::string> auth_header_value(std::string_view self_peer_id,
                                                          std::string_view shared_secret,
                                                          std::string_view body) {
  return with_peer_id(self_peer_id, hmac_sha256(shared_secret, body));
}

// body is a copy, so signing does not advance the caller's message. Pass one from which nothing
// has been taken yet, or the signature covers only the rest.
std::expected<std::string, std::string> auth_header_value(std::string_view self_peer_id,
                                                          std::string_view shared_secret,
                                                          FramedMessage body) {
  return with_peer_id(self_peer_id, signature_of(shared_secret, [&](HmacSha256& mac) {
                        for (auto piece = body.next(); !piece.empty(); piece = body.next())
                          mac.update(bytes_of(piece));
                      }));
}

uint64_t unix_now() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count();
  // A negative count would turn into a huge number in the unsigned type, so it becomes 0.
  return seconds > 0 ? static_cast<uint64_t>(seconds) : 0;
}

}  // namespace quorv
