// The JSON answers of the sync commands: compact, every field always present in
// its record's order, absent values as null.
#pragma once

#include <string>
#include <vector>

#include "server/own_device.h"
#include "server/sync_server_state.h"
#include "sync/pairing_client.h"
#include "sync/sync_client.h"

namespace quorv {

struct PeerSummary;

std::string write_peer_summaries(std::vector<PeerSummary> peers);
std::string write_inbox_items(std::vector<InboxItem> items);
std::string write_self_info(SelfInfo info);
std::string write_sync_outcome(SyncOutcome outcome);
std::string write_pair_outcome(PairOutcome outcome);

}  // namespace quorv
