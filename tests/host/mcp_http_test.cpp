/*
 * Pins the server's HTTP replies byte for byte and checks how it treats clients that stall, leave
 * early or send too much. A table of whole requests runs against one shared server. Single
 * connections go straight to handle_mcp_connection over a socket pair, where the error it returns
 * can be read. Tests of the connection cap, floods and slow clients each start a server of their
 * own: load a config, set any timings, start, take the port from mcp_status, and stop at the end.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "loopback_client.h"
#include "mcp/http.h"
#include "mcp/server.h"
#include "mcp_support.h"

namespace quorv::mcp {
namespace {

using test::json_response;
using test::kToken;
using test::raw_exchange;

const std::string kPing = R"({"jsonrpc":"2.0","id":1,"method":"ping"})";
// The reply has its members in alphabetical order, whatever order the request used.
const std::string kPong = json_response("200 OK", R"({"id":1,"jsonrpc":"2.0","result":{}})");
const std::string kNoBody202 =
    "HTTP/1.1 202 Accepted\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
// HTTP requires a 405 to name the methods that are allowed, hence the extra Allow line.
const std::string kNotAllowed405 =
    "HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\nConnection: close\r\nAllow: "
    "POST\r\n\r\n";
const std::string kHost403 = json_response("403 Forbidden", R"({"error":"host not allowed"})");
const std::string kOrigin403 = json_response("403 Forbidden", R"({"error":"origin not allowed"})");
// Content-Length counts bytes, and the dash in this text takes three of them in UTF-8.
const std::string kPath404 =
    json_response("404 Not Found", "{\"error\":\"not found \u2014 the endpoint is /mcp\"}");
// The last argument is an extra header line, which needs its own line ending. HTTP requires a 401
// to carry this challenge.
const std::string kToken401 = json_response("401 Unauthorized",
                                            "{\"error\":\"missing or wrong token \u2014 copy it "
                                            "from Quorvane \u2192 Settings \u2192 AI Access\"}",
                                            "WWW-Authenticate: Bearer realm=\"quorvane\"\r\n");

const std::string kHead431 =
    json_response("431 Request Header Fields Too Large", R"({"error":"headers too large"})");
const std::string kBody413 =
    json_response("413 Content Too Large", R"({"error":"body too large"})");

// A request: the request line, header lines (TOKEN stands for the configured
// token, LENGTH for the body's length) and the body.
struct HttpCase {
  const char* name;
  const char* request_line;
  // Each line ends with its own \r\n, because build() adds only the blank line that closes the
  // head.
  std::string headers;
  std::string body;
  std::string expected;
};

// Replaces the placeholders until none is left, so a replacement must never contain its own
// placeholder or the loop would not end. The search is case-sensitive and leaves the header name
// Content-Length alone. For kPing, LENGTH becomes 40, and "+LENGTH" becomes "+40".
std::string build(const HttpCase& c) {
  std::string headers = c.headers;
  for (size_t at; (at = headers.find("TOKEN")) != std::string::npos;)
    headers.replace(at, 5, kToken);
  for (size_t at; (at = headers.find("LENGTH")) != std::string::npos;)
    headers.replace(at, 6, std::to_string(c.body.size()));
  return std::string(c.request_line) + "\r\n" + headers + "\r\n" + c.body;
}

// The server is started once for the whole suite and shared through static members. Each case
// opens its own connection, and none changes the state.
class McpServerHttp : public ::testing::TestWithParam<HttpCase> {
 public:
  static void SetUpTestSuite() {
    state_ = load_mcp_config(test::enabled_dir("http"));
    ASSERT_TRUE(start_mcp_server(state_));
    // The port is known only once the server has bound it, so it is read after the start.
    port_ = *mcp_status(*state_).port;
  }
  static void TearDownTestSuite() { stop_mcp_server(*state_); }

 protected:
  static inline std::shared_ptr<McpState> state_;
  static inline uint16_t port_ = 0;
};

// The expected replies also fix the order of the checks. An oversized Content-Length gives 413
// even with no Host and a wrong path. A foreign Host gives 403 before the path or method is looked
// at, and a GET without a token gives 405, not 401.
TEST_P(McpServerHttp, AnswersExactly) {
  const HttpCase& c = GetParam();
  EXPECT_EQ(raw_exchange(port_, build(c)), c.expected) << build(c);
}

// Passes the host and token checks. It has no Origin line: a missing Origin is accepted, while a
// foreign one is refused.
const std::string kGood =
    "Host: 127.0.0.1\r\nAuthorization: Bearer TOKEN\r\nContent-Length: LENGTH\r\n";

// Some expected values are worked out. In nesting_limit the object is level 1 and its first
// bracket stands in column 7, so the 512th bracket opens level 513 in column 518.
// 18446744073709551615 still fits in 64 bits and is refused as too large, but 99999999999999999999
// does not fit and counts as no length, which leaves an empty body and a parse error. In
// bytes_after_the_body_ignored, 40 is the length of kPing, so the second request is never parsed.
const HttpCase kHttpCases[] = {
    {"ping", "POST /mcp HTTP/1.1", kGood, kPing, kPong},
    {"host_localhost_plus_port", "POST /mcp HTTP/1.1",
     "Host: localhost:+80\r\nAuthorization: Bearer TOKEN\r\nContent-Length: LENGTH\r\n", kPing,
     kPong},
    {"host_upper_case_with_port", "POST /mcp HTTP/1.1",
     "Host: LOCALHOST:47320\r\nAuthorization: Bearer TOKEN\r\nContent-Length: LENGTH\r\n", kPing,
     kPong},
    {"host_ipv6", "POST /mcp HTTP/1.1",
     "Host: [::1]:47320\r\nAuthorization: Bearer TOKEN\r\nContent-Length: LENGTH\r\n", kPing,
     kPong},
    {"host_port_too_large", "POST /mcp HTTP/1.1",
     "Host: localhost:65536\r\nAuthorization: Bearer TOKEN\r\nContent-Length: LENGTH\r\n", kPing,
     kHost403},
    {"host_empty_port", "POST /mcp HTTP/1.1",
     "Host: localhost:\r\nAuthorization: Bearer TOKEN\r\nContent-Length: LENGTH\r\n", kPing,
     kHost403},
    {"host_ipv6_unbracketed", "POST /mcp HTTP/1.1",
     "Host: ::1\r\nAuthorization: Bearer TOKEN\r\nContent-Length: LENGTH\r\n", kPing, kHost403},
    {"host_trailing_dot", "POST /mcp HTTP/1.1",
     "Host: localhost.\r\nAuthorization: Bearer TOKEN\r\nContent-Length: LENGTH\r\n", kPing,
     kHost403},
    {"host_foreign", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.2\r\nAuthorization: Bearer TOKEN\r\nContent-Length: LENGTH\r\n", kPing,
     kHost403},
    {"host_missing", "POST /mcp HTTP/1.1",
     "Authorization: Bearer TOKEN\r\nContent-Length: LENGTH\r\n", kPing, kHost403},
    {"host_checked_before_path", "GET /elsewhere HTTP/1.1", "Host: example.com\r\n", "", kHost403},
    {"host_first_of_two_decides", "POST /mcp HTTP/1.1",
     "Host: evil.example\r\nHost: 127.0.0.1\r\nAuthorization: Bearer TOKEN\r\nContent-Length: "
     "LENGTH\r\n",
     kPing, kHost403},
    {"origin_null", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.1\r\nOrigin: null\r\nAuthorization: Bearer TOKEN\r\nContent-Length: LENGTH\r\n",
     kPing, kOrigin403},
    {"origin_foreign", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.1\r\nOrigin: https://evil.example\r\nAuthorization: Bearer "
     "TOKEN\r\nContent-Length: LENGTH\r\n",
     kPing, kOrigin403},
    {"origin_upper_case_scheme", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.1\r\nOrigin: HTTP://localhost\r\nAuthorization: Bearer "
     "TOKEN\r\nContent-Length: LENGTH\r\n",
     kPing, kOrigin403},
    {"origin_local", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.1\r\nOrigin: http://localhost:5173\r\nAuthorization: Bearer "
     "TOKEN\r\nContent-Length: LENGTH\r\n",
     kPing, kPong},
    {"path_trailing_slash", "POST /mcp/ HTTP/1.1", kGood, kPing, kPath404},
    {"path_upper_case", "POST /MCP HTTP/1.1", kGood, kPing, kPath404},
    {"path_absolute_url", "POST http://127.0.0.1/mcp HTTP/1.1", kGood, kPing, kPath404},
    {"path_with_query", "POST /mcp?session=1 HTTP/1.1", kGood, kPing, kPong},
    {"method_get", "GET /mcp HTTP/1.1", "Host: 127.0.0.1\r\n", "", kNotAllowed405},
    {"method_options", "OPTIONS /mcp HTTP/1.1", "Host: localhost\r\nOrigin: http://localhost\r\n",
     "", kNotAllowed405},
    {"method_lower_case", "post /mcp HTTP/1.1", kGood, kPing, kPong},
    {"http_1_0_and_no_version", "POST  /mcp", kGood, kPing, kPong},
    {"token_missing", "POST /mcp HTTP/1.1", "Host: 127.0.0.1\r\nContent-Length: LENGTH\r\n", kPing,
     kToken401},
    {"token_wrong", "POST /mcp HTTP/1.1",
     ("Host: 127.0.0.1\r\nAuthorization: Bearer " + std::string(64, 'b') +
      "\r\nContent-Length: LENGTH\r\n"),
     kPing, kToken401},
    {"token_scheme_in_capitals", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.1\r\nAuthorization: BEARER TOKEN\r\nContent-Length: LENGTH\r\n", kPing,
     kToken401},
    {"token_without_scheme", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.1\r\nAuthorization: TOKEN\r\nContent-Length: LENGTH\r\n", kPing, kToken401},
    {"token_lower_case_scheme_and_spaces", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.1\r\nAuthorization: bearer    TOKEN   \r\nContent-Length: LENGTH\r\n", kPing,
     kPong},
    {"expect_continue_before_401", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.1\r\nExpect: 100-CONTINUE\r\nContent-Length: LENGTH\r\n", kPing,
     "HTTP/1.1 100 Continue\r\n\r\n" + kToken401},
    {"header_case_spaces_and_plus", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.1\r\nAuthorization: Bearer TOKEN\r\n  cOnTeNt-LeNgTh  :  +LENGTH \r\nno colon "
     "here\r\n",
     kPing, kPong},
    {"last_content_length_counts", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.1\r\nAuthorization: Bearer TOKEN\r\nContent-Length: 2\r\nContent-Length: "
     "LENGTH\r\n",
     kPing, kPong},
    {"bytes_after_the_body_ignored", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.1\r\nAuthorization: Bearer TOKEN\r\nContent-Length: 40\r\n",
     kPing + "GET / HTTP/1.1\r\n\r\n", kPong},
    {"no_content_length_is_a_parse_error", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.1\r\nAuthorization: Bearer TOKEN\r\n", kPing,
     json_response(
         "400 Bad Request",
         R"({"error":{"code":-32700,"message":"parse error: syntax error while parsing value - unexpected end )"
         R"(of input; expected '[', '{', or a literal at line 1 column 1"},"id":null,"jsonrpc":"2.0"})")},
    {"content_length_too_large_for_64_bits", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.1\r\nAuthorization: Bearer TOKEN\r\nContent-Length: 99999999999999999999\r\n",
     "",
     json_response(
         "400 Bad Request",
         R"({"error":{"code":-32700,"message":"parse error: syntax error while parsing value - unexpected end )"
         R"(of input; expected '[', '{', or a literal at line 1 column 1"},"id":null,"jsonrpc":"2.0"})")},
    {"notification_202", "POST /mcp HTTP/1.1", kGood,
     R"({"jsonrpc":"2.0","method":"notifications/initialized"})", kNoBody202},
    {"empty_batch_202", "POST /mcp HTTP/1.1", kGood, "[]", kNoBody202},
    {"batch_of_non_requests_202", "POST /mcp HTTP/1.1", kGood,
     R"([1,"a",null,true,[],{"method":"ping","id":null}])", kNoBody202},
    {"mixed_batch_in_order", "POST /mcp HTTP/1.1", kGood,
     R"([{"jsonrpc":"2.0","id":1,"method":"ping"},{"jsonrpc":"2.0","method":"ping"},{"id":2,"method":"nope"}])",
     json_response(
         "200 OK",
         R"([{"id":1,"jsonrpc":"2.0","result":{}},)"
         R"({"error":{"code":-32601,"message":"method not found: nope"},"id":2,"jsonrpc":"2.0"}])")},
    {"byte_order_mark_refused", "POST /mcp HTTP/1.1", kGood, "\xEF\xBB\xBF" + kPing,
     json_response("400 Bad Request",
                   R"({"error":{"code":-32700,"message":"parse error: unexpected byte order mark )"
                   R"(at line 1 column 1"},"id":null,"jsonrpc":"2.0"})")},
    {"nesting_limit", "POST /mcp HTTP/1.1", kGood,
     R"({"id":)" + std::string(600, '[') + std::string(600, ']') + R"(,"method":"ping"})",
     json_response("400 Bad Request",
                   R"({"error":{"code":-32700,"message":"parse error: nesting deeper than 512 )"
                   R"(levels at line 1 column 518"},"id":null,"jsonrpc":"2.0"})")},
    {"head_too_large_431", "POST /mcp HTTP/1.1", ("X-Fill: " + std::string(80'000, 'x') + "\r\n"),
     "", kHead431},
    {"body_too_large_413", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.1\r\nAuthorization: Bearer TOKEN\r\nContent-Length: 1048577\r\n", "", kBody413},
    {"body_too_large_before_the_checks", "POST /elsewhere HTTP/1.1",
     "Content-Length: 18446744073709551615\r\n", "", kBody413},
    {"host_twice_even_both_local", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.1\r\nHost: localhost\r\nAuthorization: Bearer TOKEN\r\nContent-Length: "
     "LENGTH\r\n",
     kPing, kHost403},
    {"origin_twice_even_both_local", "POST /mcp HTTP/1.1",
     "Host: 127.0.0.1\r\nOrigin: http://localhost\r\nOrigin: http://127.0.0.1\r\n"
     "Authorization: Bearer TOKEN\r\nContent-Length: LENGTH\r\n",
     kPing, kOrigin403},
    {"body_at_the_limit_is_read", "POST /mcp HTTP/1.1", kGood,
     kPing + std::string(kMaxBodyBytes - kPing.size(), ' '), kPong},
};

// No case relies on an earlier one, so each can be run alone, for example with the filter
// Requests/McpServerHttp.AnswersExactly/nesting_limit.
INSTANTIATE_TEST_SUITE_P(Requests, McpServerHttp, ::testing::ValuesIn(kHttpCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(McpHostCheck, LocalHostForms) {
  // Spaces around the value and letter case do not matter. The port is judged by its value, not
  // its number of digits: 0065535 is 65535 and passes.
  for (const char* yes : {"localhost", "LOCALHOST:47320", "127.0.0.1:0", "[::1]:47320",
                          "localhost:+80", " localhost ", "localhost:0065535"}) {
    EXPECT_TRUE(is_local_host(yes)) << yes;
  }
  // A colon must be followed by a port from 0 to 65535, and an IPv6 address needs both brackets,
  // with nothing but a port after them.
  for (const char* no :
       {"localhost:", "localhost:65536", "::1", "[::1", "[::1]x", "[::1]:", "127.0.0.2",
        "localhost.", "localhost:+", "localhost:-1", "", "localhost:80x"}) {
    EXPECT_FALSE(is_local_host(no)) << no;
  }
}

// ---- One connection, handled directly over a socket pair -------------------------------------

struct Pair {
  UniqueFd client;
  UniqueFd server;
};

// Gives one connection without a port or a running server. Each end is owned by its UniqueFd, so
// the server end can be moved into the handler.
Pair socket_pair() {
  int fds[2];
  EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  // Asks for 2 MiB of send buffer, so that a whole head can be written before anything reads it.
  int big = 1 << 21;
  setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
  return {UniqueFd(fds[0]), UniqueFd(fds[1])};
}

// send() may take only part of the bytes, so it is repeated from where it stopped. A failure ends
// it quietly, because the handler may refuse and close while the client is still sending.
// MSG_NOSIGNAL makes that an error return instead of a SIGPIPE that would kill the test process.
void send_all(int fd, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

// With close_after false the client stays connected and silent, so the case must end by a refusal
// or by the socket timeout.
struct ConnectionCase {
  const char* name;
  std::string sent;
  bool close_after;  // the client shuts its side after sending
  std::string error;
};

class McpConnectionErrors : public ::testing::TestWithParam<ConnectionCase> {};

// Looks at the error that the handler returns; bytes sent back to the client are not read here.
TEST_P(McpConnectionErrors, EndWithoutAnAnswer) {
  const ConnectionCase& c = GetParam();
  auto state = load_mcp_config(test::enabled_dir("conn"));
  // Set before the handler starts. It is short because the cases with a silent client wait for all
  // of it.
  state->timings.socket_timeout = std::chrono::milliseconds(300);
  auto [client, server] = socket_pair();
  // The handler reads on its own thread while this one sends, so input larger than the socket
  // buffers cannot block the test. The lambda takes over the server end and is mutable so that it
  // can move it on. It borrows state, which is fine because get() below waits for it to finish.
  auto handled = std::async(std::launch::async, [&, server = std::move(server)]() mutable {
    return handle_mcp_connection(std::move(server), *state);
  });
  send_all(client.get(), c.sent);
  // Closes only the sending direction: the handler reads what was sent and then the end of the
  // stream.
  if (c.close_after) shutdown(client.get(), SHUT_WR);
  auto result = handled.get();
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), c.error);
}

// A head that passes every check, so that what follows it is read.
const std::string kHead =
    "POST /mcp HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer " + kToken + "\r\n";

// Each line is three bytes and has no colon. Being so short, they reach the limit on lines before
// the limit on bytes.
std::string one_byte_lines(size_t count) {
  std::string lines;
  for (size_t i = 0; i < count; ++i) lines += "X\r\n";
  return lines;
}

// The texts tell the phases apart: "read" is the head and "read body" what follows it. In
// client_closed_mid_body, 10 bytes are announced and 4 arrive. In head_not_utf8, "POST /mcp" fills
// bytes 0 to 8, so the stray lead byte, followed by a space, is byte 9.
const ConnectionCase kConnectionCases[] = {
    {"client_closed_early", "POST /mcp HTTP/1.1\r\nHost: loc", true, "client closed early"},
    {"headers_too_large", std::string(kMaxHeadBytes + 64, 'a'), false, "headers too large"},
    {"too_many_header_lines", "POST /mcp HTTP/1.1\r\n" + one_byte_lines(kMaxHeaderLines + 1), false,
     "too many header lines"},
    {"no_method", "\r\n\r\n", false, "no method"},
    {"no_path", "POST\r\nHost: localhost\r\n\r\n", false, "no path"},
    {"body_too_large", kHead + "Content-Length: 1048577\r\n\r\n", false, "body too large"},
    {"client_closed_mid_body", kHead + "Content-Length: 10\r\n\r\n{\"a\"", true,
     "client closed mid-body"},
    {"silent_client_times_out", "POST /mcp", false, "read: timed out"},
    {"silent_mid_body_times_out", kHead + "Content-Length: 10\r\n\r\n{", false,
     "read body: timed out"},
    {"head_not_utf8", "POST /mcp\xC3 HTTP/1.1\r\n\r\n", false, "invalid utf-8 sequence at byte 9"},
};

INSTANTIATE_TEST_SUITE_P(Connections, McpConnectionErrors, ::testing::ValuesIn(kConnectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(McpConnection, HeadEndingInTheReadThatPassesTheLimitIsAccepted) {
  // Default settings are enough: the request is a GET, which is answered with 405 before a token
  // is asked for.
  auto state = load_mcp_config(test::temp_dir("limit"));
  auto [client, server] = socket_pair();
  // The blank line straddles byte 65,536, so it arrives with the ninth 8 KiB read.
  std::string head = "GET /mcp HTTP/1.1\r\nHost: localhost\r\nX-Fill: ";
  // Pads to 65,534 bytes and adds the four that end the head, 65,538 in all. Eight reads bring
  // 65,536 bytes, with only the first \r\n of the ending, and the ninth brings the rest.
  head += std::string(kMaxHeadBytes - 2 - head.size(), 'x') + "\r\n\r\n";
  // Sent in full before the handler runs on this same thread, so the head has to fit in the socket
  // buffers.
  send_all(client.get(), head);
  auto result = handle_mcp_connection(std::move(server), *state);
  // Success means that the connection was answered, even though the answer is a 405.
  ASSERT_TRUE(result) << result.error();
  // Zeroed, and read with one byte to spare, so that the text is terminated when it becomes a
  // string.
  char answer[256] = {};
  ASSERT_GT(recv(client.get(), answer, sizeof answer - 1, 0), 0);
  EXPECT_EQ(std::string(answer), kNotAllowed405);
}

TEST(McpConnection, BeyondTheCapConnectionsWaitInTheBacklog) {
  using namespace std::chrono_literals;
  auto state = load_mcp_config(test::enabled_dir("cap"));
  ASSERT_TRUE(start_mcp_server(state));
  const uint16_t port = *mcp_status(*state).port;
  // Every place is held by a client that has sent half of its head.
  std::vector<UniqueFd> holding;
  // An unfinished head keeps the handler reading, so each of these clients occupies one place.
  for (size_t i = 0; i < kMaxMcpConnections; ++i) {
    holding.push_back(testing::connect_to(port));
    testing::send_text(holding.back(), "GET /mc");
  }
  UniqueFd waiting = testing::connect_to(port);  // the kernel completes it; nobody accepts it yet
  testing::send_text(waiting, "GET /mcp HTTP/1.1\r\nHost: localhost\r\n\r\n");
  // The silence shows that nobody has read this complete request. It must be observed while the
  // holders are still connected, since one of them ending would let this client in.
  EXPECT_EQ(testing::answer_within(waiting, 300ms), "<silent>");
  // Together with the "GET /mc" sent before, this completes "GET /mcp HTTP/1.1". The server
  // answers, closes, and so frees one place.
  testing::send_text(holding[0], "p HTTP/1.1\r\nHost: localhost\r\n\r\n");
  // Returns as soon as the server closes; 10 s is a bound for slow machines, not a delay.
  EXPECT_EQ(testing::answer_within(holding[0], 10s), kNotAllowed405);
  EXPECT_EQ(testing::answer_within(waiting, 10s),
            kNotAllowed405);  // accepted once a place was free
  stop_mcp_server(*state);
}

TEST(McpConnection, AFloodOfHeaderLinesIsRefusedWithoutHoldingIt) {
  using namespace std::chrono_literals;
  auto state = load_mcp_config(test::enabled_dir("flood"));
  ASSERT_TRUE(start_mcp_server(state));
  // Reset after the server has started, so that the peak measured below leaves out the cost of
  // starting it.
  ASSERT_TRUE(testing::reset_peak_memory());
  const long idle_kib = testing::memory_kib("VmHWM");
  UniqueFd client = testing::connect_to(*mcp_status(*state).port);
  // Sends from a second thread so that this one can read the answer while the flood is still
  // running. The thread ends when the server stops taking data.
  std::thread flood(
      [&] { testing::flood_header_lines(client, "POST /mcp HTTP/1.1\r\n", 6'700'000); });
  EXPECT_EQ(
      testing::answer_within(client, 20s),
      json_response("431 Request Header Fields Too Large", R"({"error":"too many header lines"})"));
  // Joined before the client socket goes away and before the peak is read, so the sender is
  // finished by then.
  flood.join();
  // Both figures are in KiB, so the bound is 8 MiB. The flood is 6.7 million lines of 3 bytes,
  // about 19 MiB, and keeping it all would go over.
  EXPECT_LT(testing::memory_kib("VmHWM") - idle_kib, 8 * 1024);
  stop_mcp_server(*state);
}

// ---- Slow clients beside a legitimate one ------------------------------------------------------

struct SlowCase {
  const char* name;
  std::string sent;   // what each slow client sends at first
  bool trickles;      // and then one byte more every 50 ms
  std::string heard;  // what each slow client receives before its connection closes
};

class McpSlowClients : public ::testing::TestWithParam<SlowCase> {};

// Slow clients take all the places first. The honest one can be served only if the server drops
// them by itself.
TEST_P(McpSlowClients, LeaveALegitimateClientServed) {
  using namespace std::chrono_literals;
  const SlowCase& c = GetParam();
  auto state = load_mcp_config(test::enabled_dir("slow"));
  // Has to be set before the start. A byte every 50 ms keeps a connection from falling silent, so
  // what ends the trickling cases is this limit on the request as a whole.
  state->timings.request_deadline = 300ms;
  ASSERT_TRUE(start_mcp_server(state));
  const uint16_t port = *mcp_status(*state).port;
  // More of them than there are places: the legitimate client waits behind some.
  std::vector<UniqueFd> slow;
  // The 8 beyond the cap wait in the backlog, ahead of the legitimate client, so places must come
  // free more than once before its turn.
  for (size_t i = 0; i < kMaxMcpConnections + 8; ++i) {
    slow.push_back(testing::connect_to(port));
    testing::send_text(slow.back(), c.sent);
  }
  // Atomic because this thread sets it while the trickling thread reads it.
  std::atomic<bool> done{false};
  std::thread trickle([&] {
    // Without trickles the loop ends at once, and the thread has nothing to do.
    while (c.trickles && !done) {
      // send_text gives up quietly on a connection that the server has closed, so the others go on
      // receiving bytes.
      for (const UniqueFd& client : slow) testing::send_text(client, "x");
      std::this_thread::sleep_for(50ms);
    }
  });
  UniqueFd legitimate = testing::connect_to(port);
  testing::send_text(
      legitimate, "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + kToken +
                      "\r\nContent-Length: " + std::to_string(kPing.size()) + "\r\n\r\n" + kPing);
  EXPECT_EQ(testing::answer_within(legitimate, 10s), kPong);
  done = true;
  // The thread borrows slow and done by reference, so it must finish before they go out of scope.
  trickle.join();
  // An empty heard means that the connection closed without an answer. A connection still open
  // after 10 s would add "<silent>" and fail the comparison.
  for (const UniqueFd& client : slow) EXPECT_EQ(testing::answer_within(client, 10s), c.heard);
  stop_mcp_server(*state);
}

// Stops inside a header value: each "x" that follows lengthens the value, and the head never ends.
const std::string kSlowHead = "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
// Passes the checks on the head, so the body is awaited. At one byte every 50 ms, 100,000 bytes
// would take 5,000 seconds.
const std::string kGoodHeadOfBody =
    "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + kToken +
    "\r\nContent-Length: 100000\r\n\r\n";

// The first three cases are cut off by the deadline without an answer. The last is refused as soon
// as its head is read, so its clients do hear a 401.
const SlowCase kSlowCases[] = {
    {"idle_connections", "", false, ""},
    {"trickling_heads", kSlowHead, true, ""},
    {"trickling_bodies", kGoodHeadOfBody, true, ""},
    // The token is checked on the head: the body it announces is never waited for.
    {"wrong_token_with_a_body_to_come",
     "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer wrong\r\n"
     "Content-Length: 1000000\r\n\r\n",
     false, kToken401},
};

INSTANTIATE_TEST_SUITE_P(Abuse, McpSlowClients, ::testing::ValuesIn(kSlowCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorv::mcp
