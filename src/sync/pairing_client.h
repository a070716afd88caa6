// The scanning side of pairing: send a new shared secret to the host whose QR
// payload was scanned and, when it accepts, remember it as a peer.
#pragma once

#include <expected>
#include <optional>
#include <string>

namespace quorv {

class PeerStore;
struct SyncServerState;

inline constexpr long kPairTimeoutSecs = 15;
// Whatever made a 2xx answer unreadable, this is what the person is told.
inline constexpr const char* kUnreadablePairAnswer =
    "Failed to parse pair response: error decoding response body";

struct PairOutcome {
  bool success = false;
  std::string host_peer_id;
  std::string host_device_name;
  std::optional<std::string> message;
};

// `device_name`: the name the other device is to list this one by; without
// one, this device's own name.
std::expected<PairOutcome, std::string> sync_complete_pairing(
    const std::string& qr_json, const std::string& pin, SyncServerState& server, PeerStore& store,
    const std::optional<std::string>& device_name = std::nullopt);

}  // namespace quorv
