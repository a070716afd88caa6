/*
 * Keeps the one pairing window, an optional slot in the shared server state that is read and
 * changed only under its lock. Opening fills the slot and hands the same token back for the QR
 * code, closing empties it, and the query reports on it without changing it. handle_pair_request
 * weighs requests against this slot and empties it when it admits a scanner.
 */
#include "server/pairing_window.h"

#include "common/crypto.h"
#include "peers/peer_store.h"
#include "peers/sync_primitives.h"
#include "server/own_device.h"
#include "server/sync_server_state.h"

namespace quorv {

namespace {

constexpr size_t kTokenBytes = 12;

}  // namespace

std::expected<PairQr, std::string> open_pairing_window(
    std::string_view pin, SyncServerState& state, const std::optional<std::string>& device_name) {
  std::string pin_hash = hash_to_hex(pin);
  // Asked before the slot is touched, so a server that is not running leaves an earlier window as
  // it was.
  auto port = bound_port_or_error(state, kServerNotRunning);
  if (!port) return std::unexpected(port.error());
  auto token_bytes = random_bytes(kTokenBytes);
  if (!token_bytes) return std::unexpected(token_bytes.error());
  std::string token = to_hex(*token_bytes);
  {
    // The whole window is replaced: an earlier QR code stops matching and the count of wrong PINs
    // starts again at 0. An empty device name stands for none, which handle_pair_request turns
    // back into nullopt.
    auto slot = state.pairing_window.lock();
    if (!slot) return std::unexpected(slot.error());
    **slot = PairingWindow{token, std::move(pin_hash), unix_now() + kPairingWindowSecs, 0,
                           device_name.value_or("")};
  }
  auto peer_id = read_self_peer_id(*state.peer_store);
  if (!peer_id) return std::unexpected(peer_id.error());
  auto ip = local_ip();
  if (!ip) return std::unexpected(ip.error());
  return PairQr{std::move(*ip), *port, std::move(*peer_id), std::move(token)};
}

std::expected<void, std::string> close_pairing_window(SyncServerState& state) {
  auto slot = state.pairing_window.lock();
  if (!slot) return std::unexpected(slot.error());
  (*slot)->reset();
  return {};
}

std::expected<PairingWindowState, std::string> pairing_window_state(SyncServerState& state) {
  auto slot = state.pairing_window.lock();
  if (!slot) return std::unexpected(slot.error());
  const std::optional<PairingWindow>& window = **slot;
  if (!window) return PairingWindowState::Closed;
  // Tested before the expiry, so a window used up by wrong PINs keeps reporting that until it is
  // closed or replaced.
  if (window->wrong_pins >= kMaxWrongPins) return PairingWindowState::TooManyWrongPins;
  // The last second still counts as open, as in handle_pair_request: opened at 1000, the window
  // takes requests up to and including 1120.
  if (unix_now() > window->expires_unix) return PairingWindowState::Closed;
  return PairingWindowState::Open;
}

}  // namespace quorv
