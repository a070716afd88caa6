// One connection of the sync server: read one request, route it to the health
// answer, pairing or sync, write one JSON answer and close.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>

#include "server/socket.h"

namespace quorv {

struct SyncServerState;

inline constexpr int kConnectionTimeoutSecs = 60;

// Handles the accepted connection; an error text means no answer was written
// (or the answer was cut off) and is for the connection thread to log.
std::expected<void, std::string> handle_sync_connection(Socket stream,
                                                        std::shared_ptr<SyncServerState> state);

// Writes the head and the compact JSON body; the caller closes the stream.
std::expected<void, std::string> write_sync_response(int fd, uint16_t status,
                                                     std::string_view body);

}  // namespace quorv
