#include "mcp/http.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "common/crypto.h"
#include "mcp/jsonrpc.h"

namespace quorv::mcp {

namespace {

constexpr size_t kReadChunk = 8'192;
constexpr size_t kHeadCapacity = 4'096;
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// ---- Text helpers over valid UTF-8 -------------------------------------------------------------

// Where the first byte that breaks UTF-8 stands, or none when `text` is valid.
std::optional<size_t> invalid_utf8_at(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    size_t length = byte < 0x80           ? 1
                    : (byte >> 5) == 0x6  ? 2
                    : (byte >> 4) == 0xE  ? 3
                    : (byte >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 0 || i + length > text.size()) return i;
    char32_t point = length == 1 ? byte : byte & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return i;
      point = (point << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
      return i;
    i += length;
  }
  return std::nullopt;
}

size_t utf8_length(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

char32_t decode_at(std::string_view text, size_t at) {
  auto lead = static_cast<unsigned char>(text[at]);
  size_t length = utf8_length(lead);
  char32_t point = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k)
    point = (point << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
  return point;
}

// The Unicode White_Space property.
bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string_view trim(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && is_white_space(decode_at(text, start)))
    start += utf8_length(static_cast<unsigned char>(text[start]));
  size_t end = text.size();
  while (end > start) {
    size_t last = end - 1;
    while (last > start && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
    if (!is_white_space(decode_at(text, last))) break;
    end = last;
  }
  return text.substr(start, end - start);
}

std::vector<std::string_view> split_white_space(std::string_view text) {
  std::vector<std::string_view> tokens;
  size_t i = 0, start = 0;
  bool in_token = false;
  while (i < text.size()) {
    size_t length = utf8_length(static_cast<unsigned char>(text[i]));
    bool space = is_white_space(decode_at(text, i));
    if (space && in_token) tokens.push_back(text.substr(start, i - start));
    if (!space && !in_token) start = i;
    in_token = !space;
    i += length;
  }
  if (in_token) tokens.push_back(text.substr(start));
  return tokens;
}

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Header names only ever matter when they equal one of our lower-case ASCII
// names, and no non-ASCII letter lower-cases into one of those.
std::string lower_name(std::string_view text) { return ascii_lower(text); }

// Upper case as full Unicode case mapping gives it for every letter whose upper
// case is plain ASCII (dotless i, long s and the Latin ligatures); any other
// non-ASCII letter keeps its upper case non-ASCII, so the method stays unequal to
// "POST" either way.
std::string upper_method(std::string_view text) {
  struct Special {
    std::string_view from, to;
  };
  static constexpr Special kSpecials[] = {{"\u0131", "I"},   {"\u017F", "S"},  {"\uFB00", "FF"},
                                          {"\uFB01", "FI"},  {"\uFB02", "FL"}, {"\uFB03", "FFI"},
                                          {"\uFB04", "FFL"}, {"\uFB05", "ST"}, {"\uFB06", "ST"}};
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t length = utf8_length(static_cast<unsigned char>(text[i]));
    std::string_view piece = text.substr(i, length);
    auto special = std::find_if(std::begin(kSpecials), std::end(kSpecials),
                                [&](const Special& s) { return s.from == piece; });
    if (special != std::end(kSpecials)) {
      out += special->to;
    } else if (length == 1 && piece[0] >= 'a' && piece[0] <= 'z') {
      out += static_cast<char>(piece[0] - 'a' + 'A');
    } else {
      out += piece;
    }
    i += length;
  }
  return out;
}

// An optional "+" and one or more ASCII digits, at most `limit`.
std::optional<uint64_t> parse_decimal(std::string_view text, uint64_t limit) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    uint64_t digit = static_cast<uint64_t>(c - '0');
    if (value > (limit - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// ---- Socket helpers ----------------------------------------------------------------------------

std::string read_error_text(int code) {
  if (code == EAGAIN || code == EWOULDBLOCK) return "timed out";
  return errno_text(code);
}

std::expected<size_t, int> read_some(int fd, char* into, size_t size) {
  for (;;) {
    ssize_t n = recv(fd, into, size, 0);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) return std::unexpected(errno);
  }
}

std::expected<void, std::string> write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::unexpected(read_error_text(errno));
    if (n == 0) return std::unexpected(std::string("failed to write whole buffer"));
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return {};
}

std::expected<void, std::string> prepare_connection(int fd, std::chrono::milliseconds timeout) {
  int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0)
    return std::unexpected(errno_text(errno));
  timeval limit{};
  limit.tv_sec = static_cast<time_t>(timeout.count() / 1000);
  limit.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
  if (setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) != 0)
    return std::unexpected(errno_text(errno));
  if (setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0)
    return std::unexpected(errno_text(errno));
  return {};
}

