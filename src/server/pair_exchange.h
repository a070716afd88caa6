// The host's answer to POST /pair: admits the scanner against the open pairing
// window and remembers it as a peer.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "peers/sync_messages.h"
#include "server/socket.h"

namespace quorv {

struct SyncServerState;

// A refusal is a PairResponse with `success` false; an error text is an internal
// fault, for which the connection writes no answer.
std::expected<PairResponse, std::string> handle_pair_request(std::string_view body,
                                                             const SocketAddress& peer,
                                                             SyncServerState& state);

}  // namespace quorv
