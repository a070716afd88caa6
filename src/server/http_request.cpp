#include "server/http_request.h"

#include <algorithm>
#include <limits>

namespace quorv {

namespace {

constexpr std::string_view kHeaderEnd = "\r\n\r\n";

// The position and length of the first invalid UTF-8 sequence, or none.
std::optional<std::pair<size_t, size_t>> first_invalid_utf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char lead = bytes[i];
    size_t need = 0;
    uint32_t min = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      need = 1, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      need = 2, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      need = 3, min = 0x10000;
    } else {
      return std::pair(i, size_t{1});
    }
    uint32_t code = lead & (0x3F >> need);
    size_t good = 1;
    for (; good <= need && i + good < text.size(); ++good) {
      if ((bytes[i + good] & 0xC0) != 0x80) break;
      code = (code << 6) | (bytes[i + good] & 0x3F);
    }
    if (good <= need || code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return std::pair(i, good);
    i += need + 1;
  }
  return std::nullopt;
}

// The byte length of the Unicode White_Space character at `at`, or 0.
size_t white_space_at(std::string_view text, size_t at) {
  static constexpr std::string_view kWide[] = {"\u0085", "\u00A0", "\u1680", "\u2000", "\u2001",
                                               "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
                                               "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                               "\u2029", "\u202F", "\u205F", "\u3000"};
  unsigned char c = static_cast<unsigned char>(text[at]);
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  for (std::string_view wide : kWide) {
    if (text.substr(at).starts_with(wide)) return wide.size();
  }
  return 0;
}

std::vector<std::string_view> split_white_space(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0, start = std::string_view::npos;
  while (at < line.size()) {
    size_t space = white_space_at(line, at);
    if (space > 0) {
      if (start != std::string_view::npos) words.push_back(line.substr(start, at - start));
      start = std::string_view::npos;
      at += space;
    } else {
      if (start == std::string_view::npos) start = at;
      ++at;
    }
  }
  if (start != std::string_view::npos) words.push_back(line.substr(start));
  return words;
}

std::string_view trim_white_space(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size()) {
    size_t space = white_space_at(text, begin);
    if (space == 0) break;
    begin += space;
  }
  text.remove_prefix(begin);
  // Trailing: walk forward and remember where the last non-space ended.
  size_t end = 0, at = 0;
  while (at < text.size()) {
    size_t space = white_space_at(text, at);
    if (space > 0) {
      at += space;
    } else {
      ++at;
      end = at;
    }
  }
  return text.substr(0, end);
}

std::string ascii_case(std::string_view text, bool upper) {
  std::string out(text);
  for (char& c : out) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

uint64_t parse_content_length(std::string_view value) {
  if (value.starts_with('+')) value.remove_prefix(1);
  if (value.empty()) return 0;
  uint64_t length = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return 0;
    uint64_t digit = static_cast<uint64_t>(c - '0');
    if (length > (std::numeric_limits<uint64_t>::max() - digit) / 10) return 0;
    length = length * 10 + digit;
  }
  return length;
}

std::optional<std::string_view> first_header(const HeaderList& headers,
                                             std::string_view lower_name) {
  for (const auto& [name, value] : headers) {
    if (name == lower_name) return value;
  }
  return std::nullopt;
}

std::expected<IncomingRequest, std::string> parse_request_head(std::string_view block) {
  if (auto invalid = first_invalid_utf8(block)) {
    return std::unexpected("non-utf8 headers: invalid utf-8 sequence of " +
                           std::to_string(invalid->second) + " bytes from index " +
                           std::to_string(invalid->first));
  }
  IncomingRequest request;
  size_t line_start = 0;
  bool first = true;
  while (line_start <= block.size()) {
    size_t line_end = block.find("\r\n", line_start);
    if (line_end == std::string_view::npos) line_end = block.size();
    std::string_view line = block.substr(line_start, line_end - line_start);
    if (first) {
      auto words = split_white_space(line);
      if (words.empty()) return std::unexpected(std::string("missing method"));
      request.method = ascii_case(words[0], true);
      if (words.size() < 2) return std::unexpected(std::string("missing path"));
      request.path = std::string(words[1]);
      first = false;
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
      request.headers.emplace_back(ascii_case(trim_white_space(line.substr(0, colon)), false),
                                   std::string(trim_white_space(line.substr(colon + 1))));
    }
    line_start = line_end + 2;
  }
  return request;
}

std::expected<IncomingRequest, std::string> read_incoming_request(ByteSource& source) {
  std::string received;
  received.reserve(4096);
  char chunk[kReadChunkBytes];
  size_t header_end = std::string::npos;
  while (header_end == std::string::npos) {
    auto count = source.read(chunk, sizeof chunk);
    if (!count) return std::unexpected("read headers: " + count.error());
    if (*count == 0) return std::unexpected(std::string("client closed before sending headers"));
    // Only the new bytes and the three before them can complete the first CR LF CR LF.
    size_t from = received.size() >= 3 ? received.size() - 3 : 0;
    received.append(chunk, *count);
    if (received.size() >= 4) header_end = received.find(kHeaderEnd, from);
    if (received.size() > kMaxHeaderPhaseBytes)
      return std::unexpected(std::string("header section too large"));
  }
  auto request = parse_request_head(std::string_view(received).substr(0, header_end));
  if (!request) return request;
  uint64_t length = 0;
  for (const auto& [name, value] : request->headers) {
    if (name == "content-length") length = parse_content_length(value);
  }
  if (length > kMaxBodyBytes)
    return std::unexpected("body too large (" + std::to_string(length) + " bytes)");
  std::string body;
  body.reserve(length);
  body.append(received, header_end + kHeaderEnd.size());
  received = std::string();
  while (body.size() < length) {
    auto count = source.read(chunk, sizeof chunk);
    if (!count) return std::unexpected("read body: " + count.error());
    if (*count == 0) return std::unexpected(std::string("client closed mid-body"));
    body.append(chunk, *count);
  }
  body.resize(length);
  request->body = std::move(body);
  return request;
}

}  // namespace quorv
