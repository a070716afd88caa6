// The files the host reads at start. One that cannot be read counts as absent
// with a line that says why, and the host starts; only a peer file that is
// there but cannot be read ends start-up, with its cause.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "capture_stderr.h"
#include "lib/app.h"
#include "mcp/state.h"
#include "peers/peer_store.h"
#include "server/sync_server_state.h"
#include "sync_test_support.h"

namespace quorv {
namespace {

using testing::TempDir;
using testing::TestApp;

struct Unreadable {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  std::string cause;
};

const std::vector<Unreadable>& unreadable_kinds() {
  static const std::vector<Unreadable> kinds{
      {"a folder", [](const auto& file) { std::filesystem::create_directory(file); },
       "Is a directory"},
      {"a loop of links", [](const auto& file) { std::filesystem::create_symlink(file, file); },
       "Too many levels of symbolic links"},
      {"a pipe", [](const auto& file) { ::mkfifo(file.c_str(), 0600); }, "not a regular file"},
      {"bytes that are not text",
       [](const auto& file) { std::ofstream(file) << "{\"enabled\":\xff}"; },
       "stream did not contain valid UTF-8"},
      {"no permission",
       [](const auto& file) {
         std::ofstream(file) << "{}";
         std::filesystem::permissions(file, std::filesystem::perms::none);
       },
       "Permission denied"},
  };
  return kinds;
}

// The system's superuser reads any file, whatever its permissions say.
bool skipped_here(const Unreadable& kind) {
  return kind.cause == "Permission denied" && ::geteuid() == 0;
}

TEST(StartFiles, AnUnreadableSettingsFileCountsAsAbsentAndTheHostStarts) {
  for (const char* name : {"mcp_access.json", "mcp_tokens.json", "sync_accepted.json"}) {
    for (const Unreadable& kind : unreadable_kinds()) {
      if (skipped_here(kind)) continue;
      SCOPED_TRACE(std::string(name) + " as " + kind.name);
      TempDir dir;
      kind.make(dir.path() / name);
      auto app = std::make_shared<TestApp>(dir.path());
      std::expected<void, std::string> started;
      const std::string logged = testing::capture_stderr([&] { started = setup_app(app); });
      ASSERT_TRUE(started) << started.error();
      EXPECT_NE(logged.find((dir.path() / name).string() + " cannot be read (" + kind.cause + ")"),
                std::string::npos)
          << logged;
      auto server = app->state().try_get<SyncServerState>();
      ASSERT_TRUE(server);
      EXPECT_EQ(testing::http_exchange(**server->bound_port.lock().value(),
                                       "GET /healthz HTTP/1.1\r\n\r\n"),
                testing::http_answer(200, "OK", R"({"ok":true})"));
      auto mcp = app->state().try_get<mcp::McpState>();
      ASSERT_TRUE(mcp);
      EXPECT_FALSE((*mcp->config.lock())->enabled);
      EXPECT_TRUE((*mcp->grants.lock())->token_digests.empty());
    }
  }
}

// A peer file whose metadata cannot be read is a missing store; one that is
// there but cannot be read is kept as it is and ends start-up.
TEST(StartFiles, APeerFileThatCannotBeReadEndsStartUpUnlessItIsNotThere) {
  for (const Unreadable& kind : unreadable_kinds()) {
    if (skipped_here(kind)) continue;
    SCOPED_TRACE(kind.name);
    TempDir dir;
    const auto file = dir.path() / "peers.json";
    kind.make(file);
    auto app = std::make_shared<TestApp>(dir.path());
    std::expected<void, std::string> started;
    const std::string logged = testing::capture_stderr([&] { started = setup_app(app); });
    if (kind.cause == "Too many levels of symbolic links") {
      ASSERT_TRUE(started) << started.error();
      EXPECT_NE(logged.find(file.string() + " cannot be read (" + kind.cause +
                            "); starting a fresh store"),
                std::string::npos)
          << logged;
      auto store = app->state().try_get<PeerStore>();
      ASSERT_TRUE(store);
      EXPECT_EQ(read_self_peer_id(*store).value().size(), 32u);
      EXPECT_TRUE(std::filesystem::is_regular_file(file));
    } else {
      ASSERT_FALSE(started);
      EXPECT_EQ(started.error(), "Failed to read peers.json: " + kind.cause);
      EXPECT_EQ(app->state().try_get<SyncServerState>(), nullptr);
    }
  }
}

}  // namespace
}  // namespace quorv
