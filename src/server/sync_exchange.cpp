#include "server/sync_exchange.h"

#include <openssl/crypto.h>

#include "common/base64.h"
#include "common/crypto.h"
#include "peers/peer_store.h"
#include "peers/sync_primitives.h"
#include "server/sync_server_state.h"

namespace quorv {

namespace {

SyncResponse refusal(std::string reason) {
  SyncResponse response;
  response.success = false;
  response.reason = std::move(reason);
  return response;
}

AnswerBody whole(const SyncResponse& response) { return {write_sync_response(response), {}, {}}; }

// True when `signature` is the base64 HMAC-SHA-256 of the exact body bytes
// under the decoded secret; any decoding failure or a tag of the wrong size is false.
bool signature_matches(std::string_view secret, std::string_view signature, std::string_view body) {
  auto key = base64_decode(secret);
  if (!key) return false;
  auto claimed = base64_decode(signature);
  if (!claimed) return false;
  const Sha256Digest computed = hmac_sha256(*key, bytes_of(body));
  if (claimed->size() != computed.size()) return false;
  return CRYPTO_memcmp(computed.data(), claimed->data(), computed.size()) == 0;
}

}  // namespace

std::expected<std::variant<SyncSender, SyncResponse>, std::string> identify_sender(
    const HeaderList& headers, SyncServerState& state) {
  const std::string_view auth = first_header(headers, kAuthHeader).value_or("");
  const size_t colon = auth.find(':');
  if (colon == std::string_view::npos) return refusal("bad_auth");
  std::string sender_id(auth.substr(0, colon));
  auto sender = get_peer(*state.peer_store, sender_id);
  if (!sender) return std::unexpected(sender.error());
  if (!*sender) return refusal("peer_not_found");
  return SyncSender{std::move(sender_id), std::string(auth.substr(colon + 1)), std::move(**sender)};
}

std::expected<AnswerBody, std::string> handle_sync_request(SyncSender sender, std::string body,
                                                           const SocketAddress& peer,
                                                           SyncServerState& state) {
  const std::string& sender_id = sender.id;
  const std::string_view signature = sender.signature;
  if (!signature_matches(sender.peer.shared_secret, signature, body))
    return whole(refusal("bad_auth"));

  auto request = read_sync_request(std::move(body));
  if (!request) return whole(refusal("bad_body:" + request.error()));
  if (auto skewed = check_request_clock(request->timestamp, unix_now()))
    return whole(refusal(std::move(*skewed)));

  std::shared_ptr<const Snapshot> published;
  {
    auto slot = state.snapshot.lock();
    if (!slot) return std::unexpected(slot.error());
    published = **slot;
  }
  if (!published) return whole(refusal("snapshot_missing"));
  if (!constant_time_equal(request->pin_hash, published->pin_hash)) {
    SyncResponse mismatch = refusal("pin_mismatch");
    mismatch.device_name = published->device_name;
    return whole(mismatch);
  }

  const uint64_t now = unix_now();
  auto admitted = admit_request(state, signature, request->timestamp, now);
  if (!admitted) return std::unexpected(admitted.error());
  if (*admitted) return whole(refusal(std::move(**admitted)));
  if (auto recorded =
          record_contact(*state.peer_store, sender_id, peer.ip, sender.peer.last_known_port, now);
      !recorded)
    return std::unexpected(recorded.error());
  if (auto recorded = record_sync_success(*state.peer_store, sender_id, now); !recorded)
    return std::unexpected(recorded.error());

  InboxItem item{sender_id, std::move(sender.peer.peer_name), std::move(request->data), now,
                 std::move(sender.peer.pin_hash)};
  if (auto queued = push_inbox_item(state, std::move(item)); !queued)
    return std::unexpected(queued.error());
  notify_sync_data_received(state, sender_id);

  SyncResponse accepted;
  accepted.success = true;
  accepted.reason = "ok";
  accepted.device_name = published->device_name;
  accepted.snapshot_age_secs =
      now > published->published_unix ? now - published->published_unix : 0;
  return AnswerBody{{}, std::move(published), write_sync_response_frame(accepted)};
}

}  // namespace quorv