// ---- The request -------------------------------------------------------------------------------

struct Request {
  std::string method;  // upper case
  std::string path;
  HeaderList headers;
  uint64_t content_length = 0;
};

std::expected<Request, std::string> parse_head(std::string_view head) {
  if (auto bad = invalid_utf8_at(head))
    return std::unexpected("invalid utf-8 sequence at byte " + std::to_string(*bad));
  Request request;
  size_t line_end = head.find("\r\n");
  std::string_view request_line = head.substr(0, line_end);
  auto tokens = split_white_space(request_line);
  if (tokens.empty()) return std::unexpected(std::string("no method"));
  if (tokens.size() < 2) return std::unexpected(std::string("no path"));
  request.method = upper_method(tokens[0]);
  request.path = std::string(tokens[1]);
  while (line_end != std::string_view::npos) {
    size_t start = line_end + 2;
    line_end = head.find("\r\n", start);
    std::string_view line =
        head.substr(start, line_end == std::string_view::npos ? line_end : line_end - start);
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    std::string name = lower_name(trim(line.substr(0, colon)));
    std::string value(trim(line.substr(colon + 1)));
    if (name == "content-length")
      request.content_length =
          parse_decimal(value, std::numeric_limits<uint64_t>::max()).value_or(0);
    request.headers.emplace_back(std::move(name), std::move(value));
  }
  return request;
}

// The check that refuses the request, as its status and body, or none when it passes.
std::optional<std::pair<uint16_t, std::optional<Json>>> refusal(const Request& request,
                                                                McpState& state) {
  auto error = [](uint16_t status, const char* text) {
    return std::make_pair(status, std::optional<Json>(Json{{"error", text}}));
  };
  auto host = find_header(request.headers, "host");
  if (!host || !is_local_host(*host)) return error(403, "host not allowed");
  if (auto origin = find_header(request.headers, "origin")) {
    std::string_view rest = *origin;
    if (rest.starts_with("http://"))
      rest.remove_prefix(7);
    else if (rest.starts_with("https://"))
      rest.remove_prefix(8);
    else
      rest = {};
    if (!is_local_host(rest)) return error(403, "origin not allowed");
  }
  if (std::string_view(request.path).substr(0, request.path.find('?')) != "/mcp")
    return error(404, "not found \u2014 the endpoint is /mcp");
  if (request.method != "POST") return std::make_pair(uint16_t{405}, std::optional<Json>());
  std::string given;
  if (auto authorization = find_header(request.headers, "authorization")) {
    if (auto bearer = strip_bearer(*authorization)) given = std::string(trim(*bearer));
  }
  std::string expected = mcp_token(state);
  if (expected.empty() || !constant_time_equal(given, expected))
    return error(
        401,
        "missing or wrong token \u2014 copy it from Quorvane \u2192 Settings \u2192 AI Access");
  return std::nullopt;
}

// "syntax error while parsing value - ... at line 1 column 2" from the reader's own message.
std::string describe_parse_error(const Json::parse_error& e) {
  std::string text = e.what();
  constexpr std::string_view kAt = "parse error at line ";
  size_t at = text.find(kAt);
  size_t colon = at == std::string::npos ? std::string::npos : text.find(": ", at);
  if (colon == std::string::npos) return text;
  std::string position = text.substr(at + kAt.size(), colon - at - kAt.size());  // "L, column C"
  if (size_t comma = position.find(", column "); comma != std::string::npos)
    position.replace(comma, 1, "");
  return text.substr(colon + 2) + " at line " + position;
}

// The reader keeps nesting on the heap, but writing a value back recurses, so
// an answer that echoes a deeply nested id must never be built.
constexpr size_t kMaxNesting = 512;

std::string line_and_column(std::string_view text, size_t at) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < at; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return " at line " + std::to_string(line) + " column " + std::to_string(column);
}

// What the reader would let through but this endpoint refuses: a leading byte
// order mark (only JSON white space may stand around the value) and nesting
// deeper than kMaxNesting.
std::optional<std::string> refused_shape(std::string_view body) {
  if (body.starts_with("\xEF\xBB\xBF"))
    return "unexpected byte order mark" + line_and_column(body, 0);
  size_t depth = 0;
  bool in_string = false, escaped = false;
  for (size_t i = 0; i < body.size(); ++i) {
    char c = body[i];
    if (in_string) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxNesting)
        return "nesting deeper than " + std::to_string(kMaxNesting) + " levels" +
               line_and_column(body, i);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

std::pair<uint16_t, std::optional<Json>> answer(std::string_view body, McpState& state) {
  if (auto refused = refused_shape(body))
    return {400, jsonrpc_error(nullptr, -32700, "parse error: " + *refused)};
  Json message;
  try {
    message = Json::parse(body, nullptr, true, false);
  } catch (const Json::parse_error& e) {
    return {400, jsonrpc_error(nullptr, -32700, "parse error: " + describe_parse_error(e))};
  }
  if (message.is_array()) {
    auto answers = dispatch_jsonrpc_batch(message, state);
    if (answers.empty()) return {202, std::nullopt};
    return {200, Json(std::move(answers))};
  }
  auto single = dispatch_jsonrpc(message, state);
  if (!single) return {202, std::nullopt};
  return {200, std::move(*single)};
}

const char* reason_phrase(uint16_t status) {
  switch (status) {
    case 200:
      return "OK";
    case 202:
      return "Accepted";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    default:
      return "Error";
  }
}

}  // namespace

