/*
 * Turns a socket address into text and a host-order port; a family other than IPv4 and IPv6 gives
 * an empty ip and port 0.
 */
#include "server/socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

namespace quorv {

SocketAddress address_text(const sockaddr_storage& address) {
  // Large enough for either family, and zeroed so that a failed conversion reads as empty text.
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    return {text, ntohs(v4.sin_port)};
  }
  if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    return {text, ntohs(v6.sin6_port)};
  }
  return {};
}

}  // namespace quorv
