/*
 * Gives each server thread its name and hands the socket and the shared state over to the accept
 * loop or the connection handler.
 */
#include "server/server_threads.h"

#include "common/catch_all.h"
#include "common/stderr_line.h"
#include "server/sync_connection.h"
#include "server/sync_server.h"
#include "shell/runtime.h"

namespace quorv {

void sync_accept_thread_main(Socket listener, std::shared_ptr<SyncServerState> state) {
  shell::name_this_thread("quorv-sync-accept");
  sync_accept_loop(std::move(listener), std::move(state));
}

void sync_thread_main(Socket connection, std::shared_ptr<SyncServerState> state,
                      ConnectionGate::Place place) {
  shell::name_this_thread("quorv-sync-conn");
  // A fault that unwinds out of the handler ends this connection alone.
  auto log = [](std::string_view cause) {
    stderr_line("[quorv-sync] connection error: " + std::string(cause));
  };
  catch_all(
      [&] {
        // All three are moved in, so the handler decides when each is released and nothing here
        // may use them afterwards. A returned error and a thrown one share the same log line.
        auto handled =
            handle_sync_connection(std::move(connection), std::move(state), std::move(place));
        if (!handled) log(handled.error());
      },
      log);
}

}  // namespace quorv
