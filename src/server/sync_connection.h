// One connection of the sync server: read one request, route it to the health
// answer, pairing or sync, write one JSON answer and close.
#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>

#include "common/connection_gate.h"
#include "server/socket.h"

namespace quorv {

struct SyncServerState;

inline constexpr int kConnectionTimeoutSecs = 60;
inline constexpr const char* kDeadlinePassed = "connection deadline passed";
inline constexpr const char* kHeadDeadlinePassed = "request head deadline passed";
inline constexpr const char* kCutOff = "cut off to make room: the server was full";

// Handles the accepted connection within the head and whole-connection
// deadlines of the state's limits, holding its buffered bytes on `place`. A
// head or body over its limit is answered 431 or 413 with the error text; an
// error text means no answer was written (or the answer was cut off, or it
// was one of those two refusals) and is for the connection thread to log.
std::expected<void, std::string> handle_sync_connection(Socket stream,
                                                        std::shared_ptr<SyncServerState> state,
                                                        ConnectionGate::Place place);

// Writes the head and the compact JSON body, by `deadline` when one is given;
// the caller closes the stream.
std::expected<void, std::string> write_sync_response(
    int fd, uint16_t status, std::string_view body,
    ConnectionGate::Clock::time_point deadline = ConnectionGate::Clock::time_point::max());

}  // namespace quorv
