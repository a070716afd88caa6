#include "server/sync_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

#include "common/catch_all.h"
#include "common/connection_gate.h"
#include "common/os_error.h"
#include "common/stderr_line.h"
#include "peers/peer_store.h"
#include "server/server_threads.h"
#include "server/sync_server_state.h"

namespace quorv {

namespace {

constexpr auto kAcceptErrorPause = std::chrono::milliseconds(200);

// A listener on 0.0.0.0:port. Address reuse lets a restart take back its saved
// port while old connections linger in TIME_WAIT.
std::expected<Socket, std::string> bind_listener(uint16_t port) {
  Socket listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!listener.valid()) return std::unexpected(os_error_numbered(errno));
  int on = 1;
  ::setsockopt(listener.fd(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  if (::bind(listener.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener.fd(), kListenBacklog) != 0)
    return std::unexpected(os_error_numbered(errno));
  return listener;
}

// Accepts one connection and starts its thread once the gate has room for
// it: at the cap, the connection that has waited longest for its request to
// come in makes room. One from an address that already holds its share is
// closed at once, unanswered.
void accept_one(const Socket& listener, const std::shared_ptr<SyncServerState>& state,
                ConnectionGate& gate) {
  sockaddr_storage remote{};
  socklen_t size = sizeof remote;
  int fd = ::accept4(listener.fd(), reinterpret_cast<sockaddr*>(&remote), &size, SOCK_CLOEXEC);
  if (fd < 0) {
    if (errno == EINTR) return;
    stderr_line("[quorv-sync] accept error: " + os_error_numbered(errno));
    std::this_thread::sleep_for(kAcceptErrorPause);
    return;
  }
  Socket connection(fd);
  std::optional<ConnectionGate::Place> place =
      gate.enter_cutting(address_text(remote).ip, connection.fd());
  if (!place) return;
  if (state->after_accept) state->after_accept();
  try {
    std::thread(sync_thread_main, std::move(connection), state, std::move(*place)).detach();
  } catch (const std::system_error&) {
    // The connection goes unanswered; it is closed when `connection` goes.
    // Only this thread cuts connections off, so its socket is not cut meanwhile.
  }
}

}  // namespace

std::expected<uint16_t, std::string> start_sync_server(std::shared_ptr<SyncServerState> state) {
  std::optional<Socket> listener;
  if (auto saved = read_self_port(*state->peer_store); saved && *saved) {
    if (auto bound = bind_listener(**saved)) listener = std::move(*bound);
  }
  if (!listener) {
    auto bound = bind_listener(0);
    if (!bound) return std::unexpected("Failed to bind sync server: " + bound.error());
    listener = std::move(*bound);
  }
  sockaddr_in local{};
  socklen_t size = sizeof local;
  if (::getsockname(listener->fd(), reinterpret_cast<sockaddr*>(&local), &size) != 0)
    return std::unexpected("Failed to read bound port: " + os_error_numbered(errno));
  const uint16_t port = ntohs(local.sin_port);

  if (auto saved = set_self_port(*state->peer_store, port); !saved)
    return std::unexpected(saved.error());
  {
    auto slot = state->bound_port.lock();
    if (!slot) return std::unexpected(slot.error());
    **slot = port;
  }
  try {
    std::thread(sync_accept_thread_main, std::move(*listener), std::move(state)).detach();
  } catch (const std::system_error& e) {
    return std::unexpected(std::string("Failed to spawn server thread: ") + e.what());
  }
  return port;
}

void sync_accept_loop(Socket listener, std::shared_ptr<SyncServerState> state) {
  auto gate = std::make_shared<ConnectionGate>(state->limits.max_connections,
                                               state->limits.max_buffered_bytes,
                                               state->limits.max_per_address);
  for (;;) {
    // Anything thrown here ends one round, never the only accept thread.
    catch_all([&] { accept_one(listener, state, *gate); },
              [](std::string_view cause) {
                stderr_line("[quorv-sync] accept loop error: " + std::string(cause));
                std::this_thread::sleep_for(kAcceptErrorPause);
              });
  }
}

}  // namespace quorv