bool is_local_host(std::string_view value) {
  std::string text = ascii_lower(trim(value));
  std::string_view host_part = text, rest;
  if (text.starts_with('[')) {
    size_t close = text.find(']');
    if (close == std::string::npos) return false;
    host_part = std::string_view(text).substr(0, close + 1);
    rest = std::string_view(text).substr(close + 1);
  } else if (size_t colon = text.find(':'); colon != std::string::npos) {
    host_part = std::string_view(text).substr(0, colon);
    rest = std::string_view(text).substr(colon);
  }
  if (!rest.empty() && (!rest.starts_with(':') || !parse_decimal(rest.substr(1), 65535)))
    return false;
  return host_part == "127.0.0.1" || host_part == "localhost" || host_part == "[::1]";
}

std::optional<std::string> find_header(const HeaderList& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (key == name) return value;
  }
  return std::nullopt;
}

std::optional<std::string> strip_bearer(std::string_view value) {
  if (value.starts_with("Bearer ") || value.starts_with("bearer "))
    return std::string(value.substr(7));
  return std::nullopt;
}

bool expects_continue(const HeaderList& headers) {
  for (const auto& [key, value] : headers) {
    if (key == "expect" && ascii_lower(value) == "100-continue") return true;
  }
  return false;
}

std::expected<void, std::string> write_mcp_response(int connection, uint16_t status,
                                                    const std::optional<Json>& body) {
  std::string text =
      body ? body->dump(-1, ' ', false, Json::error_handler_t::replace) : std::string();
  std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason_phrase(status) + "\r\n";
  head += "Content-Length: " + std::to_string(text.size()) + "\r\n";
  head += "Connection: close\r\n";
  if (body) head += "Content-Type: application/json\r\n";
  if (status == 405) head += "Allow: POST\r\n";
  if (status == 401) head += "WWW-Authenticate: Bearer realm=\"quorvane\"\r\n";
  head += "\r\n";
  // One write for head and body, so the body never waits behind Nagle for the head's ACK.
  return write_all(connection, head + text);
}

std::expected<void, std::string> handle_mcp_connection(UniqueFd connection, McpState& state) {
  int fd = connection.get();
  if (auto ready = prepare_connection(fd, state.timings.socket_timeout); !ready) return ready;

  std::string buffer;
  buffer.reserve(kHeadCapacity);
  char chunk[kReadChunk];
  size_t head_end;
  for (;;) {
    auto got = read_some(fd, chunk, sizeof chunk);
    if (!got) return std::unexpected("read: " + read_error_text(got.error()));
    if (*got == 0) return std::unexpected(std::string("client closed early"));
    size_t search_from =
        buffer.size() < kHeadEnd.size() ? 0 : buffer.size() - (kHeadEnd.size() - 1);
    buffer.append(chunk, *got);
    head_end = buffer.find(kHeadEnd, search_from);
    if (head_end != std::string::npos) break;
    if (buffer.size() > kMaxHeadBytes) return std::unexpected(std::string("headers too large"));
  }

  auto request = parse_head(std::string_view(buffer).substr(0, head_end));
  if (!request) return std::unexpected(request.error());
  if (request->content_length > kMaxBodyBytes)
    return std::unexpected(std::string("body too large"));

  if (expects_continue(request->headers)) {
    if (auto written = write_all(fd, kContinue); !written) return written;
  }
  std::string body = buffer.substr(head_end + kHeadEnd.size());
  while (body.size() < request->content_length) {
    auto got = read_some(fd, chunk, sizeof chunk);
    if (!got) return std::unexpected("read body: " + read_error_text(got.error()));
    if (*got == 0) return std::unexpected(std::string("client closed mid-body"));
    body.append(chunk, *got);
  }
  std::string_view used = std::string_view(body).substr(0, request->content_length);

  auto [status, answer_body] = [&] {
    if (auto refused = refusal(*request, state)) return std::move(*refused);
    return answer(used, state);
  }();
  return write_mcp_response(fd, status, answer_body);
}

}  // namespace quorv::mcp
