// Asking the pages for a snapshot as of now before a sync is answered. The
// host numbers each request; the pages of an open profile say at once that
// they saw it and then publish a snapshot exported after it. A device whose
// profile is locked says nothing, and what it last published stands.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace quorv {

inline constexpr const char* kSnapshotWantedEvent = "quorv:sync-snapshot-wanted";

class SnapshotRefresh {
 public:
  struct Waits {
    // The pages answer an event at once unless no profile is open.
    std::chrono::milliseconds seen_within = std::chrono::milliseconds(1500);
    // An export of years of data takes seconds; the sender waits 30 s in all.
    std::chrono::milliseconds published_within = std::chrono::seconds(15);
  };

  // The number of a new request.
  uint64_t next_request();
  // The pages saw request `id` and are exporting.
  void seen(uint64_t id);
  // A snapshot was published that was exported after request `id` arrived.
  void published(uint64_t id);
  // Waits until a snapshot for request `id` is published; false when the pages
  // did not see it in time or did not publish in time.
  bool wait_for(uint64_t id);

  Waits waits;  // read by wait_for; tests shorten them

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  uint64_t last_request_ = 0;
  uint64_t last_seen_ = 0;
  uint64_t last_published_ = 0;
};

}  // namespace quorv
