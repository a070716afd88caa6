#include "common/connection_gate.h"

#include <utility>

namespace quorv {

ConnectionGate::Place& ConnectionGate::Place::operator=(Place&& other) noexcept {
  if (this != &other) {
    leave();
    gate_ = std::move(other.gate_);
    source_ = std::move(other.source_);
    bytes_ = std::exchange(other.bytes_, 0);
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

void ConnectionGate::Place::leave() {
  if (!gate_) return;
  {
    std::lock_guard<std::mutex> held(gate_->mutex_);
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

std::optional<ConnectionGate::Place> ConnectionGate::enter(std::string source) {
  {
    std::lock_guard<std::mutex> held(mutex_);
    size_t& from_source = per_source_[source];
    if (from_source >= max_per_source_) return std::nullopt;
    from_source += 1;
    connections_ += 1;
  }
  return Place(shared_from_this(), std::move(source));
}

size_t ConnectionGate::connections() const {
  std::lock_guard<std::mutex> held(mutex_);
  return connections_;
}

}  // namespace quorv
