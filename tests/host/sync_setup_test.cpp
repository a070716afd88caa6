// The sync steps of the set-up hook: the peer store loaded (its error ends
// start-up), the server started and both states registered.
#include <gtest/gtest.h>

#include <fstream>

#include "lib/app.h"
#include "peers/peer_store.h"
#include "server/sync_server.h"
#include "sync_test_support.h"

namespace quorv {
namespace {

using testing::TempDir;
using testing::TestApp;

TEST(SyncSetup, StartsTheServerAndRegistersBothStates) {
  TempDir dir;
  auto app = std::make_shared<TestApp>(dir.path());
  ASSERT_TRUE(setup_app(app));
  auto server = app->state().try_get<SyncServerState>();
  auto store = app->state().try_get<PeerStore>();
  ASSERT_TRUE(server && store);
  EXPECT_EQ(server->peer_store, store);
  const uint16_t port = **server->bound_port.lock().value();
  EXPECT_EQ(read_self_port(*store).value(), port);
  EXPECT_EQ(testing::http_exchange(port, "GET /healthz HTTP/1.1\r\n\r\n"),
            testing::http_answer(200, "OK", R"({"ok":true})"));

  // A restart in the same folder keeps the saved port and the device's id.
  const std::string id = read_self_peer_id(*store).value();
  auto again = std::make_shared<TestApp>(dir.path());
  ASSERT_TRUE(start_sync_service(again, dir.path()));
  auto restarted = again->state().try_get<PeerStore>();
  EXPECT_EQ(read_self_peer_id(*restarted).value(), id);
  EXPECT_NE(read_self_port(*restarted).value(), std::nullopt);
}

TEST(SyncSetup, SavedPortIsTakenBackWhenFreeElseReplaced) {
  TempDir dir;
  auto store = load_peer_store(dir.path()).value();
  const uint16_t free_port = testing::closed_port();
  ASSERT_TRUE(set_self_port(*store, free_port));
  auto first = std::make_shared<SyncServerState>(store);
  EXPECT_EQ(start_sync_server(first).value(), free_port);

  // That port is now held: the next start makes one attempt, then takes and saves a new one.
  auto second = std::make_shared<SyncServerState>(store);
  const uint16_t moved = start_sync_server(second).value();
  EXPECT_NE(moved, free_port);
  EXPECT_EQ(read_self_port(*store).value(), moved);
  EXPECT_EQ(**second->bound_port.lock().value(), moved);
}

TEST(SyncSetup, UnreadablePeerFileEndsStartUp) {
  TempDir dir;
  std::ofstream(dir.path() / "peers.json") << "{\"version\":\xff}";
  auto app = std::make_shared<TestApp>(dir.path());
  auto result = setup_app(app);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "Failed to read peers.json: stream did not contain valid UTF-8");
  EXPECT_EQ(app->state().try_get<SyncServerState>(), nullptr);
}

}  // namespace
}  // namespace quorv
