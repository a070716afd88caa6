// The server side of one sync: verify the sender's signed request, queue its
// snapshot for the pages and answer with this device's published snapshot.
#pragma once

#include <expected>
#include <string>
#include <variant>

#include "peers/peer_records.h"
#include "peers/sync_messages.h"
#include "server/http_request.h"
#include "server/socket.h"

namespace quorv {

struct SyncServerState;

inline constexpr const char* kAuthHeader = "x-quorv-auth";

// The paired device that the auth header names, with the signature it gives.
struct SyncSender {
  std::string id;
  std::string signature;
  Peer peer;
};

// A refusal is a SyncResponse with `success` false and a reason code; an error
// text is an internal fault, for which the connection writes no answer.
//
// Looks at the auth header alone, before the body is read: "bad_auth" when it
// has no "id:signature" form, "peer_not_found" when the id names no peer.
std::expected<std::variant<SyncSender, SyncResponse>, std::string> identify_sender(
    const HeaderList& headers, SyncServerState& state);

// Verifies the body's signature and the request, then answers it: the JSON of
// the SyncResponse, written straight from the shared published snapshot.
std::expected<std::string, std::string> handle_sync_request(SyncSender sender, std::string body,
                                                            const SocketAddress& peer,
                                                            SyncServerState& state);

}  // namespace quorv
