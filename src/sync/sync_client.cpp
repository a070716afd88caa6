#include "sync/sync_client.h"

#include "common/crypto.h"
#include "peers/peer_store.h"
#include "peers/sync_messages.h"
#include "peers/sync_primitives.h"
#include "server/own_device.h"
#include "sync/http_client.h"

namespace quorv {

namespace {

SyncOutcome local_outcome(const Peer& peer, std::string reason) {
  return SyncOutcome{false,          std::move(reason), peer.peer_id,
                     peer.peer_name, std::nullopt,      std::nullopt};
}

}  // namespace

std::expected<SyncOutcome, std::string> sync_to_peer(PeerStore& store, const std::string& peer_id,
                                                     const std::string& pin, std::string data) {
  auto found = get_peer(store, peer_id);
  if (!found) return std::unexpected(found.error());
  if (!*found) return std::unexpected("Unknown peer: " + peer_id);
  const Peer peer = std::move(**found);
  auto self_id = read_self_peer_id(store);
  if (!self_id) return std::unexpected(self_id.error());

  if (peer.last_known_ip.empty() || peer.last_known_port == 0)
    return local_outcome(peer, "no_known_ip");
  std::string pin_hash = hash_to_hex(pin);
  if (!constant_time_equal(pin_hash, peer.pin_hash))
    return local_outcome(peer, "local_pin_mismatch");

  // The request is signed and sent around the data itself, never copied
  // whole, and the data goes before the answer is read.
  const DataFrame frame = write_sync_request_frame(
      SyncRequest{{}, std::move(pin_hash), unix_now(), local_device_name()});
  auto auth = auth_header_value(*self_id, peer.shared_secret, FramedMessage(frame, data));
  if (!auth) return std::unexpected(auth.error());

  FramedMessage body(frame, data);
  auto answer = http_post(
      {"http://" + peer.last_known_ip + ":" + std::to_string(peer.last_known_port) + "/sync",
       {std::string(kAuthHeaderName) + ": " + *auth, "Content-Type: application/json"},
       {},
       kSyncTimeoutSecs,
       &body});
  std::string().swap(data);
  if (!answer) {
    auto cleared = record_sync_failure(store, peer.peer_id, unix_now());
    if (!cleared) return std::unexpected(cleared.error());
    if (*cleared) {
      (void)remove_peer(store, peer.peer_id);  // a peer that stays is retried next time
      return local_outcome(peer, "unreachable_cleared:" + answer.error());
    }
    return local_outcome(peer, "unreachable:" + answer.error());
  }
  if (answer->status < 200 || answer->status > 299)
    return local_outcome(peer, "http_" + std::to_string(answer->status));
  if (!answer->body_error.empty())
    return std::unexpected("Failed to parse sync response: " + answer->body_error);
  auto response = read_sync_response(std::move(answer->body));
  if (!response) return std::unexpected("Failed to parse sync response: " + response.error());

  if (response->success) {
    if (auto recorded = record_sync_success(store, peer.peer_id, unix_now()); !recorded)
      return std::unexpected(recorded.error());
  }
  return SyncOutcome{response->success, std::move(response->reason), peer.peer_id,
                     peer.peer_name,    std::move(response->data),   response->snapshot_age_secs};
}

}  // namespace quorv
