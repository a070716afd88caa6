// A socket that closes itself, and the peer address as text.
#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <string>

#include "common/unique_fd.h"

namespace quorv {

class Socket : public UniqueFd {
 public:
  using UniqueFd::UniqueFd;
  int fd() const { return get(); }
  void close() { reset(); }
};

struct SocketAddress {
  std::string ip;  // dotted decimal for IPv4, the compressed form for IPv6
  uint16_t port = 0;
};

SocketAddress address_text(const sockaddr_storage& address);

}  // namespace quorv
