/*
 * Keeps this device's sync identity and its pairings in memory and mirrors them to disk. The
 * operations reach the data through with_file, which holds the data lock only while a small body
 * runs and hands back copies. A change is made in such a body, the lock is let go, and then the
 * whole file is saved. A save takes the save lock first and the data lock second, so calling it
 * from inside a body would deadlock or break that order.
 */
#include "peers/peer_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <system_error>
#include <utility>

#include "common/crypto.h"
#include "common/os_error.h"
#include "common/stderr_line.h"
#include "common/strict_json.h"
#include "common/text_file.h"
#include "common/unique_fd.h"
#include "peers/device_name.h"
#include "peers/sync_primitives.h"

namespace quorv {

int (*peer_store_folder_fsync)(int fd) = ::fsync;

namespace {

using Unit = std::expected<void, std::string>;

// Only the id is made here: 16 random bytes become 32 hex digits. The port stays 0 and the peer
// list empty from the struct's defaults.
std::expected<PeerFile, std::string> fresh_peer_file() {
  auto id = random_bytes(16);
  if (!id) return std::unexpected("Failed to create a peer id: " + id.error());
  PeerFile file;
  file.version = 1;
  file.self_peer_id = to_hex(*id);
  return file;
}

// write() may take only part of the text: if 600 of 1000 bytes go out, the loop comes round with
// the remaining 400. A call interrupted by a signal before writing anything is simply repeated.
Unit write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(os_error(errno));
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

// Runs `body` on the locked file, or answers the poisoned-lock text.
template <class Body>
auto with_file(PeerStore& store, Body body)
    -> std::expected<std::invoke_result_t<Body, PeerFile&>, std::string> {
  // The guard lives until `body` has returned, so bodies may use pointers into the file but must
  // return values. A pointer or reference handed out would outlive the lock.
  auto guard = store.file().lock();
  if (!guard) return std::unexpected(guard.error());
  if constexpr (std::is_void_v<std::invoke_result_t<Body, PeerFile&>>) {
    body(**guard);
    return {};
  } else {
    return body(**guard);
  }
}

// The first record that the key names.
Peer* find_peer(PeerFile& file, const PeerKey& key) {
  // The pointer is good only under the lock and until the peer list next grows or shrinks.
  for (Peer& peer : file.peers)
    if (key.matches(peer)) return &peer;
  return nullptr;
}

// Saves after a change made under the lock, answering `value` or the save's text.
template <class T>
std::expected<T, std::string> saved(PeerStore& store, T value) {
  // A failed save does not undo the change: it stays in memory, and the next save that succeeds
  // carries it to disk, since a save writes the whole file.
  if (auto save = save_peer_store(store); !save) return std::unexpected(save.error());
  return value;
}

Unit saved(PeerStore& store) { return save_peer_store(store); }

}  // namespace

std::expected<std::shared_ptr<PeerStore>, std::string> load_peer_store(
    const std::filesystem::path& app_data_dir) {
  const std::filesystem::path path = app_data_dir / "peers.json";
  std::optional<PeerFile> file;

  struct stat info {};
  std::optional<std::string> text;
  if (::stat(path.c_str(), &info) != 0) {
    // Whatever keeps its metadata from being read (nothing there, a loop of
    // links), the store is missing.
    if (errno != ENOENT)
      report_unreadable("[quorv-sync]", path, os_error(errno), "starting a fresh store");
    std::error_code created;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(app_data_dir, created);
    if (created) return std::unexpected("Failed to create app data dir: " + created.message());
  } else {
    // A file that is there but cannot be read ends start-up rather than be replaced.
    auto read = read_text_file(path);
    if (!read) return std::unexpected("Failed to read peers.json: " + read.error());
    text = std::move(*read);
  }
  if (text) {
    auto parsed = read_peer_file(*text);
    if (parsed) {
      file = std::move(*parsed);
      // Names stored before they were cleaned where they come in are cleaned here once.
      for (Peer& peer : file->peers) peer.peer_name = clean_device_name(peer.peer_name);
    } else {
      // Set the unreadable file aside before anything may overwrite it.
      const std::filesystem::path corrupt = app_data_dir / "peers.json.corrupt";
      // rename() replaces an earlier "peers.json.corrupt", so only the latest corrupt file is
      // kept.
      if (::rename(path.c_str(), corrupt.c_str()) != 0) {
        const std::string cause = os_error(errno);
        stderr_line("peers.json corrupt (" + parsed.error() + "); could not back it up to " +
                    corrupt.string() + ": " + cause);
        // Going on would let the save below overwrite the only copy of the pairings, so loading
        // stops here.
        return std::unexpected("Failed to set aside peers.json: " + cause);
      }
      stderr_line("peers.json corrupt (" + parsed.error() + "); backed up to " + corrupt.string() +
                  " and starting fresh");
    }
  }
  // Reached without a file both when none was there and when a corrupt one was set aside.
  if (!file) {
    auto fresh = fresh_peer_file();
    if (!fresh) return std::unexpected(fresh.error());
    file = std::move(*fresh);
  }

  auto store = std::make_shared<PeerStore>(path, std::move(*file));
  // This first save puts a newly made peer id on disk before anyone uses it, so that the next
  // start finds the same identity. It also stores the names cleaned above.
  if (auto save = save_peer_store(*store); !save) return std::unexpected(save.error());
  return store;
}

std::expected<void, std::string> save_peer_store(PeerStore& store) {
  // One save at a time over copy, write, flush, rename and folder sync, so
  // parallel saves never share the temporary file and the newest copy lands last.
  std::lock_guard<std::mutex> one_save(store.save_lock());
  // The data lock is held only for this copy, so readers need not wait for the disk. Copying after
  // the save lock is taken means a later save never carries older data than the one before it.
  auto copy = with_file(store, [](PeerFile& file) { return file; });
  if (!copy) return std::unexpected(copy.error());
  const std::string text = write_peer_file(*copy);

  // The temporary file sits in the same folder because rename() replaces a file atomically only
  // within one filesystem.
  const std::filesystem::path temporary = store.path().string() + ".tmp";
  UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (fd.get() < 0) return std::unexpected("Failed to open peers.json.tmp: " + os_error(errno));
  // A temporary file left by an older build may have looser permissions.
  if (::fchmod(fd.get(), 0600) != 0)
    return std::unexpected("Failed to open peers.json.tmp: " + os_error(errno));
  if (auto written = write_all(fd.get(), text); !written)
    return std::unexpected("Failed to write peers.json.tmp: " + written.error());
  // The contents must reach the disk before the rename; otherwise a power cut could leave the new
  // name on an incomplete file.
  if (::fsync(fd.get()) != 0)
    return std::unexpected("Failed to fsync peers.json.tmp: " + os_error(errno));
  // release() gives up ownership first, so the descriptor is not closed a second time when `fd`
  // goes out of scope.
  if (::close(fd.release()) != 0)
    return std::unexpected("Failed to write peers.json.tmp: " + os_error(errno));
  // Until this succeeds the old "peers.json" is untouched, so a failure in the steps above costs
  // only the temporary file.
  if (::rename(temporary.c_str(), store.path().c_str()) != 0)
    return std::unexpected("Failed to rename peers.json.tmp: " + os_error(errno));

  // Sync the folder so the rename itself survives a power cut. Best effort:
  // the new file is in place either way, and some filesystems cannot sync a folder.
  UniqueFd dir(::open(store.path().parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0 || peer_store_folder_fsync(dir.get()) != 0)
    stderr_line("[quorv-sync] peers.json saved; could not fsync app data dir: " + os_error(errno));
  return {};
}

std::expected<std::string, std::string> read_self_peer_id(PeerStore& store) {
  return with_file(store, [](PeerFile& file) { return file.self_peer_id; });
}

std::expected<std::optional<uint16_t>, std::string> read_self_port(PeerStore& store) {
  return with_file(store, [](PeerFile& file) {
    return file.self_port == 0 ? std::nullopt : std::optional<uint16_t>(file.self_port);
  });
}

std::expected<void, std::string> set_self_port(PeerStore& store, uint16_t port) {
  // The body's lock is released at the end of this condition, before the save locks the data
  // again.
  if (auto set = with_file(store, [port](PeerFile& file) { file.self_port = port; }); !set)
    return set;
  return saved(store);
}

// Ids and PIN hashes are compared by length and bytes.
bool PeerKey::matches(const Peer& peer) const {
  // With records (A, h1) and (A, h2), the key A alone matches both, while the key (A, h2) matches
  // only the second.
  return peer.peer_id == peer_id && (!pin_hash || peer.pin_hash == *pin_hash);
}

std::expected<std::vector<Peer>, std::string> all_peers(PeerStore& store) {
  return with_file(store, [](PeerFile& file) { return file.peers; });
}

std::expected<std::vector<Peer>, std::string> peers_with_pin_hash(PeerStore& store,
                                                                  std::string_view pin_hash) {
  // No match gives an empty list, not an error; an error means that the lock is poisoned.
  return with_file(store, [pin_hash](PeerFile& file) {
    std::vector<Peer> matching;
    for (const Peer& peer : file.peers)
      if (peer.pin_hash == pin_hash) matching.push_back(peer);
    return matching;
  });
}

std::expected<std::vector<Peer>, std::string> pairings_of(PeerStore& store,
                                                          std::string_view peer_id) {
  return with_file(store, [peer_id](PeerFile& file) {
    std::vector<Peer> matching;
    for (const Peer& peer : file.peers)
      if (peer.peer_id == peer_id) matching.push_back(peer);
    return matching;
  });
}

std::expected<std::optional<Peer>, std::string> get_peer(PeerStore& store, const PeerKey& key) {
  return with_file(store, [&key](PeerFile& file) {
    const Peer* peer = find_peer(file, key);
    return peer ? std::optional<Peer>(*peer) : std::nullopt;
  });
}

std::expected<void, std::string> upsert_peer(PeerStore& store, Peer peer) {
  auto changed = with_file(store, [&peer](PeerFile& file) {
    // The key only views strings inside `peer`, so the search has to finish before `peer` is moved
    // from. A match is replaced whole: its failure count and times become those of the new record.
    if (Peer* stored = find_peer(file, PeerKey(peer.peer_id, peer.pin_hash)))
      *stored = std::move(peer);
    else
      file.peers.push_back(std::move(peer));
  });
  if (!changed) return changed;
  return saved(store);
}

std::expected<bool, std::string> remove_peer(PeerStore& store, const PeerKey& key) {
  auto removed = with_file(store, [&key](PeerFile& file) {
    return std::erase_if(file.peers, [&key](const Peer& peer) { return key.matches(peer); }) > 0;
  });
  // When nothing matched, the file is unchanged and the save is skipped.
  if (!removed || !*removed) return removed;
  return saved(store, true);
}

std::expected<void, std::string> record_contact(PeerStore& store, const PeerKey& key,
                                                std::string_view ip, uint16_t port, uint64_t now) {
  auto found = with_file(store, [&](PeerFile& file) {
    Peer* peer = find_peer(file, key);
    if (!peer) return false;
    peer->last_known_ip = ip;
    peer->last_known_port = port;
    peer->last_seen_unix = now;
    return true;
  });
  if (!found) return std::unexpected(found.error());
  // A peer that is no longer stored, perhaps removed in the meantime, counts as success and
  // nothing is written.
  if (!*found) return {};
  return saved(store);
}

std::expected<void, std::string> record_sync_success(PeerStore& store, const PeerKey& key,
                                                     uint64_t now) {
  auto found = with_file(store, [&](PeerFile& file) {
    Peer* peer = find_peer(file, key);
    if (!peer) return false;
    peer->last_seen_unix = now;
    peer->last_synced_unix = now;
    // One success closes the run of failures; the two fields are reset together so that the next
    // failure starts a new count and a new start time.
    peer->consecutive_failures = 0;
    peer->first_failure_unix = 0;
    return true;
  });
  if (!found) return std::unexpected(found.error());
  if (!*found) return {};
  return saved(store);
}

// Both limits must be met. With a first failure at 1,000 and a third at 260,200, the age is
// 259,200 seconds and the answer is true; three failures within one hour give false. The peer is
// not removed here.
std::expected<bool, std::string> record_sync_failure(PeerStore& store, const PeerKey& key,
                                                     uint64_t now) {
  auto clear = with_file(store, [&](PeerFile& file) {
    Peer* peer = find_peer(file, key);
    if (!peer) return false;
    // The count stops at its maximum, as wrapping to 0 would make a long-dead peer look newly
    // failed.
    if (peer->consecutive_failures < std::numeric_limits<uint32_t>::max())
      ++peer->consecutive_failures;
    // Only the first failure of a run sets the start; later ones must leave it, or the age would
    // never grow.
    if (peer->first_failure_unix == 0) peer->first_failure_unix = now;
    // If the clock was set back, `now` may be earlier than the start; the unsigned subtraction
    // would then wrap to a huge age, so the age counts as 0.
    const uint64_t age = now > peer->first_failure_unix ? now - peer->first_failure_unix : 0;
    return peer->consecutive_failures >= kLongUnreachableFailures && age >= kLongUnreachableSecs;
  });
  if (!clear) return clear;
  return saved(store, *clear);
}

std::expected<std::vector<PeerSummary>, std::string> list_peers(
    PeerStore& store, const std::optional<std::string>& pin) {
  // Records hold the PIN's hash only, so the given PIN is hashed before comparing.
  auto peers = pin ? peers_with_pin_hash(store, hash_to_hex(*pin)) : all_peers(store);
  if (!peers) return std::unexpected(peers.error());
  std::vector<PeerSummary> summaries;
  summaries.reserve(peers->size());
  for (Peer& peer : *peers) {
    // The values are matched to PeerSummary by position, and neighbouring strings would swap
    // without a compile error. Moving them out is fine because `peers` holds copies, not the
    // store's own records.
    summaries.push_back({std::move(peer.peer_id), std::move(peer.peer_name),
                         std::move(peer.pin_hash), std::move(peer.last_known_ip),
                         peer.last_seen_unix, peer.last_synced_unix, peer.consecutive_failures});
  }
  return summaries;
}

std::expected<bool, std::string> rename_peer(PeerStore& store, const PeerKey& key,
                                             std::string new_name) {
  auto found = with_file(store, [&](PeerFile& file) {
    Peer* peer = find_peer(file, key);
    if (!peer) return false;
    peer->peer_name = std::move(new_name);
    return true;
  });
  // `found` already holds the right answer here: the lock's error, or false for an unknown peer.
  if (!found || !*found) return found;
  return saved(store, true);
}

}  // namespace quorv
