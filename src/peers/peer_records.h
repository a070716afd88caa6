// The records of "peers.json": this device's sync identity and the devices it
// has paired with. Read strictly; written pretty-printed in field order.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace quorv {

// One paired device as this device remembers it.
struct Peer {
  std::string peer_id;
  std::string peer_name;
  std::string shared_secret;  // base64 of the pair's 32-byte signing key
  std::string pin_hash;
  std::string last_known_ip;  // empty: no address known
  uint16_t last_known_port = 0;
  uint64_t last_seen_unix = 0;
  uint64_t last_synced_unix = 0;
  uint32_t consecutive_failures = 0;
  uint64_t first_failure_unix = 0;  // 0: no run of failures open
  bool operator==(const Peer&) const = default;
};

// The whole content of "peers.json".
struct PeerFile {
  uint32_t version = 1;
  std::string self_peer_id;
  uint16_t self_port = 0;  // 0: no port saved yet
  std::vector<Peer> peers;
  bool operator==(const PeerFile&) const = default;
};

// Reads the text of "peers.json" (already known to be UTF-8).
std::expected<PeerFile, std::string> read_peer_file(std::string_view text);

// The file's layout: two-space indent, keys in field order, no final line break.
std::string write_peer_file(const PeerFile& file);

}  // namespace quorv
