#include "common/connection_gate.h"

#include <sys/socket.h>

#include <utility>

namespace quorv {

ConnectionGate::Place& ConnectionGate::Place::operator=(Place&& other) noexcept {
  if (this != &other) {
    leave();
    gate_ = std::move(other.gate_);
    source_ = std::move(other.source_);
    bytes_ = std::exchange(other.bytes_, 0);
    reading_ = std::exchange(other.reading_, 0);
  }
  return *this;
}

bool ConnectionGate::Place::take_bytes(size_t bytes, Clock::time_point deadline) {
  if (!gate_ || bytes == 0) return true;
  ConnectionGate& gate = *gate_;
  std::unique_lock<std::mutex> held(gate.mutex_);
  // A request larger than the whole budget could never fit; it waits only for
  // the others to leave.
  bool fits = gate.changed_.wait_until(held, deadline, [&] {
    return gate.bytes_ + bytes <= gate.max_bytes_ || gate.bytes_ == bytes_;
  });
  if (!fits) return false;
  gate.bytes_ += bytes;
  bytes_ += bytes;
  return true;
}

void ConnectionGate::Place::head_read() {
  if (!gate_ || reading_ == 0) return;
  std::lock_guard<std::mutex> held(gate_->mutex_);
  if (auto entry = gate_->reading_.find(reading_); entry != gate_->reading_.end())
    entry->second.head_read = true;
}

void ConnectionGate::Place::request_read() {
  if (!gate_ || reading_ == 0) return;
  std::lock_guard<std::mutex> held(gate_->mutex_);
  gate_->reading_.erase(reading_);
}

bool ConnectionGate::Place::cut_off() const {
  if (!gate_ || reading_ == 0) return false;
  std::lock_guard<std::mutex> held(gate_->mutex_);
  auto entry = gate_->reading_.find(reading_);
  return entry != gate_->reading_.end() && entry->second.cut;
}

void ConnectionGate::Place::leave() {
  if (!gate_) return;
  {
    std::lock_guard<std::mutex> held(gate_->mutex_);
    gate_->reading_.erase(reading_);
    gate_->connections_ -= 1;
    gate_->bytes_ -= bytes_;
    if (auto held = gate_->per_source_.find(source_); held != gate_->per_source_.end()) {
      if (--held->second == 0) gate_->per_source_.erase(held);
    }
  }
  gate_->changed_.notify_all();
  gate_.reset();
  bytes_ = 0;
}

bool ConnectionGate::wait_for_room(std::chrono::milliseconds wait) {
  std::unique_lock<std::mutex> held(mutex_);
  return changed_.wait_for(held, wait, [&] { return has_room(); });
}

bool ConnectionGate::count_in(const std::string& source) {
  size_t& from_source = per_source_[source];
  if (from_source >= max_per_source_) return false;
  from_source += 1;
  connections_ += 1;
  return true;
}

bool ConnectionGate::cut_for_room() {
  // Heads still coming in go first, then the connections of the source that
  // holds the most places, then the one that has waited longest: a peer with
  // one connection is not cut off while many addresses hold several each.
  const auto held_by = [&](const Reading& reading) { return per_source_.at(reading.source); };
  const auto sooner_cut = [&](const Reading& a, const Reading& b) {
    if (a.head_read != b.head_read) return !a.head_read;
    if (held_by(a) != held_by(b)) return held_by(a) > held_by(b);
    return a.since < b.since;
  };
  Reading* longest = nullptr;
  for (auto& [place, reading] : reading_) {
    if (reading.cut) continue;
    if (!longest || sooner_cut(reading, *longest)) longest = &reading;
  }
  if (!longest) return false;
  // Its blocked read returns at once, and the connection ends as if closed.
  // Under the lock, so the socket is still the connection's own.
  ::shutdown(longest->fd, SHUT_RDWR);
  longest->cut = true;
  return true;
}

std::optional<ConnectionGate::Place> ConnectionGate::enter(std::string source) {
  {
    std::lock_guard<std::mutex> held(mutex_);
    if (!count_in(source)) return std::nullopt;
  }
  return Place(shared_from_this(), std::move(source));
}

std::optional<ConnectionGate::Place> ConnectionGate::enter_cutting(std::string source, int fd) {
  // A connection that was cut leaves at once, though on a busy machine its
  // thread can take a while to run: only one still there after this wait has
  // another cut for room. One past reading its request leaves when answered.
  constexpr auto kLeaveWait = std::chrono::seconds(5);
  uint64_t reading;
  {
    std::unique_lock<std::mutex> held(mutex_);
    if (auto share = per_source_.find(source);
        share != per_source_.end() && share->second >= max_per_source_)
      return std::nullopt;
    while (!has_room()) {
      cut_for_room();
      changed_.wait_for(held, kLeaveWait, [&] { return has_room(); });
    }
    count_in(source);
    reading = ++last_reading_;
    reading_.emplace(reading, Reading{Clock::now(), fd, source});
  }
  return Place(shared_from_this(), std::move(source), reading);
}

size_t ConnectionGate::connections() const {
  std::lock_guard<std::mutex> held(mutex_);
  return connections_;
}

}  // namespace quorv
