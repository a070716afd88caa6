// Reading the head of one HTTP/1.1 request (request line and headers) and its
// body from a byte source. Each endpoint passes its own limits, limit rule and
// error texts, so that each answers exactly as it always has.
#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/utf8.h"

namespace quorv {

using HeaderList = std::vector<std::pair<std::string, std::string>>;  // lower-cased names

// Gives the count read into `buffer` (0 at the peer's close) or an error text.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::expected<size_t, std::string> read(char* buffer, size_t size) = 0;
};

enum class MethodCase {
  Ascii,    // only a-z change
  Unicode,  // also the letters whose upper case is plain ASCII (dotless i, long s, ligatures)
};

// A head is at most this long and holds at most this many header lines.
// Both are tested after every read, so a head that passes either is refused
// as soon as those bytes have come, however much more the client would send.
inline constexpr size_t kMaxHeadBytes = 65'536;
inline constexpr size_t kMaxHeaderLines = 100;

struct HeadRules {
  MethodCase method_case;
  std::string read_failed;  // prefix of a failed read's cause, e.g. "read headers: "
  std::string closed_early;
  std::string too_large;       // more than kMaxHeadBytes before the empty line
  std::string too_many_lines;  // more than kMaxHeaderLines after the request line
  std::string no_method;
  std::string no_path;
  std::function<std::string(const Utf8Error&)> not_utf8;

  // True for the error of a head over one of the limits, which is answered 431.
  bool over_limit(const std::string& error) const {
    return error == too_large || error == too_many_lines;
  }
};

struct RequestHead {
  std::string method;  // upper-cased
  std::string path;    // as sent
  HeaderList headers;
  uint64_t content_length = 0;  // the last Content-Length header's value
  std::string leftover;         // bytes read after the head: the start of the body
};

// Only A-Z lowered: how header names are compared.
std::string ascii_lower(std::string_view text);

// The declared length: an optional "+" and decimal digits that fit 64 bits; else 0.
uint64_t parse_content_length(std::string_view value);

// A decimal number with an optional "+", at most `limit`.
std::optional<uint64_t> parse_decimal(std::string_view text, uint64_t limit);

// The first header named `lower_name`, if any.
std::optional<std::string_view> first_header(const HeaderList& headers,
                                             std::string_view lower_name);

// True when an Accept-Encoding header names `coding` without ruling it out by q=0.
bool accepts_coding(const HeaderList& headers, std::string_view coding);

// The method, path and headers of a head (the bytes before CR LF CR LF).
std::expected<RequestHead, std::string> parse_request_head(std::string_view head,
                                                           const HeadRules& rules);

// Reads up to and including the empty line that ends the head, in pieces of
// 8 KiB. `on_read` sees the size of each piece and may refuse it with a text.
std::expected<RequestHead, std::string> read_request_head(
    ByteSource& source, const HeadRules& rules,
    const std::function<std::expected<void, std::string>(size_t)>& on_read = {});

struct BodyTexts {
  std::string read_failed;  // e.g. "read body: "
  std::string closed_early;
};

// The rest of the body after `head.leftover`, exactly `head.content_length` bytes.
std::expected<std::string, std::string> read_body(ByteSource& source, RequestHead& head,
                                                  const BodyTexts& texts);

// Reads the rest of the body and lets it go, holding one piece at a time.
std::expected<void, std::string> discard_body(ByteSource& source, RequestHead& head,
                                              const BodyTexts& texts);

}  // namespace quorv
