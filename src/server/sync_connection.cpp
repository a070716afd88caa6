#include "server/sync_connection.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>

#include "server/http_request.h"
#include "server/pair_exchange.h"
#include "server/sync_exchange.h"
#include "server/sync_server_state.h"

namespace quorv {

namespace {

class SocketSource : public ByteSource {
 public:
  explicit SocketSource(int fd) : fd_(fd) {}
  std::expected<size_t, std::string> read(char* buffer, size_t size) override {
    for (;;) {
      ssize_t got = ::recv(fd_, buffer, size, 0);
      if (got >= 0) return static_cast<size_t>(got);
      if (errno != EINTR) return std::unexpected(errno_text());
    }
  }

 private:
  int fd_;
};

std::expected<void, std::string> set_timeout(int fd, int option, std::string_view step) {
  timeval limit{kConnectionTimeoutSecs, 0};
  if (::setsockopt(fd, SOL_SOCKET, option, &limit, sizeof limit) != 0)
    return std::unexpected(std::string(step) + ": " + errno_text());
  return {};
}

std::string_view reason_phrase(uint16_t status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 404:
      return "Not Found";
    default:
      return "Error";
  }
}

std::expected<void, std::string> write_all(int fd, std::string_view bytes, std::string_view step) {
  while (!bytes.empty()) {
    ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0)
      return std::unexpected(
          std::string(step) + ": " +
          (sent == 0 ? std::string("failed to write whole buffer") : errno_text()));
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return {};
}

struct Answer {
  uint16_t status;
  std::string body;
};

std::expected<Answer, std::string> route(IncomingRequest& request, const SocketAddress& peer,
                                         SyncServerState& state) {
  if (request.method == "GET" && request.path == "/healthz") return Answer{200, R"({"ok":true})"};
  if (request.method == "POST" && request.path == "/pair") {
    auto response = handle_pair_request(request.body, peer, state);
    if (!response) return std::unexpected(response.error());
    return Answer{static_cast<uint16_t>(response->success ? 200 : 400),
                  write_pair_response(*response)};
  }
  if (request.method == "POST" && request.path == "/sync") {
    auto response = handle_sync_request(request.headers, std::move(request.body), peer, state);
    if (!response) return std::unexpected(response.error());
    return Answer{200, write_sync_response(*response)};
  }
  return Answer{404, R"({"error":"not found"})"};
}

std::expected<void, std::string> serve(int fd, SyncServerState& state) {
  if (auto set = set_timeout(fd, SO_RCVTIMEO, "set_read_timeout"); !set) return set;
  if (auto set = set_timeout(fd, SO_SNDTIMEO, "set_write_timeout"); !set) return set;
  sockaddr_storage remote{};
  socklen_t size = sizeof remote;
  if (::getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &size) != 0)
    return std::unexpected("peer_addr: " + errno_text());
  const SocketAddress peer = address_text(remote);
  SocketSource source(fd);
  auto request = read_incoming_request(source);
  if (!request) return std::unexpected(request.error());
  auto answer = route(*request, peer, state);
  if (!answer) return std::unexpected(answer.error());
  return write_sync_response(fd, answer->status, answer->body);
}

}  // namespace

std::expected<void, std::string> write_sync_response(int fd, uint16_t status,
                                                     std::string_view body) {
  std::string head =
      "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason_phrase(status)) +
      "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
      "\r\nConnection: close\r\n\r\n";
  if (auto written = write_all(fd, head, "write headers"); !written) return written;
  return write_all(fd, body, "write body");
}

std::expected<void, std::string> handle_sync_connection(Socket stream,
                                                        std::shared_ptr<SyncServerState> state) {
  std::expected<void, std::string> result;
  try {
    result = serve(stream.fd(), *state);
  } catch (...) {
    // Release the state, then close, on the unwinding path too.
    state.reset();
    stream.close();
    throw;
  }
  state.reset();
  stream.close();
  return result;
}

}  // namespace quorv
