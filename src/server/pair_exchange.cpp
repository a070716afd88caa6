#include "server/pair_exchange.h"

#include "common/crypto.h"
#include "peers/device_name.h"
#include "peers/peer_store.h"
#include "peers/sync_primitives.h"
#include "server/own_device.h"
#include "server/pairing_window.h"
#include "server/sync_server_state.h"

namespace quorv {

namespace {

PairResponse refusal(std::string message) {
  PairResponse response;
  response.success = false;
  response.message = std::move(message);
  return response;
}

}  // namespace

std::expected<PairResponse, std::string> handle_pair_request(std::string_view body,
                                                             const SocketAddress& peer,
                                                             SyncServerState& state) {
  auto request = read_pair_request(body);
  if (!request) return refusal("Bad pair payload: " + request.error());
  const uint64_t now = unix_now();

  PairingWindow window;
  {
    auto slot = state.pairing_window.lock();
    if (!slot) return std::unexpected(slot.error());
    if (!**slot) return refusal("No pairing window is open.");
    PairingWindow& open = (*slot)->value();
    if (open.wrong_pins >= kMaxWrongPins) return refusal(kTooManyWrongPins);
    if (now > open.expires_unix) {
      (*slot)->reset();
      return refusal("Pairing window expired. Reopen it on the host device.");
    }
    // Weighed and counted under the lock, so that requests at the same moment
    // cannot try more PINs than the window allows.
    if (!constant_time_equal(request->pairing_token, open.token))
      return refusal("Pairing token did not match.");
    if (!constant_time_equal(request->scanner_pin_hash, open.pin_hash)) {
      if (++open.wrong_pins >= kMaxWrongPins) return refusal(kTooManyWrongPins);
      return refusal("Both devices must be signed in as the same family member to pair.");
    }
    // Used up here, under the same lock: a second request with the same token
    // and PIN hash (copied off the network while this one is stored) finds no
    // window, so one QR code pairs one device.
    window = std::move(open);
    (*slot)->reset();
  }

  Peer scanner;
  scanner.peer_id = std::move(request->scanner_peer_id);
  scanner.peer_name = clean_device_name(request->scanner_device_name);
  scanner.shared_secret = std::move(request->shared_secret);
  scanner.pin_hash = window.pin_hash;
  scanner.last_known_ip = peer.ip;
  scanner.last_known_port = request->scanner_port;
  scanner.last_seen_unix = now;
  if (auto stored = upsert_peer(*state.peer_store, std::move(scanner)); !stored)
    return std::unexpected(stored.error());

  auto self_id = read_self_peer_id(*state.peer_store);
  if (!self_id) return std::unexpected(self_id.error());

  PairResponse accepted;
  accepted.success = true;
  accepted.host_peer_id = std::move(*self_id);
  accepted.host_device_name = introduced_name(
      state.peer_store.get(),
      window.device_name.empty() ? std::nullopt : std::optional(window.device_name));
  accepted.host_pin_hash = std::move(window.pin_hash);
  return accepted;
}

}  // namespace quorv
