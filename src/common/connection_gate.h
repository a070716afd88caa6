// Admission for a server's connections: how many are served at once, how
// many of them one source address may hold, and how many request bytes they
// hold between them. The accept loop waits for room rather than accepting and
// closing, so clients beyond the cap stay in the listener's backlog until a
// place frees up; a source that already holds its share is refused at once,
// so one address cannot fill the places that other peers need.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace quorv {

class ConnectionGate : public std::enable_shared_from_this<ConnectionGate> {
 public:
  using Clock = std::chrono::steady_clock;

  // One connection's place, with the bytes it holds; both go back when it goes.
  class Place {
   public:
    Place() = default;
    Place(Place&& other) noexcept = default;
    Place& operator=(Place&& other) noexcept;
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() { leave(); }

    // Takes `bytes` more of the shared budget, waiting for them until
    // `deadline`; false when they did not come in time.
    bool take_bytes(size_t bytes, Clock::time_point deadline);

   private:
    friend class ConnectionGate;
    Place(std::shared_ptr<ConnectionGate> gate, std::string source)
        : gate_(std::move(gate)), source_(std::move(source)) {}
    void leave();

    std::shared_ptr<ConnectionGate> gate_;
    std::string source_;
    size_t bytes_ = 0;
  };

  ConnectionGate(size_t max_connections, size_t max_bytes, size_t max_per_source = SIZE_MAX)
      : max_connections_(max_connections), max_bytes_(max_bytes), max_per_source_(max_per_source) {}

  // Waits up to `wait` until a connection may be accepted.
  bool wait_for_room(std::chrono::milliseconds wait);
  // Counts one more connection from `source`; call after a wait for room said
  // yes. None when that source already holds its share of the places.
  std::optional<Place> enter(std::string source = {});

  size_t connections() const;

 private:
  bool has_room() const { return connections_ < max_connections_ && bytes_ < max_bytes_; }

  const size_t max_connections_;
  const size_t max_bytes_;
  const size_t max_per_source_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  size_t connections_ = 0;                    // guarded by mutex_
  size_t bytes_ = 0;                          // guarded by mutex_
  std::map<std::string, size_t> per_source_;  // guarded by mutex_; no entry at zero
};

}  // namespace quorv
