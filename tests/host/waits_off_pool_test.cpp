// Commands that wait run on threads of their own: calls to a peer that never
// answers leave the fixed task pool free for the quick commands.
#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "llm/llm_state.h"
#include "peers/peer_store.h"
#include "peers/sync_primitives.h"
#include "server/socket.h"
#include "sync_test_support.h"

namespace quorv {
namespace {

using namespace std::chrono_literals;

// A listener that never accepts: connections complete in its backlog and
// their requests are never read.
struct SilentPeer {
  Socket listener{::socket(AF_INET, SOCK_STREAM, 0)};
  uint16_t port = 0;
  SilentPeer() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(listener.fd(), reinterpret_cast<sockaddr*>(&address), size);
    ::listen(listener.fd(), 16);
    ::getsockname(listener.fd(), reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
  }
};

TEST(WaitsOffThePool, StatusAnswersWhileEightSyncsWaitOnASilentPeer) {
  testing::SyncHost host;
  ASSERT_TRUE(host.state);
  host.app->state().manage(std::make_shared<llm::LlmState>(llm::ModelSource{}));
  SilentPeer silent;
  Peer peer;
  peer.peer_id = "silent";
  peer.shared_secret = base64_encode(std::vector<uint8_t>(32, 7));
  peer.pin_hash = hash_to_hex("1234");
  peer.last_known_ip = "127.0.0.1";
  peer.last_known_port = silent.port;
  ASSERT_TRUE(upsert_peer(*host.state->peer_store, peer));

  std::vector<std::future<testing::Answer>> syncs;
  for (int i = 0; i < 8; ++i) {
    syncs.push_back(std::async(std::launch::async, [&] {
      return host.app->call("sync_to_peer", {{"peerId", "silent"}, {"pin", "1234"}, {"data", "d"}});
    }));
  }
  std::this_thread::sleep_for(200ms);  // let the eight reach the silent peer
  auto status = std::async(std::launch::async, [&] { return host.app->call("llm_model_status"); });
  // The syncs wait 30 s for their answer; the status must not wait behind them.
  ASSERT_EQ(status.wait_for(10s), std::future_status::ready);
  EXPECT_TRUE(status.get().ok);
  for (auto& sync : syncs) EXPECT_EQ(sync.wait_for(0s), std::future_status::timeout);

  silent.listener.close();  // resets the waiting connections, so the syncs end
  for (auto& sync : syncs) {
    testing::Answer answer = sync.get();
    ASSERT_TRUE(answer.ok) << answer.text;
    EXPECT_TRUE(answer.json()["reason"].get<std::string>().starts_with("unreachable:"))
        << answer.text;
  }
}

}  // namespace
}  // namespace quorv
