// The sync server's request reading: the shared head reader with this
// server's limits and texts, and one whole request for the routes.
#pragma once

#include <cstdint>
#include <expected>
#include <string>

#include "common/http_head.h"

namespace quorv {

inline constexpr size_t kMaxBodyBytes = 33'554'432;  // 32 MiB
// A brotli-coded body may decode to at most this much: a snapshot of many
// years compresses well below the body limit but decodes beyond it.
inline constexpr size_t kMaxInflatedBodyBytes = 4 * kMaxBodyBytes;

struct IncomingRequest {
  std::string method;  // upper-cased
  std::string path;    // as sent
  HeaderList headers;
  std::string body;
};

const HeadRules& sync_head_rules();
const BodyTexts& sync_body_texts();

// "body too large (N bytes)" when the declared length is over the limit.
std::expected<void, std::string> check_body_length(const RequestHead& head);

// Reads one whole request. Errors are the texts the connection reports.
std::expected<IncomingRequest, std::string> read_incoming_request(ByteSource& source);

}  // namespace quorv
