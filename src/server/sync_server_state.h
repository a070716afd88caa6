// The one shared record of the persistent sync server: the peer store it
// serves, the snapshot this device offers, the pairing window, the inbox of
// snapshots received from peers, the handle for events to the pages and the
// port it listens on. Each field has its own lock; none is held with another.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/poison_mutex.h"
#include "server/accepted_requests.h"
#include "server/snapshot_refresh.h"
#include "shell/app_handle.h"

namespace quorv {

class PeerStore;

inline constexpr size_t kInboxCapacity = 16;
inline constexpr const char* kSyncDataReceivedEvent = "quorv:sync-data-received";

// What this device offers to any peer that syncs with it.
struct Snapshot {
  std::string data;  // the pages' export, never parsed here
  std::string pin_hash;
  std::string device_name;
  uint64_t published_unix = 0;
};

// An open invitation to pair, used up by one successful pairing.
struct PairingWindow {
  std::string token;
  std::string pin_hash;
  uint64_t expires_unix = 0;
  // PIN hashes tried with the right token that did not match; at the limit
  // the window takes no more requests, from anyone.
  uint32_t wrong_pins = 0;
  // The name this device's person gave it for this pairing; empty: none.
  std::string device_name{};
};

// A snapshot received from a peer and not yet collected by the pages.
struct InboxItem {
  std::string peer_id;
  std::string peer_name;
  std::string data;
  uint64_t received_unix = 0;
  // The PIN hash the sender was paired under, so a drain for one profile
  // leaves other family members' snapshots queued. Never written out.
  std::string sender_pin_hash;
};

// What the server takes on at once. Any client on the network can connect, so
// neither the number of connections nor the bytes they make the host hold may
// grow without bound, no one address may hold more than a few of the places,
// and no connection lives for ever, however slowly it trickles.
struct SyncLimits {
  size_t max_connections = 32;
  // A device syncs or pairs over one connection at a time; a few spare places
  // cover a health check and a retry beside it.
  size_t max_per_address = 4;
  size_t max_buffered_bytes = 4 * 33'554'432;  // four requests of the largest size
  // A peer sends its head at once; a client that has not finished it by then
  // is holding a place, not making a request.
  std::chrono::milliseconds head_deadline = std::chrono::seconds(10);
  // Peers give up after 30 s on /sync and 15 s on /pair; this leaves 60 s
  // beyond the per-read limit.
  std::chrono::milliseconds connection_deadline = std::chrono::seconds(120);
};

struct SyncServerState {
  // The requests accepted before are those that the memory beside the
  // store's file holds.
  explicit SyncServerState(std::shared_ptr<PeerStore> store);

  const std::shared_ptr<PeerStore> peer_store;
  // Shared with the answers being written, which hold it rather than a copy.
  PoisonMutex<std::shared_ptr<const Snapshot>> snapshot;
  PoisonMutex<std::optional<PairingWindow>> pairing_window;
  PoisonMutex<std::deque<InboxItem>> inbox;  // oldest first, at most kInboxCapacity
  // Weak, so the state registered with the application does not keep it alive.
  PoisonMutex<std::weak_ptr<shell::AppHandle>> app_handle;
  PoisonMutex<std::optional<uint16_t>> bound_port;  // set once the listener is bound
  // So that a captured request cannot be sent again to fetch this device's snapshot.
  PoisonMutex<AcceptedRequests> accepted_requests;
  // The pages' fresh snapshots for the syncs being answered.
  SnapshotRefresh refresh;
  // Read by the server when it starts.
  SyncLimits limits;
  // For tests: runs in the accept loop after each accepted connection.
  std::function<void()> after_accept;
};

// "clock_skew" when a request's time lies outside the window around `now`.
std::optional<std::string> check_request_clock(uint64_t timestamp, uint64_t now);

// Accepts a request's signature once: "replayed_request" when it, or any
// request of its time, can no longer be told apart from one accepted before.
std::expected<std::optional<std::string>, std::string> admit_request(SyncServerState& state,
                                                                     std::string_view signature,
                                                                     uint64_t timestamp,
                                                                     uint64_t now);

// Replaces the published snapshot. Without a device name this device's own is
// used (`introduced_name`). `request_id` is the last refresh request that the pages had seen when
// they exported it (0: none).
std::expected<void, std::string> publish_snapshot(SyncServerState& state, std::string data,
                                                  std::string_view pin,
                                                  std::optional<std::string> device_name,
                                                  uint64_t request_id = 0);

// The profile of the family member with this PIN is gone from this device:
// its published snapshot is taken back at once, so that no peer gets it, and
// the items received for it are dropped, so that none comes back into a new
// profile under the same PIN. Another member's snapshot and items stay. True
// when a snapshot was taken back.
std::expected<bool, std::string> withdraw_member(SyncServerState& state, std::string_view pin);

// Asks the pages for a snapshot as of now and waits for it, within the
// refresh's waits; without pages to ask (no app handle) it returns at once.
void refresh_published_snapshot(SyncServerState& state);

// Moves the waiting items out, oldest first. With a PIN only the items from peers
// paired under that PIN are taken; the others stay queued in their order.
std::expected<std::vector<InboxItem>, std::string> drain_inbox(
    SyncServerState& state, const std::optional<std::string>& pin);

// Appends one received item, dropping the oldest when the inbox is full.
std::expected<void, std::string> push_inbox_item(SyncServerState& state, InboxItem item);

// Tells the pages that a snapshot from `peer_id` waits; best effort.
void notify_sync_data_received(SyncServerState& state, const std::string& peer_id);

// Sends an event to the pages; false when there is no application to send it through.
bool emit_to_pages(SyncServerState& state, std::string_view event, const shell::Json& payload);

// The port the server listens on, or "Sync server is not running yet".
std::expected<uint16_t, std::string> bound_port_or_error(SyncServerState& state,
                                                         std::string_view not_running);

}  // namespace quorv
