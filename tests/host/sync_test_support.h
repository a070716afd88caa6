// Helpers for the sync server tests: a private app data folder, a host
// instance with its sync service started, and raw HTTP exchanges on loopback.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/sync_server_state.h"
#include "sync/sync_commands.h"
#include "test_app.h"

namespace quorv::testing {

// A fresh folder under the system's temporary directory, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorv-sync-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One instance of the host services with its own app data folder, the sync
// service started as the set-up hook starts it.
struct SyncHost {
  TempDir dir;
  std::shared_ptr<TestApp> app = std::make_shared<TestApp>(dir.path());
  std::shared_ptr<SyncServerState> state;

  SyncHost() {
    auto started = start_sync_service(app, dir.path());
    if (started) state = app->state().try_get<SyncServerState>();
    // No pages answer here unless a test plays them: a locked device.
    if (state) state->refresh.waits.seen_within = std::chrono::milliseconds(50);
  }
  uint16_t port() { return **state->bound_port.lock().value(); }
};

// Sends `request` to 127.0.0.1:port, closes the sending side and returns
// everything the server wrote before it closed the connection.
inline std::string http_exchange(uint16_t port, const std::string& request) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return "connect failed";
  }
  size_t sent = 0;
  while (sent < request.size()) {
    ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  ::shutdown(fd, SHUT_WR);  // all sent: the server sees the end of the request
  std::string answer;
  char buffer[8192];
  for (;;) {
    ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    answer.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return answer;
}

// A POST with a body, the extra header lines given whole ("Name: value\r\n").
inline std::string post(const std::string& path, const std::string& body,
                        const std::string& extra_headers = "") {
  return "POST " + path + " HTTP/1.1\r\nHost: peer\r\nContent-Type: application/json\r\n" +
         extra_headers + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The exact bytes the server writes for a JSON answer.
inline std::string http_answer(int status, const std::string& reason, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " " + reason +
         "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// A port on loopback where nothing listens (bound once, then released).
inline uint16_t closed_port() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  return ntohs(address.sin_port);
}

// Answers the next requests on a loopback port with `answers`, raw, one per
// connection, then closes; keeps the head and body of each request it read.
class CannedServer {
 public:
  explicit CannedServer(std::string answer) : CannedServer(std::vector<std::string>{answer}) {}
  explicit CannedServer(std::vector<std::string> answers) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
    ::listen(listener_, 1);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, answers = std::move(answers)] {
      for (const std::string& answer : answers) {
        int fd = ::accept(listener_, nullptr, nullptr);
        std::string request;
        char buffer[8192];
        while (request.find("\r\n\r\n") == std::string::npos) {
          ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
          if (n <= 0) break;
          request.append(buffer, static_cast<size_t>(n));
        }
        const size_t head_end = request.find("\r\n\r\n");
        heads_.push_back(request.substr(0, head_end));
        std::string body = head_end == std::string::npos ? "" : request.substr(head_end + 4);
        for (size_t length = content_length(heads_.back()); body.size() < length;) {
          ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
          if (n <= 0) break;
          body.append(buffer, static_cast<size_t>(n));
        }
        bodies_.push_back(std::move(body));
        ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(fd);
      }
    });
  }
  ~CannedServer() {
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
  }
  uint16_t port() const { return port_; }
  // Wait until every answer went out, then give the heads and bodies read.
  const std::vector<std::string>& heads() {
    if (thread_.joinable()) thread_.join();
    return heads_;
  }
  const std::vector<std::string>& bodies() {
    if (thread_.joinable()) thread_.join();
    return bodies_;
  }

 private:
  // The Content-Length that the client sent, 0 without one.
  static size_t content_length(const std::string& head) {
    constexpr std::string_view kName = "\r\nContent-Length: ";
    const size_t at = head.find(kName);
    return at == std::string::npos ? 0 : std::stoul(head.substr(at + kName.size()));
  }

  int listener_ = -1;
  uint16_t port_ = 0;
  std::vector<std::string> heads_;
  std::vector<std::string> bodies_;
  std::thread thread_;
};

}  // namespace quorv::testing
