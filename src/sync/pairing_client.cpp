/*
 * Pairs this device with the host named in a scanned code. Everything that can fail locally (the
 * code, the address, this device's id, the secret, the server's port) is settled before the
 * request goes out. The peer is stored only after a readable, successful answer from the expected
 * host. A refusal comes back as a PairOutcome with success false, while local faults, an
 * unreachable host and unreadable 2xx answers come back as the error text.
 */
#include "sync/pairing_client.h"

#include <arpa/inet.h>

#include "common/crypto.h"
#include "peers/device_name.h"
#include "peers/peer_store.h"
#include "peers/sync_messages.h"
#include "peers/sync_primitives.h"
#include "server/own_device.h"
#include "server/sync_server_state.h"
#include "sync/http_client.h"

namespace quorv {

namespace {

constexpr size_t kSharedSecretBytes = 32;

PairOutcome refused(std::optional<std::string> message) {
  return PairOutcome{false, {}, {}, std::move(message)};
}

// A host that refuses answers with its reason in a PairResponse; that sentence
// is what the person reads. Any other answer says only that pairing failed.
std::string refusal_text(long status, std::string_view body) {
  // An unreadable body, a missing message and an empty one all fall through to the general
  // sentence.
  if (auto response = read_pair_response(body);
      response && response->message && !response->message->empty())
    return std::move(*response->message);
  return "Pair failed (" + status_text(status) +
         "): the other device gave no reason. Show a new code there and scan it again.";
}

// Only a literal IPv4 address may come from a scanned code, so a crafted code
// cannot send the PIN hash and a new secret to a host name of its choosing.
bool is_ipv4_literal(const std::string& ip) {
  // inet_pton returns 1 only for a full dotted address, so "192.168.1" and "host.local" are both
  // turned down.
  in_addr parsed{};
  return inet_pton(AF_INET, ip.c_str(), &parsed) == 1;
}

}  // namespace

std::expected<PairOutcome, std::string> sync_complete_pairing(
    const std::string& qr_json, const std::string& pin, SyncServerState& server, PeerStore& store,
    const std::optional<std::string>& device_name) {
  auto qr = read_pair_qr(qr_json);
  if (!qr) return std::unexpected("Invalid QR: " + qr.error());
  if (!is_ipv4_literal(qr->ip))
    return std::unexpected("Invalid QR: the address " + qr->ip + " is not an IPv4 address");

  std::string pin_hash = hash_to_hex(pin);
  auto self_id = read_self_peer_id(store);
  if (!self_id) return std::unexpected(self_id.error());
  auto secret_bytes = random_bytes(kSharedSecretBytes);
  if (!secret_bytes) return std::unexpected(secret_bytes.error());
  const std::string secret = base64_encode(*secret_bytes);
  auto port = bound_port_or_error(server, "Sync server isn't running yet \u2014 can't pair");
  if (!port) return std::unexpected(port.error());

  // The token and own id are moved out of their holders here; the secret and PIN hash stay, as the
  // stored peer needs them too.
  const std::string body = write_pair_request(
      PairRequest{std::move(qr->pairing_token), std::move(*self_id),
                  introduced_name(&store, device_name), pin_hash, secret, *port});
  auto answer = http_post({"http://" + qr->ip + ":" + std::to_string(qr->port) + "/pair",
                           {"Content-Type: application/json"},
                           body,
                           kPairTimeoutSecs});
  if (!answer) return std::unexpected("Failed to reach pairing host: " + answer.error());
  // A refusal whose body was cut short is still a refusal, but its partial text is replaced by an
  // empty one, giving the general sentence.
  if (answer->status < 200 || answer->status > 299)
    return refused(refusal_text(answer->status, answer->body_error.empty() ? answer->body : ""));
  if (!answer->body_error.empty()) return std::unexpected(std::string(kUnreadablePairAnswer));
  auto response = read_pair_response(answer->body);
  if (!response) return std::unexpected(std::string(kUnreadablePairAnswer));
  if (!response->success) return refused(std::move(response->message));
  // Compared before anything is stored, so an answer from another device leaves the peer store
  // unchanged.
  if (response->host_peer_id != qr->host_peer_id)
    return refused("The device that answered is not the device whose code was scanned.");

  Peer host;
  host.peer_id = response->host_peer_id;
  host.peer_name = clean_device_name(response->host_device_name);
  host.shared_secret = secret;
  host.pin_hash = std::move(pin_hash);
  host.last_known_ip = qr->ip;
  host.last_known_port = qr->port;
  host.last_seen_unix = unix_now();
  // Copied first, because the record is moved into the store on the next line and the outcome
  // still needs the name.
  std::string host_name = host.peer_name;
  if (auto stored = upsert_peer(store, std::move(host)); !stored)
    return std::unexpected(stored.error());
  return PairOutcome{true, std::move(response->host_peer_id), std::move(host_name), std::nullopt};
}

}  // namespace quorv
