// Who and where this device is on the local network.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

namespace quorv {

struct SyncServerState;
class PeerStore;

inline constexpr const char* kServerNotRunning = "Sync server is not running yet";

// The address of the interface that holds the route to the internet, found by
// connecting a UDP socket (which sends nothing).
std::expected<std::string, std::string> local_ip();

// The host name, unchanged; "Windows Device" when it is unavailable, empty or "localhost".
std::string local_device_name();

// The name this device introduces itself by to a peer: the one its person gave
// (`given`, cleaned as every stored name is), or without one the computer's
// name with the start of this device's peer id, which `store` holds (none: the
// computer's name alone).
std::string introduced_name(PeerStore* store, const std::optional<std::string>& given);

struct SelfInfo {
  std::string peer_id;
  uint16_t port = 0;
  std::string ip;
  std::string device_name;
};

std::expected<SelfInfo, std::string> self_info(SyncServerState& state);

}  // namespace quorv
