// The server side of one sync: verify the sender's signed request, queue its
// snapshot for the pages and answer with this device's published snapshot.
#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "peers/peer_records.h"
#include "peers/sync_messages.h"
#include "server/http_request.h"
#include "server/socket.h"

namespace quorv {

struct Snapshot;
struct SyncServerState;

// A JSON answer body: `text` whole, or, with `snapshot` set, the snapshot's
// data in `frame`, written from where it lies rather than copied.
struct AnswerBody {
  std::string text;
  std::shared_ptr<const Snapshot> snapshot;
  DataFrame frame;
  bool brotli = false;  // the framed snapshot goes brotli-coded
};

// How the request's body came (its Content-Encoding, if any) and whether its
// sender reads a brotli-coded answer (its Accept-Encoding).
struct SyncCodings {
  std::optional<std::string> body;
  bool brotli_answer = false;
};
SyncCodings sync_codings(const HeaderList& headers);

inline constexpr const char* kAuthHeader = "x-quorv-auth";

// The paired device that the auth header names, with the signature it gives
// and its pairings here, one per family member; the signature tells which.
struct SyncSender {
  std::string id;
  std::string signature;
  std::vector<Peer> pairings;
};

// A refusal is a SyncResponse with `success` false and a reason code; an error
// text is an internal fault, for which the connection writes no answer.
//
// Looks at the auth header alone, before the body is read: "bad_auth" when it
// has no "id:signature" form, "peer_not_found" when the id names no peer.
std::expected<std::variant<SyncSender, SyncResponse>, std::string> identify_sender(
    const HeaderList& headers, SyncServerState& state);

// Verifies the body's signature and the request, then answers it: the JSON of
// the SyncResponse, around the shared published snapshot when accepted.
std::expected<AnswerBody, std::string> handle_sync_request(SyncSender sender, std::string body,
                                                           const SyncCodings& codings,
                                                           const SocketAddress& peer,
                                                           SyncServerState& state);

}  // namespace quorv
