// Managed state: one shared record per type, registered once and kept for the
// whole process lifetime. Commands and hooks look their state up by type.
#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace quorv::shell {

class StateRegistry {
 public:
  StateRegistry() = default;
  StateRegistry(const StateRegistry&) = delete;
  StateRegistry& operator=(const StateRegistry&) = delete;

  // Registers `value` under its type. A second registration of one type is ignored
  // and returns false, so the first record stays the one everybody shares.
  template <class T>
  bool manage(std::shared_ptr<T> value) {
    std::lock_guard<std::mutex> held(mutex_);
    return entries_.emplace(std::type_index(typeid(T)), std::move(value)).second;
  }

  // The registered record of type T, or null when none was registered.
  template <class T>
  std::shared_ptr<T> try_get() const {
    std::lock_guard<std::mutex> held(mutex_);
    auto found = entries_.find(std::type_index(typeid(T)));
    if (found == entries_.end()) return nullptr;
    return std::static_pointer_cast<T>(found->second);
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> entries_;  // guarded by mutex_
};

}  // namespace quorv::shell
