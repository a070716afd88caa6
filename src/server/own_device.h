// Who and where this device is on the local network.
#pragma once

#include <cstdint>
#include <expected>
#include <string>

namespace quorv {

struct SyncServerState;

inline constexpr const char* kServerNotRunning = "Sync server is not running yet";

// The address of the interface that holds the route to the internet, found by
// connecting a UDP socket (which sends nothing).
std::expected<std::string, std::string> local_ip();

// The host name, unchanged; "Windows Device" when it is unavailable, empty or "localhost".
std::string local_device_name();

struct SelfInfo {
  std::string peer_id;
  uint16_t port = 0;
  std::string ip;
  std::string device_name;
};

std::expected<SelfInfo, std::string> self_info(SyncServerState& state);

}  // namespace quorv
