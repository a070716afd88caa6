// Small cryptographic helpers over OpenSSL: the operating system's random
// source, SHA-256, HMAC-SHA-256, lower-case hex and constant-time comparison.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct evp_mac_ctx_st;  // OpenSSL's MAC context

namespace quorv {

using Sha256Digest = std::array<uint8_t, 32>;

// `count` bytes from the secure random source, or "random: " + the cause.
std::expected<std::vector<uint8_t>, std::string> random_bytes(size_t count);

Sha256Digest sha256(std::span<const uint8_t> data);
Sha256Digest sha256(std::string_view data);
Sha256Digest hmac_sha256(std::span<const uint8_t> key, std::span<const uint8_t> data);

// HMAC-SHA-256 of data given a piece at a time.
class HmacSha256 {
 public:
  explicit HmacSha256(std::span<const uint8_t> key);
  ~HmacSha256();
  HmacSha256(const HmacSha256&) = delete;
  HmacSha256& operator=(const HmacSha256&) = delete;
  void update(std::span<const uint8_t> data);
  Sha256Digest finish();

 private:
  ::evp_mac_ctx_st* context_;
};

// Lower-case hexadecimal of `bytes`.
std::string hex_lower(std::span<const uint8_t> bytes);
// Decodes hexadecimal of either case; fails on an odd length or a non-hex character.
std::expected<std::vector<uint8_t>, std::string> hex_decode(std::string_view text);

// Compares without an early exit, so the time taken says nothing about where two
// secrets differ. Texts of different lengths are unequal.
bool constant_time_equal(std::string_view a, std::string_view b);

inline std::span<const uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace quorv
