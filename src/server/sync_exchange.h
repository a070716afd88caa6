// The server side of one sync: verify the sender's signed request, queue its
// snapshot for the pages and answer with this device's published snapshot.
#pragma once

#include <expected>
#include <string>

#include "peers/sync_messages.h"
#include "server/http_request.h"
#include "server/socket.h"

namespace quorv {

struct SyncServerState;

inline constexpr const char* kAuthHeader = "x-quorv-auth";

// A refusal is a SyncResponse with `success` false and a reason code; an error
// text is an internal fault, for which the connection writes no answer.
std::expected<SyncResponse, std::string> handle_sync_request(const HeaderList& headers,
                                                             std::string body,
                                                             const SocketAddress& peer,
                                                             SyncServerState& state);

}  // namespace quorv
