#include "sync/sync_client.h"

#include "common/brotli_body.h"
#include "common/crypto.h"
#include "peers/device_name.h"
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

// One request, signed over the bytes it sends: the brotli stream of the framed
// message, the plain message decoded back from that stream, or, without a
// stream, the frame sent around the caller's data a piece at a time, so that
// the data is never copied whole.
struct OutgoingRequest {
  DataFrame frame;
  // The body when it is not sent around the data.
  std::optional<std::string> whole;
  bool brotli = false;
  size_t plain_size = 0;  // of the framed message
  std::string auth;
};

std::expected<void, std::string> sign(OutgoingRequest& request, const Peer& peer,
                                      const std::string& self_id, std::string_view data) {
  auto auth = request.whole ? auth_header_value(self_id, peer.shared_secret, *request.whole)
                            : auth_header_value(self_id, peer.shared_secret,
                                                FramedMessage(request.frame, data));
  if (!auth) return std::unexpected(auth.error());
  request.auth = std::move(*auth);
  return {};
}

// The request brotli-coded; out of memory for the compressed copy, plain.
std::expected<OutgoingRequest, std::string> coded_request(const Peer& peer,
                                                          const std::string& self_id,
                                                          const std::string& pin_hash,
                                                          std::string_view data) {
  OutgoingRequest request;
  request.frame = write_sync_request_frame(
      SyncRequest{{}, pin_hash, unix_now(), name_with_id(local_device_name(), self_id)});
  FramedMessage message(request.frame, data);
  request.plain_size = message.size();
  if (auto compressed = brotli_compress([&] { return message.next(); }, message.size())) {
    request.whole = std::move(*compressed);
    request.brotli = true;
  }
  if (auto signed_ = sign(request, peer, self_id, data); !signed_)
    return std::unexpected(signed_.error());
  return request;
}

// The same request plain, its bytes decoded back from the coded copy: the
// caller's data is no longer held once that copy exists.
std::expected<OutgoingRequest, std::string> plain_again(OutgoingRequest coded, const Peer& peer,
                                                        const std::string& self_id) {
  auto plain = brotli_decompress(*coded.whole, coded.plain_size);
  if (!plain) return std::unexpected("decode the sync request: " + plain.error());
  coded.whole = std::move(*plain);
  coded.brotli = false;
  if (auto signed_ = sign(coded, peer, self_id, {}); !signed_)
    return std::unexpected(signed_.error());
  return coded;
}

// Either way the answer may come brotli-coded.
std::expected<HttpAnswer, std::string> post(const Peer& peer, const OutgoingRequest& request,
                                            std::string_view data) {
  std::vector<std::string> headers{std::string(kAuthHeaderName) + ": " + request.auth,
                                   "Content-Type: application/json",
                                   "Accept-Encoding: " + std::string(kBrotliCoding)};
  if (request.brotli) headers.push_back("Content-Encoding: " + std::string(kBrotliCoding));
  FramedMessage plain(request.frame, data);
  return http_post(
      {"http://" + peer.last_known_ip + ":" + std::to_string(peer.last_known_port) + "/sync",
       std::move(headers), request.whole ? std::string_view(*request.whole) : std::string_view(),
       kSyncTimeoutSecs, request.whole ? nullptr : &plain});
}

// The other device read the coded request as a plain one and could not parse
// it. Such a refusal is short; an answer with a snapshot is not looked at twice.
bool refused_body(const std::expected<HttpAnswer, std::string>& answer) {
  constexpr size_t kRefusalSize = 65'536;
  if (!answer || answer->status != 200 || !answer->body_error.empty() ||
      answer->body.size() > kRefusalSize)
    return false;
  auto response = read_sync_response(answer->body);
  return response && !response->success && response->reason &&
         response->reason->starts_with(kBadBody);
}

}  // namespace

std::expected<SyncOutcome, std::string> sync_to_peer(PeerStore& store, const std::string& peer_id,
                                                     const std::string& pin, std::string data) {
  // The pairing of the family member signed in, when the device has one.
  std::string pin_hash = hash_to_hex(pin);
  auto found = get_peer(store, PeerKey(peer_id, pin_hash));
  if (found && !*found) found = get_peer(store, peer_id);
  if (!found) return std::unexpected(found.error());
  if (!*found) return std::unexpected("Unknown peer: " + peer_id);
  const Peer peer = std::move(**found);
  const PeerKey pairing(peer.peer_id, peer.pin_hash);
  auto self_id = read_self_peer_id(store);
  if (!self_id) return std::unexpected(self_id.error());

  if (peer.last_known_ip.empty() || peer.last_known_port == 0)
    return local_outcome(peer, "no_known_ip");
  if (!constant_time_equal(pin_hash, peer.pin_hash))
    return local_outcome(peer, "local_pin_mismatch");

  auto request = coded_request(peer, *self_id, pin_hash, data);
  if (!request) return std::unexpected(request.error());
  // The coded copy stands for the data from here on, so that the data is not
  // held beside the answer.
  if (request->brotli) std::string().swap(data);
  auto answer = post(peer, *request, data);
  // A device that reads only plain bodies could not read the coded one; it
  // gets the request again as it expects it.
  if (request->brotli && refused_body(answer)) {
    auto plain = plain_again(std::move(*request), peer, *self_id);
    if (!plain) return std::unexpected(plain.error());
    answer = post(peer, *plain, data);
  }
  std::string().swap(data);
  if (!answer) {
    auto cleared = record_sync_failure(store, pairing, unix_now());
    if (!cleared) return std::unexpected(cleared.error());
    if (*cleared) {
      (void)remove_peer(store, pairing);  // a peer that stays is retried next time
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
    if (auto recorded = record_sync_success(store, pairing, unix_now()); !recorded)
      return std::unexpected(recorded.error());
  } else if (response->reason == kPeerNotFound) {
    // The other device unpaired this one: forget it here too rather than
    // failing the same way at every sync; a pairing starts afresh.
    (void)remove_peer(store, pairing);
  }
  return SyncOutcome{response->success, std::move(response->reason), peer.peer_id,
                     peer.peer_name,    std::move(response->data),   response->snapshot_age_secs};
}

}  // namespace quorv
