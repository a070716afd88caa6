// The persistent sync server: one listener on every IPv4 interface, on the
// saved port when it can be had, one thread per accepted connection.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>

#include "server/socket.h"

namespace quorv {

struct SyncServerState;

inline constexpr int kListenBacklog = 128;

// Binds, saves and records the port, then starts the accept thread. Returns the port.
std::expected<uint16_t, std::string> start_sync_server(std::shared_ptr<SyncServerState> state);

// Accepts connections for the rest of the process; never returns.
[[noreturn]] void sync_accept_loop(Socket listener, std::shared_ptr<SyncServerState> state);

}  // namespace quorv
