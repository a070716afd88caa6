// The sync server under clients that do not play along: more connections
// than the cap, a client that trickles, a large body from nobody we know, and
// a fault inside the accept loop.
#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "capture_stderr.h"
#include "loopback_client.h"
#include "peers/peer_store.h"
#include "server/http_request.h"
#include "server/sync_server.h"
#include "server/sync_server_state.h"
#include "sync_test_support.h"

namespace quorv {
namespace {

using namespace std::chrono_literals;
using testing::answer_within;
using testing::connect_to;
using testing::http_answer;
using testing::send_text;
using testing::TempDir;

// Polls the captured standard error (see capture_stderr) until it holds `text`.
bool logged_soon(const std::string& text) {
  const auto file =
      std::filesystem::temp_directory_path() / ("quorv-stderr-" + std::to_string(::getpid()));
  for (int i = 0; i < 500; ++i) {
    std::ifstream in(file, std::ios::binary);
    std::string seen{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (seen.find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

const std::string kHealthy = http_answer(200, "OK", R"({"ok":true})");
constexpr const char* kHealthz = "GET /healthz HTTP/1.1\r\n\r\n";

// A server of its own with the limits a test sets.
struct LimitedServer {
  TempDir dir;
  std::shared_ptr<SyncServerState> state;
  uint16_t port = 0;

  explicit LimitedServer(SyncLimits limits, std::function<void()> after_accept = {}) {
    state = std::make_shared<SyncServerState>(load_peer_store(dir.path()).value());
    state->limits = limits;
    state->after_accept = std::move(after_accept);
    port = start_sync_server(state).value();
  }
};

TEST(SyncLimits, AtTheCapTheLongestWaitingHeadMakesRoom) {
  LimitedServer server({.max_connections = 3});
  // Oldest of all, but its head is in: it is cut off only after every head.
  UniqueFd sending_body = connect_to(server.port);
  send_text(sending_body, "POST /pair HTTP/1.1\r\nContent-Length: 1\r\n\r\n");
  UniqueFd older = connect_to(server.port), newer = connect_to(server.port);
  send_text(older, "GET /heal");
  send_text(newer, "GET /heal");
  EXPECT_EQ(answer_within(newer, 300ms), "<silent>");  // all three hold their places now

  const std::string cut =
      "[quorv-sync] connection error: cut off to make room: the server was full\n";
  std::string logged = testing::capture_stderr([&] {
    EXPECT_EQ(testing::http_exchange(server.port, kHealthz), kHealthy);
    EXPECT_EQ(answer_within(older, 10s), "");  // closed without an answer
    UniqueFd newest = connect_to(server.port);
    send_text(newest, "GET /heal");
    EXPECT_EQ(answer_within(newest, 300ms), "<silent>");
    EXPECT_EQ(testing::http_exchange(server.port, kHealthz), kHealthy);
    EXPECT_EQ(answer_within(newer, 10s), "");
    EXPECT_TRUE(logged_soon(cut + cut));
  });
  EXPECT_EQ(logged, cut + cut);
  send_text(sending_body, "x");
  EXPECT_NE(answer_within(sending_body, 10s).find("HTTP/1.1 400 Bad Request"), std::string::npos);
}

TEST(SyncLimits, ATricklingClientIsCutOffAtTheWholeDeadline) {
  LimitedServer server({.connection_deadline = 500ms});
  std::string logged = testing::capture_stderr([&] {
    UniqueFd client = connect_to(server.port);
    // One byte every 50 ms never trips the per-read limit; the whole deadline ends it.
    std::string answer;
    for (char c : std::string("GET /healthz HTTP/1.1\r\nX-Slow: ") + std::string(200, 'x')) {
      send_text(client, std::string_view(&c, 1));
      answer = answer_within(client, 50ms);
      if (answer != "<silent>") break;
    }
    EXPECT_EQ(answer, "");  // closed without an answer
    EXPECT_TRUE(logged_soon("connection error: read headers: connection deadline passed\n"));
  });
  EXPECT_NE(logged.find("[quorv-sync] connection error: read headers: connection deadline passed"),
            std::string::npos)
      << logged;
}

TEST(SyncLimits, AHeadNotFinishedInTimeIsCutOffLongBeforeTheWholeDeadline) {
  LimitedServer server({.head_deadline = 300ms});
  std::string logged = testing::capture_stderr([&] {
    UniqueFd client = connect_to(server.port);
    send_text(client, "GET /healthz HTTP/1.1\r\n");
    EXPECT_EQ(answer_within(client, 10s), "");  // closed without an answer
    EXPECT_TRUE(logged_soon("connection error: read headers: request head deadline passed\n"));
  });
  EXPECT_EQ(logged, "[quorv-sync] connection error: read headers: request head deadline passed\n");
}

TEST(SyncLimits, RequestsOverTheLimitsAreAnsweredThenClosed) {
  LimitedServer server({});
  const struct {
    const char* name;
    std::string request;
    std::string answer;
  } cases[] = {
      {"head", "GET /healthz HTTP/1.1\r\nX-Fill: " + std::string(kMaxHeadBytes, 'x'),
       http_answer(431, "Request Header Fields Too Large",
                   R"({"error":"header section too large"})")},
      {"body", "POST /sync HTTP/1.1\r\nContent-Length: 33554433\r\n\r\n",
       http_answer(413, "Content Too Large", R"j({"error":"body too large (33554433 bytes)"})j")},
      {"largest length", "POST /pair HTTP/1.1\r\nContent-Length: 18446744073709551615\r\n\r\n",
       http_answer(413, "Content Too Large",
                   R"j({"error":"body too large (18446744073709551615 bytes)"})j")},
  };
  for (const auto& c : cases) {
    UniqueFd client = connect_to(server.port);
    std::thread sender([&] { send_text(client, c.request); });
    EXPECT_EQ(answer_within(client, 20s), c.answer) << c.name;
    sender.join();
  }
}

TEST(SyncLimits, AFloodOfHeaderLinesIsRefusedWithoutHoldingIt) {
  LimitedServer server({});
  ASSERT_TRUE(testing::reset_peak_memory());
  const long idle_kib = testing::memory_kib("VmHWM");
  UniqueFd client = connect_to(server.port);
  std::thread flood(
      [&] { testing::flood_header_lines(client, "GET /healthz HTTP/1.1\r\n", 6'700'000); });
  EXPECT_EQ(answer_within(client, 20s), http_answer(431, "Request Header Fields Too Large",
                                                    R"({"error":"too many header lines"})"));
  flood.join();
  EXPECT_LT(testing::memory_kib("VmHWM") - idle_kib, 8 * 1024);
}

std::string refusal(const std::string& reason) {
  return http_answer(200, "OK",
                     R"({"success":false,"reason":")" + reason +
                         R"(","data":null,"device_name":null,"snapshot_age_secs":null})");
}

TEST(SyncLimits, ALargeBodyFromNobodyWeKnowIsAnsweredWithoutHoldingIt) {
  // Most of the byte budget is held by a head that never ends: what is left
  // takes a head and its first read, never a body of this size.
  LimitedServer server({.max_buffered_bytes = 64 * 1024});
  UniqueFd hog = connect_to(server.port);
  send_text(hog, "GET / HTTP/1.1\r\nX-Fill: " + std::string(40 * 1024, 'x'));
  std::this_thread::sleep_for(100ms);  // let the server read what the hog sent

  const std::string body(31 * 1024 * 1024, 'b');
  const struct {
    std::string auth;
    std::string reason;
  } cases[] = {{"", "bad_auth"},
               {"X-Quorv-Auth: no-colon\r\n", "bad_auth"},
               {"X-Quorv-Auth: 00ff:c2lnbmF0dXJl\r\n", "peer_not_found"}};
  for (const auto& c : cases) {
    UniqueFd client = connect_to(server.port);
    // The whole body goes out before the answer is read, as a peer does.
    std::thread sender([&] { send_text(client, testing::post("/sync", body, c.auth)); });
    std::string answer = answer_within(client, 20s);
    sender.join();
    EXPECT_EQ(answer, refusal(c.reason)) << c.auth;
  }
}

TEST(SyncLimits, AFaultInsideTheAcceptLoopLogsOneLineAndAcceptingGoesOn) {
  std::atomic<int> accepted{0};
  LimitedServer server({}, [&] {
    if (accepted++ == 0) throw std::runtime_error("test fault");
  });
  std::string logged = testing::capture_stderr([&] {
    UniqueFd dropped = connect_to(server.port);
    EXPECT_EQ(answer_within(dropped, 10s), "");  // closed as the fault unwound
    EXPECT_TRUE(logged_soon("accept loop error"));
    EXPECT_EQ(testing::http_exchange(server.port, kHealthz), kHealthy);
  });
  EXPECT_EQ(logged, "[quorv-sync] accept loop error: test fault\n");
}

}  // namespace
}  // namespace quorv
