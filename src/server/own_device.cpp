/*
 * Finds out how this device presents itself to a peer: its address, its name, and both together
 * with its port and peer id. The address comes from the system's own routing choice and the name
 * from the host name, with a fixed text as fallback.
 */
#include "server/own_device.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/os_error.h"
#include "peers/device_name.h"
#include "peers/peer_store.h"
#include "server/socket.h"
#include "server/sync_server_state.h"

namespace quorv {

namespace {

// Any address routed through the internet uplink serves; nothing is sent to it.
constexpr const char* kRouteProbeAddress = "8.8.8.8";
constexpr uint16_t kRouteProbePort = 80;
constexpr const char* kFallbackDeviceName = "Windows Device";

}  // namespace

// Connecting a UDP socket only makes the system pick a route and a source address, which
// getsockname then reads back. Without a route to the probe address the connect fails and its
// error is returned.
std::expected<std::string, std::string> local_ip() {
  Socket socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  sockaddr_in any{};
  any.sin_family = AF_INET;
  any.sin_addr.s_addr = htonl(INADDR_ANY);
  // The validity test comes first, so bind is never tried on a failed socket and errno still
  // belongs to the call that failed.
  if (!socket.valid() || ::bind(socket.fd(), reinterpret_cast<sockaddr*>(&any), sizeof any) != 0)
    return std::unexpected("Failed to bind UDP socket: " + os_error_numbered(errno));
  sockaddr_in probe{};
  probe.sin_family = AF_INET;
  probe.sin_port = htons(kRouteProbePort);
  inet_pton(AF_INET, kRouteProbeAddress, &probe.sin_addr);
  if (::connect(socket.fd(), reinterpret_cast<sockaddr*>(&probe), sizeof probe) != 0)
    return std::unexpected("Failed to determine local IP: " + os_error_numbered(errno));
  sockaddr_storage local{};
  socklen_t size = sizeof local;
  if (::getsockname(socket.fd(), reinterpret_cast<sockaddr*>(&local), &size) != 0)
    return std::unexpected("Failed to get local address: " + os_error_numbered(errno));
  return address_text(local).ip;
}

std::string local_device_name() {
  // Zeroed and passed one byte short, so the text ends within the array even if a long name is cut
  // off without a terminator.
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return kFallbackDeviceName;
  std::string text(name);
  if (text.empty() || text == "localhost") return kFallbackDeviceName;
  return text;
}

std::string introduced_name(PeerStore* store, const std::optional<std::string>& given) {
  // A given name that is empty after cleaning counts as not given, and the host's name is used
  // below.
  if (given) {
    if (std::string name = clean_device_name(*given); !name.empty()) return name;
  }
  // A default expected holds an empty string and not an error, so having no store and failing to
  // read the id both lead to an empty id.
  auto self_id = store ? read_self_peer_id(*store) : std::expected<std::string, std::string>();
  return name_with_id(local_device_name(), self_id ? *self_id : "");
}

// Stops at the first part that fails. The port is asked for first, so a server that is not running
// is reported before the store is read or a socket opened.
std::expected<SelfInfo, std::string> self_info(SyncServerState& state) {
  auto port = bound_port_or_error(state, kServerNotRunning);
  if (!port) return std::unexpected(port.error());
  auto peer_id = read_self_peer_id(*state.peer_store);
  if (!peer_id) return std::unexpected(peer_id.error());
  auto ip = local_ip();
  if (!ip) return std::unexpected(ip.error());
  return SelfInfo{std::move(*peer_id), *port, std::move(*ip), local_device_name()};
}

}  // namespace quorv
