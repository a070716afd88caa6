/*
 * Holds the main functions of the accept thread and the connection threads. Each names its thread
 * and then hands its socket and the shared state to the server code.
 */
#include "sync/server_threads.h"

#include <exception>

#include "common/stderr_line.h"
#include "server/sync_connection.h"
#include "server/sync_server.h"
#include "shell/runtime.h"

namespace quorv {

void sync_accept_thread_main(Socket listener, std::shared_ptr<SyncServerState> state) {
  shell::name_this_thread("quorv-sync-accept");
  sync_accept_loop(std::move(listener), std::move(state));
}

void sync_thread_main(Socket connection, std::shared_ptr<SyncServerState> state) {
  shell::name_this_thread("quorv-sync-conn");
  // A fault that unwinds out of the handler ends this connection alone.
  try {
    // Failures returned and failures thrown both end as one line on stderr, as an exception
    // leaving a std::thread's function would end the process.
    auto handled = handle_sync_connection(std::move(connection), std::move(state));
    if (!handled) stderr_line("[quorv-sync] connection error: " + handled.error());
  } catch (const std::exception& e) {
    stderr_line(std::string("[quorv-sync] connection error: ") + e.what());
  } catch (...) {
    stderr_line("[quorv-sync] connection error: unknown failure");
  }
}

}  // namespace quorv
