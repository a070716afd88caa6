// A lock with one permit whose waiters are served in the order they arrived.
// Holding it spans a whole generation, so it is a permit rather than a mutex
// guarding data.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace quorv::llm {

class GenerationLock {
 public:
  class Permit {
   public:
    explicit Permit(GenerationLock& owner) : owner_(&owner) {}
    Permit(Permit&& other) noexcept : owner_(other.owner_) { other.owner_ = nullptr; }
    Permit(const Permit&) = delete;
    Permit& operator=(const Permit&) = delete;
    Permit& operator=(Permit&&) = delete;
    ~Permit() {
      if (owner_) owner_->release();
    }

   private:
    GenerationLock* owner_;
  };

  GenerationLock() = default;
  GenerationLock(const GenerationLock&) = delete;
  GenerationLock& operator=(const GenerationLock&) = delete;

  // Waits for the permit; earlier callers get it first.
  Permit acquire() {
    std::unique_lock<std::mutex> held(mutex_);
    const uint64_t ticket = next_ticket_++;
    turn_.wait(held, [&] { return serving_ == ticket; });
    return Permit(*this);
  }

 private:
  void release() {
    {
      std::lock_guard<std::mutex> held(mutex_);
      ++serving_;
    }
    turn_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable turn_;
  uint64_t next_ticket_ = 0;  // guarded by mutex_
  uint64_t serving_ = 0;      // guarded by mutex_
};

}  // namespace quorv::llm
