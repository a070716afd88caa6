// Reading one HTTP/1.1 request from the sync server's connections: the header
// block, its request line and headers, the declared length and the body, each
// within the server's limits. Only what the pairing and sync routes need.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorv {

inline constexpr size_t kMaxBodyBytes = 33'554'432;                   // 32 MiB
inline constexpr size_t kMaxHeaderPhaseBytes = kMaxBodyBytes + 4096;  // held before CR LF CR LF
inline constexpr size_t kReadChunkBytes = 8192;

using HeaderList = std::vector<std::pair<std::string, std::string>>;  // lower-cased names

struct IncomingRequest {
  std::string method;  // upper-cased
  std::string path;    // as sent
  HeaderList headers;
  std::string body;
};

// Reads from a byte source: `read(buffer, size)` gives the count read (0 at the
// peer's close) or an error text.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::expected<size_t, std::string> read(char* buffer, size_t size) = 0;
};

// The method, path and headers of a header block (the bytes before CR LF CR LF).
std::expected<IncomingRequest, std::string> parse_request_head(std::string_view block);

// The declared length: an optional "+" and decimal digits that fit 64 bits; else 0.
uint64_t parse_content_length(std::string_view value);

// The first header named `lower_name`, if any.
std::optional<std::string_view> first_header(const HeaderList& headers,
                                             std::string_view lower_name);

// Reads one whole request. Errors are the texts the connection reports.
std::expected<IncomingRequest, std::string> read_incoming_request(ByteSource& source);

}  // namespace quorv
