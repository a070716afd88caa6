#include "mcp/http.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/uio.h>

#include <algorithm>
#include <cerrno>
#include <span>

#include "common/crypto.h"
#include "common/deadline_socket.h"
#include "common/os_error.h"
#include "mcp/jsonrpc.h"

namespace quorv::mcp {

namespace {

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// ---- Socket helpers ----------------------------------------------------------------------------

std::string read_error_text(int code) {
  if (code == EAGAIN || code == EWOULDBLOCK) return "timed out";
  return os_error(code);
}

constexpr DeadlineTexts kRequestDeadline{"request deadline passed", read_error_text};
// How long a refused client may go on sending before the connection closes.
constexpr auto kRefusalLinger = std::chrono::seconds(1);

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

// Sends the pieces in order with as few system calls as it can.
std::expected<void, std::string> write_gathered(int fd, std::span<const std::string_view> pieces) {
  constexpr size_t kMaxVectors = 64;
  size_t first = 0, offset = 0;  // the next byte to send: pieces[first][offset]
  while (first < pieces.size()) {
    iovec vectors[kMaxVectors];
    size_t count = 0;
    for (size_t i = first; i < pieces.size() && count < kMaxVectors; ++i, ++count) {
      size_t skip = i == first ? offset : 0;
      vectors[count].iov_base = const_cast<char*>(pieces[i].data() + skip);
      vectors[count].iov_len = pieces[i].size() - skip;
    }
    msghdr message{};
    message.msg_iov = vectors;
    message.msg_iovlen = count;
    ssize_t n = sendmsg(fd, &message, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::unexpected(read_error_text(errno));
    if (n == 0 && count > 0) return std::unexpected(std::string("failed to write whole buffer"));
    for (auto sent = static_cast<size_t>(n); first < pieces.size();) {
      size_t left = pieces[first].size() - offset;
      if (sent < left) {
        offset += sent;
        break;
      }
      sent -= left;
      ++first;
      offset = 0;
    }
  }
  return {};
}

// Gives each read and write `per_call` at most. Every read goes through the
// deadline source, which sets the receive time-out itself while the request
// deadline is nearer than that; so it is set here only when it is not.
std::expected<void, std::string> prepare_connection(int fd, std::chrono::milliseconds per_call,
                                                    std::chrono::milliseconds request_deadline) {
  timeval limit{};
  limit.tv_sec = static_cast<time_t>(per_call.count() / 1000);
  limit.tv_usec = static_cast<suseconds_t>((per_call.count() % 1000) * 1000);
  if (request_deadline >= per_call &&
      setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) != 0)
    return std::unexpected(os_error(errno));
  if (setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0)
    return std::unexpected(os_error(errno));
  return {};
}

// ---- The request -------------------------------------------------------------------------------

const BodyTexts kBodyTexts{.read_failed = "read body: ", .closed_early = "client closed mid-body"};

size_t header_count(const HeaderList& headers, std::string_view lower_name) {
  return static_cast<size_t>(std::count_if(
      headers.begin(), headers.end(), [&](const auto& pair) { return pair.first == lower_name; }));
}

using Response = std::pair<uint16_t, std::optional<Json>>;

// The checks of the head: the request's caller when they pass, or the
// refusal as its status and body.
std::expected<McpCaller, Response> admitted(const RequestHead& request, McpState& state) {
  auto error = [](uint16_t status, const char* text) {
    return std::unexpected(std::make_pair(status, std::optional<Json>(Json{{"error", text}})));
  };
  // A second Host or Origin could make this check and a proxy in front see two different ones.
  auto host = first_header(request.headers, "host");
  if (!host || header_count(request.headers, "host") > 1 || !is_local_host(*host))
    return error(403, "host not allowed");
  if (header_count(request.headers, "origin") > 1) return error(403, "origin not allowed");
  if (auto origin = first_header(request.headers, "origin")) {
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
  if (request.method != "POST")
    return std::unexpected(std::make_pair(uint16_t{405}, std::optional<Json>()));
  std::string given;
  if (auto authorization = first_header(request.headers, "authorization")) {
    if (auto bearer = strip_bearer(*authorization)) given = std::string(trim_white_space(*bearer));
  }
  auto caller = mcp_caller(state, given);
  if (!caller)
    return error(
        401,
        "missing or wrong token \u2014 copy it from Quorvane \u2192 Settings \u2192 AI Access");
  return std::move(*caller);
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

// The reader keeps nesting on the heap, but writing a value out recurses (a
// tool call's arguments go on to the pages), so nesting stays bounded.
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

std::string compact(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A place among the kMaxRunningBatches batches that may run at once.
class BatchPlace {
 public:
  explicit BatchPlace(McpState& state) : state_(state) {
    taken_ = state_.running_batches.fetch_add(1) < kMaxRunningBatches;
    if (!taken_) state_.running_batches.fetch_sub(1);
  }
  ~BatchPlace() {
    if (taken_) state_.running_batches.fetch_sub(1);
  }
  BatchPlace(const BatchPlace&) = delete;
  BatchPlace& operator=(const BatchPlace&) = delete;
  bool taken() const { return taken_; }

 private:
  McpState& state_;
  bool taken_;
};

// The status and the body of the answer, as the pieces it is sent in: a
// batch's answers are never joined into one more copy.
std::pair<uint16_t, std::optional<BodyPieces>> answer(std::string_view body, McpState& state,
                                                      const McpCaller& caller) {
  auto one = [](uint16_t status, std::string text) {
    return std::make_pair(status, std::optional<BodyPieces>(BodyPieces{std::move(text)}));
  };
  if (auto refused = refused_shape(body))
    return one(400, compact(jsonrpc_error(nullptr, -32700, "parse error: " + *refused)));
  Json message;
  // A batch's elements past the limit are counted but not kept, so that a body
  // of many small requests is refused without building all of them.
  bool batch = false;
  size_t elements = 0;
  auto keep = [&](int depth, Json::parse_event_t event, Json&) {
    using Event = Json::parse_event_t;
    if (depth == 0 && event == Event::array_start) batch = true;
    if (!batch || depth != 1) return true;
    if (event != Event::value && event != Event::object_end && event != Event::array_end)
      return true;
    return ++elements <= kMaxBatchRequests;
  };
  try {
    message = Json::parse(body, keep, true, false);
  } catch (const Json::parse_error& e) {
    return one(400,
               compact(jsonrpc_error(nullptr, -32700, "parse error: " + describe_parse_error(e))));
  }
  if (message.is_array()) {
    if (elements > kMaxBatchRequests) return one(400, compact(oversized_batch_error(elements)));
    std::optional<BatchPlace> place;
    if (elements > 1 && !place.emplace(state).taken()) return one(503, compact(busy_error()));
    auto answers = dispatch_jsonrpc_batch(message, state, caller);
    message = Json();  // the batch's requests are done with
    if (answers.empty()) return {202, std::nullopt};
    BodyPieces pieces;
    pieces.reserve(2 * answers.size() + 1);
    for (auto& text : answers) {
      pieces.emplace_back(pieces.empty() ? "[" : ",");
      pieces.push_back(std::move(text));
    }
    pieces.emplace_back("]");
    return {200, std::move(pieces)};
  }
  auto single = dispatch_jsonrpc(message, state, caller);
  if (!single) return {202, std::nullopt};
  return one(200, compact(*single));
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
    case 413:
      return "Content Too Large";
    case 431:
      return "Request Header Fields Too Large";
    case 503:
      return "Service Unavailable";
    default:
      return "Error";
  }
}

}  // namespace

const HeadRules& mcp_head_rules() {
  static const HeadRules rules{
      .method_case = MethodCase::Unicode,
      .read_failed = "read: ",
      .closed_early = "client closed early",
      .too_large = "headers too large",
      .too_many_lines = "too many header lines",
      .no_method = "no method",
      .no_path = "no path",
      .not_utf8 =
          [](const Utf8Error& error) {
            return "invalid utf-8 sequence at byte " + std::to_string(error.index);
          },
  };
  return rules;
}

bool is_local_host(std::string_view value) {
  std::string text = ascii_lower(trim_white_space(value));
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
  return write_mcp_pieces_response(connection, status,
                                   body ? std::optional(BodyPieces{compact(*body)}) : std::nullopt);
}

std::expected<void, std::string> write_mcp_pieces_response(int connection, uint16_t status,
                                                           const std::optional<BodyPieces>& body) {
  size_t length = 0;
  if (body)
    for (const auto& piece : *body) length += piece.size();
  std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason_phrase(status) + "\r\n";
  head += "Content-Length: " + std::to_string(length) + "\r\n";
  head += "Connection: close\r\n";
  if (body) head += "Content-Type: application/json\r\n";
  if (status == 405) head += "Allow: POST\r\n";
  if (status == 401) head += "WWW-Authenticate: Bearer realm=\"quorvane\"\r\n";
  if (status == 503) head += "Retry-After: 1\r\n";
  head += "\r\n";
  // One gathered write for head and body, so the body never waits behind
  // Nagle for the head's ACK.
  std::vector<std::string_view> pieces{head};
  if (body) pieces.insert(pieces.end(), body->begin(), body->end());
  return write_gathered(connection, pieces);
}

std::expected<void, std::string> handle_mcp_connection(UniqueFd connection, McpState& state) {
  int fd = connection.get();
  const auto per_call = state.timings.socket_timeout;
  if (auto ready = prepare_connection(fd, per_call, state.timings.request_deadline); !ready)
    return ready;
  // Reading the request has one deadline; a tool call's wait for the pages comes after it.
  DeadlineSource source(fd, per_call, SteadyClock::now() + state.timings.request_deadline,
                        kRequestDeadline);

  // Answered at once, before the rest of the request is read; the error is for the log.
  auto refuse = [&](const Response& response) -> std::expected<void, std::string> {
    auto written = write_mcp_response(fd, response.first, response.second);
    if (written) drain_after_answer(fd, kRefusalLinger);
    return written;
  };
  auto over_limit = [&](uint16_t status, const std::string& error) {
    (void)refuse({status, Json{{"error", error}}});
    return std::unexpected(error);
  };

  auto request = read_request_head(source, mcp_head_rules());
  if (!request && mcp_head_rules().over_limit(request.error()))
    return over_limit(431, request.error());
  if (!request) return std::unexpected(request.error());
  if (request->content_length > kMaxBodyBytes) return over_limit(413, "body too large");

  if (expects_continue(request->headers)) {
    if (auto written = write_all(fd, kContinue); !written) return written;
  }
  auto caller = admitted(*request, state);
  if (!caller) return refuse(caller.error());

  auto body = read_body(source, *request, kBodyTexts);
  if (!body) return std::unexpected(body.error());
  auto [status, answer_body] = answer(*body, state, *caller);
  return write_mcp_pieces_response(fd, status, answer_body);
}

}  // namespace quorv::mcp
