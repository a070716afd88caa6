// Admission for a server's connections: how many are served at once, how
// many of them one source address may hold, and how many request bytes they
// hold between them. A source that already holds its share is refused at
// once, so one address cannot fill the places that other peers need. When
// the server is full, either the accept loop waits for room, so that clients
// beyond the cap stay in the listener's backlog, or the connection that has
// waited longest for its request to come in, from the source holding the most
// places, is cut off to make room, so that many addresses together cannot
// hold every place by sending nothing.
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

    // For a place taken with `enter_cutting`: its head is in, so it is cut
    // off for room only once no connection is still sending a head.
    void head_read();
    // Its request is in whole, or its handling ends: it is no longer cut off
    // for room. Must come before its socket is closed.
    void request_read();
    // True once the gate cut this connection off to make room for a newer one.
    bool cut_off() const;

   private:
    friend class ConnectionGate;
    Place(std::shared_ptr<ConnectionGate> gate, std::string source, uint64_t reading = 0)
        : gate_(std::move(gate)), source_(std::move(source)), reading_(reading) {}
    void leave();

    std::shared_ptr<ConnectionGate> gate_;
    std::string source_;
    size_t bytes_ = 0;
    uint64_t reading_ = 0;  // its entry among the gate's reading connections, 0 for none
  };

  ConnectionGate(size_t max_connections, size_t max_bytes, size_t max_per_source = SIZE_MAX)
      : max_connections_(max_connections), max_bytes_(max_bytes), max_per_source_(max_per_source) {}

  // Waits up to `wait` until a connection may be accepted.
  bool wait_for_room(std::chrono::milliseconds wait);
  // Counts one more connection from `source`; call after a wait for room said
  // yes. None when that source already holds its share of the places.
  std::optional<Place> enter(std::string source = {});

  // Counts one more connection from `source`, reading its request on socket
  // `fd`, once there is room: while the server is full, the connection that
  // has waited longest for its request, those still sending their head
  // first and among them those of the source holding the most places, is
  // shut down to make room. None when that source already holds
  // its share of the places.
  std::optional<Place> enter_cutting(std::string source, int fd);

  size_t connections() const;

 private:
  struct Reading {
    Clock::time_point since;
    int fd;
    std::string source;
    bool head_read = false;
    bool cut = false;
  };

  bool has_room() const { return connections_ < max_connections_ && bytes_ < max_bytes_; }
  // Counts `source` in; false when it holds its share. Under mutex_.
  bool count_in(const std::string& source);
  // Shuts down the socket of the connection to cut first; false
  // when every place is past reading its request. Under mutex_.
  bool cut_for_room();

  const size_t max_connections_;
  const size_t max_bytes_;
  const size_t max_per_source_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  size_t connections_ = 0;                    // guarded by mutex_
  size_t bytes_ = 0;                          // guarded by mutex_
  std::map<std::string, size_t> per_source_;  // guarded by mutex_; no entry at zero
  std::map<uint64_t, Reading> reading_;       // guarded by mutex_; by place, in entry order
  uint64_t last_reading_ = 0;                 // guarded by mutex_
};

}  // namespace quorv
