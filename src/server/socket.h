// A file descriptor that closes itself, and the few socket helpers the sync
// server and the address lookup share.
#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <string>
#include <utility>

namespace quorv {

class Socket {
 public:
  Socket() = default;
  explicit Socket(int fd) : fd_(fd) {}
  Socket(Socket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Socket& operator=(Socket&& other) noexcept;
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() { close(); }

  int fd() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void close();

 private:
  int fd_ = -1;
};

// The platform's description of the current errno.
std::string errno_text();
std::string errno_text(int error);

struct SocketAddress {
  std::string ip;  // dotted decimal for IPv4, the compressed form for IPv6
  uint16_t port = 0;
};

SocketAddress address_text(const sockaddr_storage& address);

}  // namespace quorv
