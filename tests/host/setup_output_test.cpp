// What start-up writes to standard error when a service cannot run or is
// switched off: the set-up hook still completes and shows the tray icon.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>

#include <fstream>
#include <future>
#include <thread>

#include "capture_stderr.h"
#include "lib/app.h"
#include "mcp/state.h"
#include "mcp_support.h"
#include "peers/peer_store.h"
#include "server/socket.h"
#include "server/sync_server_state.h"
#include "sync_test_support.h"

namespace quorv {
namespace {

using testing::capture_stderr;
using testing::TempDir;
using testing::TestApp;

size_t count_of(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A listener on 0.0.0.0:port that keeps the port from anyone else.
Socket hold_port(uint16_t port) {
  Socket held(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  if (::bind(held.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(held.fd(), 1) != 0)
    return Socket(-1);
  return held;
}

// Runs `body` on a thread of its own in a fresh network namespace, where no
// listener but the test's own exists. False where namespaces cannot be made.
template <class Body>
bool in_new_network_namespace(Body body) {
  std::packaged_task<bool()> task([&] {
    if (::unshare(CLONE_NEWNET) != 0) return false;
    body();
    return true;
  });
  auto ran = task.get_future();
  std::thread(std::move(task)).join();
  return ran.get();
}

// Narrows the calling thread's namespace to the ephemeral ports first..last.
bool set_ephemeral_range(uint16_t first, uint16_t last) {
  std::ofstream range("/proc/sys/net/ipv4/ip_local_port_range");
  range << first << ' ' << last << '\n';
  range.close();
  return static_cast<bool>(range);
}

TEST(SetupOutput, UnbindableSyncPortGivesOneLineAndStartUpCompletes) {
  constexpr uint16_t kSavedPort = 40000;
  TempDir dir;
  ASSERT_TRUE(set_self_port(*load_peer_store(dir.path()).value(), kSavedPort));
  auto app = std::make_shared<TestApp>(dir.path());

  bool held = false;
  std::expected<void, std::string> result;
  std::string written;
  // Only the saved port and one more exist for the fallback, and the test holds both.
  const bool entered = in_new_network_namespace([&] {
    if (!set_ephemeral_range(kSavedPort, kSavedPort + 1)) return;
    auto saved = hold_port(kSavedPort);
    auto fallback = hold_port(kSavedPort + 1);
    held = saved.valid() && fallback.valid();
    if (held) written = capture_stderr([&] { result = setup_app(app); });
  });
  if (!entered) GTEST_SKIP() << "needs root to make a network namespace";
  ASSERT_TRUE(held);

  ASSERT_TRUE(result) << result.error();
  EXPECT_TRUE(app->tray());
  const std::string line = "[quorv-sync] failed to start persistent server: ";
  EXPECT_EQ(count_of(written, line), 1u) << written;
  EXPECT_EQ(written.rfind(line, 0), 0u) << "a line of its own:\n" << written;
  EXPECT_TRUE(written.ends_with('\n'));
  auto server = app->state().try_get<SyncServerState>();
  ASSERT_TRUE(server && app->state().try_get<PeerStore>());
  EXPECT_EQ(**server->bound_port.lock(), std::nullopt);
}

TEST(SetupOutput, AiAccessSwitchedOffWritesNothingAboutIt) {
  TempDir dir;
  const std::string settings =
      "{\"enabled\":false,\"token\":\"" + std::string(64, 'a') + "\",\"port\":39300}";
  std::ofstream(dir.path() / "mcp_access.json") << settings;
  auto app = std::make_shared<TestApp>(dir.path());

  std::expected<void, std::string> result;
  const std::string written = capture_stderr([&] { result = setup_app(app); });
  ASSERT_TRUE(result) << result.error();
  EXPECT_TRUE(app->tray());
  EXPECT_EQ(written.find("mcp"), std::string::npos) << written;
  EXPECT_EQ(written.find("AI access"), std::string::npos) << written;
  // No server was started: its port would have been saved back into the file.
  EXPECT_EQ(mcp::test::read_file(dir.path() / "mcp_access.json"), settings);
  auto state = app->state().try_get<mcp::McpState>();
  ASSERT_TRUE(state);
  EXPECT_FALSE(state->running.load());
}

}  // namespace
}  // namespace quorv
