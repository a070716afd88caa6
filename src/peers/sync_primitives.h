// The small functions on which both devices of a pair must agree bit for bit:
// the PIN hash, hex text, the request signature and the clock.
#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>

#include "common/base64.h"
#include "common/crypto.h"
#include "peers/sync_messages.h"

namespace quorv {

// The header that carries "<sender peer id>:<base64 signature of the body>".
inline constexpr std::string_view kAuthHeaderName = "X-Quorv-Auth";

// The PIN hash: SipHash-1-3 with both keys zero over the PIN's bytes and one
// byte 0xFF, in lower-case hexadecimal without leading zeros.
std::string hash_to_hex(std::string_view pin);

// Bytes as lower-case hexadecimal, two digits per byte.
inline std::string to_hex(std::span<const uint8_t> bytes) { return hex_lower(bytes); }

// The base64 HMAC-SHA-256 of `body` keyed by the decoded `shared_secret`, or
// "Bad secret encoding: " and the decoder's message.
std::expected<std::string, std::string> hmac_sha256(std::string_view shared_secret,
                                                    std::string_view body);

// The value of the auth header for a body signed by `self_peer_id`; the second
// signs a framed message piece by piece.
std::expected<std::string, std::string> auth_header_value(std::string_view self_peer_id,
                                                          std::string_view shared_secret,
                                                          std::string_view body);
std::expected<std::string, std::string> auth_header_value(std::string_view self_peer_id,
                                                          std::string_view shared_secret,
                                                          FramedMessage body);

// Whole seconds since 1970 by the wall clock; 0 before 1970.
uint64_t unix_now();

}  // namespace quorv
