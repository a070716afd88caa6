#include "mcp/server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <thread>

#include "common/catch_all.h"
#include "common/os_error.h"
#include "common/stderr_line.h"
#include "mcp/http.h"
#include "shell/runtime.h"

namespace quorv::mcp {

namespace {

constexpr int kBindAttempts = 7;
constexpr auto kBindRetryPause = std::chrono::milliseconds(100);
constexpr int kIdlePollMs = 150;
constexpr auto kAcceptErrorPause = std::chrono::milliseconds(250);
constexpr int kBacklog = 128;

std::expected<UniqueFd, std::string> bind_loopback(uint16_t port) {
  UniqueFd fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!fd) return std::unexpected(os_error(errno));
  int on = 1;
  // A restart or a quick off-and-on gets the port back instead of waiting out TIME_WAIT.
  if (setsockopt(fd.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
    return std::unexpected(os_error(errno));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(fd.get(), kBacklog) != 0)
    return std::unexpected(os_error(errno));
  return fd;
}

std::expected<UniqueFd, std::string> bind_with_retries(uint16_t port) {
  for (int attempt = 1;; ++attempt) {
    auto bound = bind_loopback(port);
    if (bound) return bound;
    if (attempt == kBindAttempts) break;
    std::this_thread::sleep_for(kBindRetryPause);
  }
  auto any = bind_loopback(0);
  if (!any) return std::unexpected("Couldn't open the AI access port: " + any.error());
  return any;
}

std::expected<uint16_t, std::string> local_port(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return std::unexpected(os_error(errno));
  return ntohs(address.sin_port);
}

std::expected<void, std::string> make_non_blocking(int fd) {
  int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0)
    return std::unexpected(os_error(errno));
  return {};
}

// Runs a thread body with its name set and nothing escaping it.
template <class Body>
void guarded_thread_body(const char* name, Body&& body) {
  shell::name_this_thread(name);
  catch_all(body, [name](std::string_view cause) {
    stderr_line(std::string("thread ") + name + ": " + std::string(cause));
  });
}

std::expected<void, std::string> start_locked(const std::shared_ptr<McpState>& state) {
  uint16_t port;
  {
    auto config = state->config.lock();
    if (!config) return std::unexpected(config.error());
    if (!(*config)->enabled || state->running.load()) return {};
    port = (*config)->port;
  }
  auto listener = bind_with_retries(port);
  if (!listener) return std::unexpected(listener.error());
  auto bound = local_port(listener->get());
  if (!bound) return std::unexpected(bound.error());
  if (auto non_blocking = make_non_blocking(listener->get()); !non_blocking) return non_blocking;
  {
    auto config = state->config.lock();
    if (!config) return std::unexpected(config.error());
    (*config)->port = *bound;
  }
  if (auto saved = save_mcp_config(*state); !saved) return saved;
  {
    auto slot = state->bound_port.lock();
    if (!slot) return std::unexpected(slot.error());
    **slot = *bound;
  }
  auto stop = std::make_shared<std::atomic<bool>>(false);
  {
    auto slot = state->stop_flag.lock();
    if (!slot) return std::unexpected(slot.error());
    **slot = stop;
  }
  state->running.store(true);
  try {
    // One thread per place at the gate, started once: a connection is served
    // without creating and tearing down a thread for it.
    auto workers = std::make_unique<shell::WorkerPool>("quorv-mcp-conn", kMaxMcpConnections);
    std::thread([listener = std::move(*listener), workers = std::move(workers), state,
                 stop]() mutable {
      guarded_thread_body("quorv-mcp-accept", [&] {
        mcp_accept_loop(std::move(listener), *workers, std::move(state), std::move(stop));
      });
    }).detach();
  } catch (const std::system_error& e) {
    // Nothing accepts, so the status must not say the server runs.
    state->running.store(false);
    if (auto slot = state->bound_port.lock()) **slot = std::nullopt;
    return std::unexpected("spawn mcp thread: " + e.code().message());
  }
  return {};
}

}  // namespace

std::expected<void, std::string> start_mcp_server(const std::shared_ptr<McpState>& state) {
  std::lock_guard<std::mutex> serial(state->lifecycle);
  return start_locked(state);
}

void stop_mcp_server(McpState& state) {
  std::lock_guard<std::mutex> serial(state.lifecycle);
  if (auto slot = state.stop_flag.lock()) (**slot)->store(true);
  state.running.store(false);
  if (auto slot = state.bound_port.lock()) **slot = std::nullopt;
  if (auto pending = state.pending.lock()) {
    for (auto& [id, sender] : **pending)
      sender.send(std::unexpected(std::string(kSwitchedOffText)));
    (*pending)->clear();
  }
}

void mcp_accept_loop(UniqueFd listener, shell::WorkerPool& workers, std::shared_ptr<McpState> state,
                     std::shared_ptr<std::atomic<bool>> stop) {
  auto gate = std::make_shared<ConnectionGate>(kMaxMcpConnections, SIZE_MAX);
  const auto idle = std::chrono::milliseconds(kIdlePollMs);
  while (!stop->load()) {
    // At the cap, connections wait in the backlog; the stop flag is still seen.
    if (!gate->wait_for_room(idle)) continue;
    // Without SOCK_NONBLOCK the connection blocks, whatever the listener's flags.
    int accepted = accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC);
    if (accepted < 0) {
      int code = errno;
      if (code == EAGAIN || code == EWOULDBLOCK) {
        // Rests until a connection arrives, looking at the stop flag at least every 150 ms.
        pollfd waiting{listener.get(), POLLIN, 0};
        poll(&waiting, 1, kIdlePollMs);
      } else if (code != EINTR) {
        stderr_line("[quorv-mcp] accept error: " + os_error(code));
        std::this_thread::sleep_for(kAcceptErrorPause);
      }
      continue;
    }
    // The gate lets in no more connections than there are workers, so this one
    // finds a worker free. All come from loopback: no share per source.
    workers.post([connection = UniqueFd(accepted), state, place = *gate->enter()]() mutable {
      mcp_thread_main(std::move(connection), std::move(state), std::move(place));
    });
  }
  stop.reset();
  state.reset();
}

void mcp_thread_main(UniqueFd connection, std::shared_ptr<McpState> state,
                     ConnectionGate::Place place) {
  auto handled = handle_mcp_connection(std::move(connection), *state);
  if (!handled) stderr_line("[quorv-mcp] connection error: " + handled.error());
  state.reset();
  // The place frees up only now, once the connection is closed.
  (void)place;
}

}  // namespace quorv::mcp
