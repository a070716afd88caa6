// The sync steps of the set-up hook: the peer store loaded (its error ends
// start-up), the server started and both states registered.
#include <gtest/gtest.h>

#include <fstream>

#include "lib/app.h"
#include "peers/peer_store.h"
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
