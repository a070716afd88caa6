/*
 * Carries out the operations on the sync server's shared record: publishing and withdrawing the
 * snapshot, queueing and draining received items, admitting requests and sending events to the
 * pages. A refresh sends the pages a numbered request and waits on `refresh`; publishing reports
 * that number back to the same object. A lock that cannot be had comes back as an error text, or
 * as false where an event is sent.
 */
#include "server/sync_server_state.h"

#include <algorithm>

#include "peers/peer_store.h"
#include "peers/sync_primitives.h"
#include "server/own_device.h"

namespace quorv {

namespace {

// Without a store there is no file path to derive the memory's own path from, so it starts empty.
AcceptedRequests accepted_beside(const std::shared_ptr<PeerStore>& store) {
  if (!store) return AcceptedRequests{};
  return load_accepted_requests(accepted_requests_path(store->path()), unix_now());
}

}  // namespace

// `accepted_requests` is built from the member `peer_store`, not from the parameter, which has
// been moved from by then. This relies on `peer_store` being declared first in the struct.
SyncServerState::SyncServerState(std::shared_ptr<PeerStore> store)
    : peer_store(std::move(store)), accepted_requests(accepted_beside(peer_store)) {}

std::expected<void, std::string> publish_snapshot(SyncServerState& state, std::string data,
                                                  std::string_view pin,
                                                  std::optional<std::string> device_name,
                                                  uint64_t request_id) {
  // Built before the lock is taken, so hashing and the name lookup keep no reader of the snapshot
  // waiting.
  Snapshot fresh{std::move(data), hash_to_hex(pin),
                 introduced_name(state.peer_store.get(), device_name), unix_now()};
  {
    // Only the pointer is replaced: an answer still being written holds its own share of the old
    // snapshot and finishes with it.
    auto slot = state.snapshot.lock();
    if (!slot) return std::unexpected(slot.error());
    **slot = std::make_shared<const Snapshot>(std::move(fresh));
  }
  // Comes after the new snapshot is in place and its lock released, so whoever waits for this
  // request finds the fresh one.
  state.refresh.published(request_id);
  return {};
}

std::expected<bool, std::string> withdraw_member(SyncServerState& state, std::string_view pin) {
  const std::string pin_hash = hash_to_hex(pin);
  bool withdrawn = false;
  {
    // The block ends this lock before `drain_inbox` takes the inbox's, so the two are never held
    // together.
    auto slot = state.snapshot.lock();
    if (!slot) return std::unexpected(slot.error());
    // The pointer is null until something is published, hence the test before the hashes are
    // compared.
    if (**slot && (**slot)->pin_hash == pin_hash) {
      (*slot)->reset();
      withdrawn = true;
    }
  }
  // The drained items are discarded. If this step fails, the error is returned although the
  // snapshot may already be withdrawn.
  auto dropped = drain_inbox(state, std::string(pin));
  if (!dropped) return std::unexpected(dropped.error());
  return withdrawn;
}

void refresh_published_snapshot(SyncServerState& state) {
  const uint64_t id = state.refresh.next_request();
  // The wait's outcome is ignored: the caller goes on with whatever snapshot is published by then.
  if (emit_to_pages(state, kSnapshotWantedEvent, shell::Json(id))) (void)state.refresh.wait_for(id);
}

std::expected<std::vector<InboxItem>, std::string> drain_inbox(
    SyncServerState& state, const std::optional<std::string>& pin) {
  const std::optional<std::string> wanted =
      pin ? std::optional<std::string>(hash_to_hex(*pin)) : std::nullopt;
  // Held until the kept items are back in place, so no push can land in between and be
  // overwritten. With A1, B1, A2 queued, a drain for A returns A1, A2 and leaves B1.
  auto inbox = state.inbox.lock();
  if (!inbox) return std::unexpected(inbox.error());
  std::vector<InboxItem> taken;
  std::deque<InboxItem> kept;
  for (InboxItem& item : **inbox) {
    if (!wanted || item.sender_pin_hash == *wanted)
      taken.push_back(std::move(item));
    else
      kept.push_back(std::move(item));
  }
  **inbox = std::move(kept);
  return taken;
}

std::expected<void, std::string> push_inbox_item(SyncServerState& state, InboxItem item) {
  // Room is made before the append: with 16 items waiting, the front one goes and the new one
  // makes 16 again.
  auto inbox = state.inbox.lock();
  if (!inbox) return std::unexpected(inbox.error());
  while ((*inbox)->size() >= kInboxCapacity) (*inbox)->pop_front();
  (*inbox)->push_back(std::move(item));
  return {};
}

bool emit_to_pages(SyncServerState& state, std::string_view event, const shell::Json& payload) {
  auto slot = state.app_handle.lock();
  if (!slot) return false;
  // The strong pointer keeps the application alive while the event is sent; it is null once the
  // application has gone.
  auto app = (*slot)->lock();
  if (!app) return false;
  try {
    app->emit(event, payload);
    return true;
  } catch (...) {
    return false;
  }
}

void notify_sync_data_received(SyncServerState& state, const std::string& peer_id) {
  // A failed emit costs only the event; the item is queued.
  (void)emit_to_pages(state, kSyncDataReceivedEvent, shell::Json(peer_id));
}

std::optional<std::string> check_request_clock(uint64_t timestamp, uint64_t now) {
  // The smaller time is subtracted from the larger because the values are unsigned: for now 90 and
  // timestamp 100 this gives 10, where 90 - 100 would wrap to a huge number. A distance of exactly
  // `kClockWindowSecs` still passes.
  const uint64_t apart = now > timestamp ? now - timestamp : timestamp - now;
  if (apart > kClockWindowSecs) return "clock_skew";
  return std::nullopt;
}

std::expected<std::optional<std::string>, std::string> admit_request(SyncServerState& state,
                                                                     std::string_view signature,
                                                                     uint64_t timestamp,
                                                                     uint64_t now) {
  // One lock spans both the check and the save, so two copies of a request arriving together
  // cannot both be taken as new.
  auto accepted = state.accepted_requests.lock();
  if (!accepted) return std::unexpected(accepted.error());
  AcceptedRequests& memory = **accepted;
  if (!remember_request(memory, signature, timestamp, now))
    return std::optional<std::string>("replayed_request");
  // Saved before the answer goes out, so that a restart cannot take it again.
  if (auto saved = save_accepted_requests(memory); !saved) return std::unexpected(saved.error());
  return std::optional<std::string>();
}

std::expected<uint16_t, std::string> bound_port_or_error(SyncServerState& state,
                                                         std::string_view not_running) {
  // Three layers are unwrapped in turn: the lock result, the guard, and the optional that stays
  // empty until the listener is bound.
  auto port = state.bound_port.lock();
  if (!port) return std::unexpected(port.error());
  if (!**port) return std::unexpected(std::string(not_running));
  return ***port;
}

}  // namespace quorv
