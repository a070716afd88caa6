/*
 * Matches snapshot requests with the pages' replies by a rising number: waiters sleep on one
 * condition variable until the highest number seen or published reaches theirs.
 */
#include "server/snapshot_refresh.h"

#include <algorithm>

namespace quorv {

uint64_t SnapshotRefresh::next_request() {
  std::lock_guard held(mutex_);
  return ++last_request_;
}

void SnapshotRefresh::seen(uint64_t id) {
  {
    std::lock_guard held(mutex_);
    // Capped at the last number given out, so an invented id cannot satisfy later requests: after
    // 3 requests, seen(9) records 3. A late, lower id changes nothing.
    last_seen_ = std::max(last_seen_, std::min(id, last_request_));
  }
  changed_.notify_all();
}

void SnapshotRefresh::published(uint64_t id) {
  {
    std::lock_guard held(mutex_);
    last_published_ = std::max(last_published_, std::min(id, last_request_));
  }
  changed_.notify_all();
}

bool SnapshotRefresh::wait_for(uint64_t id) {
  const auto start = std::chrono::steady_clock::now();
  std::unique_lock held(mutex_);
  // A snapshot already published counts as seen, even if the notice of seeing it never came.
  if (!changed_.wait_until(held, start + waits.seen_within,
                           [&] { return last_seen_ >= id || last_published_ >= id; }))
    return false;
  // Measured from the start, not from the sighting: by default 16.5 s in all.
  return changed_.wait_until(held, start + waits.seen_within + waits.published_within,
                             [&] { return last_published_ >= id; });
}

}  // namespace quorv
