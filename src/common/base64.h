// Standard base64 (RFC 4648 section 4) with "=" padding, decoded strictly:
// the standard alphabet only, canonical padding and zero spare bits, so every
// byte string has exactly one accepted text.
#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorv {

std::string base64_encode(std::span<const uint8_t> bytes);

// Fails with "Invalid symbol B, offset N.", "Invalid input length: N",
// "Invalid padding" or "Invalid last symbol B, offset N." (byte values and
// offsets in decimal).
std::expected<std::vector<uint8_t>, std::string> base64_decode(std::string_view text);

}  // namespace quorv
