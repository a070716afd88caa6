// The peer store: "peers.json" loaded once at start-up and held in memory
// behind one poisonable lock, with the operations that read and change it.
// Every change is saved at once; saves are serialised and never tear the file.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/poison_mutex.h"
#include "peers/peer_records.h"

namespace quorv {

inline constexpr uint64_t kLongUnreachableSecs = 259'200;  // 72 hours
inline constexpr uint32_t kLongUnreachableFailures = 3;

// The call that syncs the folder after a save's rename: ::fsync, or a
// stand-in that tests put here.
extern int (*peer_store_folder_fsync)(int fd);

class PeerStore {
 public:
  PeerStore(std::filesystem::path path, PeerFile file)
      : path_(std::move(path)), file_(std::move(file)) {}

  const std::filesystem::path& path() const { return path_; }
  PoisonMutex<PeerFile>& file() { return file_; }
  // Held across a whole save so saves run one at a time and the last copy lands last.
  std::mutex& save_lock() { return save_lock_; }

 private:
  const std::filesystem::path path_;
  PoisonMutex<PeerFile> file_;
  std::mutex save_lock_;
};

// A peer as the pages list it: no secret, port or failure time.
struct PeerSummary {
  std::string peer_id;
  std::string peer_name;
  std::string pin_hash;
  std::string last_known_ip;
  uint64_t last_seen_unix = 0;
  uint64_t last_synced_unix = 0;
  uint32_t consecutive_failures = 0;
  bool operator==(const PeerSummary&) const = default;
};

// Loads "peers.json" from `app_data_dir` (a file that does not parse is set
// aside as "peers.json.corrupt" and a fresh store begins), then saves once.
std::expected<std::shared_ptr<PeerStore>, std::string> load_peer_store(
    const std::filesystem::path& app_data_dir);

// Writes the store through "peers.json.tmp", flushed, renamed over "peers.json"
// and the folder synced (a failed folder sync is logged, not returned). The
// caller must not hold the store's lock.
std::expected<void, std::string> save_peer_store(PeerStore& store);

std::expected<std::string, std::string> read_self_peer_id(PeerStore& store);
// None while no port is saved (0).
std::expected<std::optional<uint16_t>, std::string> read_self_port(PeerStore& store);
std::expected<void, std::string> set_self_port(PeerStore& store, uint16_t port);

// Which stored pairing an operation is about. A device is paired once per
// family member, so it may have several records: with a PIN hash the key names
// that member's pairing of it; without one, the device's first record (every
// record of the device for `remove_peer`).
struct PeerKey {
  PeerKey(std::string_view id) : peer_id(id) {}
  PeerKey(const std::string& id) : peer_id(id) {}
  PeerKey(const char* id) : peer_id(id) {}
  PeerKey(std::string_view id, std::string_view pin_hash) : peer_id(id), pin_hash(pin_hash) {}
  std::string_view peer_id;
  std::optional<std::string_view> pin_hash;
  bool matches(const Peer& peer) const;
};

std::expected<std::vector<Peer>, std::string> all_peers(PeerStore& store);
std::expected<std::vector<Peer>, std::string> peers_with_pin_hash(PeerStore& store,
                                                                  std::string_view pin_hash);
// Copies of every record of the device with that id, in store order.
std::expected<std::vector<Peer>, std::string> pairings_of(PeerStore& store,
                                                          std::string_view peer_id);
// A copy of the first record that the key names.
std::expected<std::optional<Peer>, std::string> get_peer(PeerStore& store, const PeerKey& key);
// Replaces the record of the same device and family member (id and PIN hash)
// in place, or appends: a second member's pairing keeps the first's.
std::expected<void, std::string> upsert_peer(PeerStore& store, Peer peer);
// Removes every record that the key names; true when one was removed.
std::expected<bool, std::string> remove_peer(PeerStore& store, const PeerKey& key);
std::expected<void, std::string> record_contact(PeerStore& store, const PeerKey& key,
                                                std::string_view ip, uint16_t port, uint64_t now);
std::expected<void, std::string> record_sync_success(PeerStore& store, const PeerKey& key,
                                                     uint64_t now);
// Counts one failure; true when the peer has now failed at least three times
// over at least 72 hours and should be removed by the caller.
std::expected<bool, std::string> record_sync_failure(PeerStore& store, const PeerKey& key,
                                                     uint64_t now);
// All peers, or with a PIN only those paired under its hash, in store order.
std::expected<std::vector<PeerSummary>, std::string> list_peers(
    PeerStore& store, const std::optional<std::string>& pin);
std::expected<bool, std::string> rename_peer(PeerStore& store, const PeerKey& key,
                                             std::string new_name);

}  // namespace quorv
