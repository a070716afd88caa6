// Sending this device's snapshot to one paired device and taking its
// published snapshot back, with the peer's failure bookkeeping.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

namespace quorv {

class PeerStore;

inline constexpr long kSyncTimeoutSecs = 30;

struct SyncOutcome {
  bool success = false;
  std::optional<std::string> reason;
  std::string peer_id;
  std::string peer_name;
  std::optional<std::string> data;
  std::optional<uint64_t> snapshot_age_secs;
};

std::expected<SyncOutcome, std::string> sync_to_peer(PeerStore& store, const std::string& peer_id,
                                                     const std::string& pin, std::string data);

}  // namespace quorv
