#include "server/sync_exchange.h"

#include <openssl/crypto.h>

#include <algorithm>

#include "common/base64.h"
#include "common/brotli_body.h"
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

// The body as the sender wrote it: decoded when it came brotli-coded.
std::expected<std::string, std::string> decoded_body(std::string body,
                                                     const std::optional<std::string>& coding) {
  if (!coding || ascii_lower(*coding) == "identity") return body;
  if (ascii_lower(*coding) != kBrotliCoding)
    return std::unexpected("unsupported content coding " + *coding);
  return brotli_decompress(body, kMaxInflatedBodyBytes);
}

// The published snapshot, shared rather than copied; the lock is held only to take it.
std::expected<std::shared_ptr<const Snapshot>, std::string> copy_published(SyncServerState& state) {
  auto slot = state.snapshot.lock();
  if (!slot) return std::unexpected(slot.error());
  return **slot;
}

// "snapshot_missing" or "pin_mismatch", or none when the snapshot may be sent.
// The request's PIN hash must be both the published one and the one the
// sender was paired under: a device paired by one family member never gets
// another's snapshot, nor has its own queued as theirs.
std::optional<SyncResponse> refuse_for(const std::shared_ptr<const Snapshot>& published,
                                       const std::string& pin_hash, const Peer& sender) {
  if (!published) return refusal("snapshot_missing");
  if (constant_time_equal(pin_hash, published->pin_hash) &&
      constant_time_equal(pin_hash, sender.pin_hash))
    return std::nullopt;
  SyncResponse mismatch = refusal("pin_mismatch");
  mismatch.device_name = published->device_name;
  return mismatch;
}

}  // namespace

SyncCodings sync_codings(const HeaderList& headers) {
  auto coding = first_header(headers, "content-encoding");
  return {coding ? std::optional<std::string>(*coding) : std::nullopt,
          accepts_coding(headers, kBrotliCoding)};
}

std::expected<std::variant<SyncSender, SyncResponse>, std::string> identify_sender(
    const HeaderList& headers, SyncServerState& state) {
  const std::string_view auth = first_header(headers, kAuthHeader).value_or("");
  const size_t colon = auth.find(':');
  if (colon == std::string_view::npos) return refusal("bad_auth");
  std::string sender_id(auth.substr(0, colon));
  auto pairings = pairings_of(*state.peer_store, sender_id);
  if (!pairings) return std::unexpected(pairings.error());
  if (pairings->empty()) return refusal(std::string(kPeerNotFound));
  return SyncSender{std::move(sender_id), std::string(auth.substr(colon + 1)),
                    std::move(*pairings)};
}

std::expected<AnswerBody, std::string> handle_sync_request(SyncSender sender, std::string body,
                                                           const SyncCodings& codings,
                                                           const SocketAddress& peer,
                                                           SyncServerState& state) {
  const std::string& sender_id = sender.id;
  const std::string_view signature = sender.signature;
  // Each family member's pairing has a secret of its own.
  auto signer = std::ranges::find_if(sender.pairings, [&](const Peer& pairing) {
    return signature_matches(pairing.shared_secret, signature, body);
  });
  if (signer == sender.pairings.end()) return whole(refusal("bad_auth"));
  Peer& paired = *signer;
  const PeerKey key(sender_id, paired.pin_hash);

  // Only a signed body is decoded, so no stranger can make this device inflate one.
  auto decoded = decoded_body(std::move(body), codings.body);
  if (!decoded) return whole(refusal(std::string(kBadBody) + decoded.error()));
  auto request = read_sync_request(std::move(*decoded));
  if (!request) return whole(refusal(std::string(kBadBody) + request.error()));
  if (auto skewed = check_request_clock(request->timestamp, unix_now()))
    return whole(refusal(std::move(*skewed)));

  auto published = copy_published(state);
  if (!published) return std::unexpected(published.error());
  if (auto refused = refuse_for(*published, request->pin_hash, paired)) return whole(*refused);

  const uint64_t now = unix_now();
  auto admitted = admit_request(state, signature, request->timestamp, now);
  if (!admitted) return std::unexpected(admitted.error());
  if (*admitted) return whole(refusal(std::move(**admitted)));
  // Only now, for a request answered once: the answer holds this device's data
  // as of now, where the pages can give it, still under the sender's PIN.
  refresh_published_snapshot(state);
  published = copy_published(state);
  if (!published) return std::unexpected(published.error());
  if (auto refused = refuse_for(*published, request->pin_hash, paired)) return whole(*refused);
  if (auto recorded = record_contact(*state.peer_store, key, peer.ip, paired.last_known_port, now);
      !recorded)
    return std::unexpected(recorded.error());
  if (auto recorded = record_sync_success(*state.peer_store, key, now); !recorded)
    return std::unexpected(recorded.error());

  InboxItem item{sender_id, std::move(paired.peer_name), std::move(request->data), now,
                 std::move(paired.pin_hash)};
  if (auto queued = push_inbox_item(state, std::move(item)); !queued)
    return std::unexpected(queued.error());
  notify_sync_data_received(state, sender_id);

  SyncResponse accepted;
  accepted.success = true;
  accepted.reason = "ok";
  accepted.device_name = (*published)->device_name;
  accepted.snapshot_age_secs =
      now > (*published)->published_unix ? now - (*published)->published_unix : 0;
  return AnswerBody{
      {}, std::move(*published), write_sync_response_frame(accepted), codings.brotli_answer};
}

}  // namespace quorv
