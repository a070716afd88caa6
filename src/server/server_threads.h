// The bodies of the sync server's threads: the one accept thread and one
// short-lived thread per connection. Neither is ever joined.
#pragma once

#include <memory>

#include "common/connection_gate.h"
#include "server/socket.h"

namespace quorv {

struct SyncServerState;

// "quorv-sync-accept": runs the accept loop for the rest of the process.
void sync_accept_thread_main(Socket listener, std::shared_ptr<SyncServerState> state);

// "quorv-sync-conn": handles one connection and logs its failure as one line.
void sync_thread_main(Socket connection, std::shared_ptr<SyncServerState> state,
                      ConnectionGate::Place place);

}  // namespace quorv
