// The signed sync requests accepted lately, remembered so that none is taken
// twice, and kept on disk so that a restart does not forget them.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace quorv {

// Sync requests carry their sender's clock in the signed body. One is taken
// only while that clock and this device's agree within this many seconds,
// and each only once.
inline constexpr uint64_t kClockWindowSecs = 300;
// How long, by this device's clock, an accepted request is remembered: a clock
// set back by less than this refuses no new request as one seen before.
inline constexpr uint64_t kRememberedSecs = 86'400;
inline constexpr size_t kMaxRememberedRequests = 4096;

// The signed requests accepted lately, by the time each carries.
struct AcceptedRequests {
  std::set<std::pair<uint64_t, std::string>> recent;  // (timestamp, signature)
  // The newest time of a request that was forgotten: every request of that
  // second or an earlier one is refused, as it cannot be told apart from one
  // accepted before. It only ever rises, whatever the clock does, and is saved
  // with the rest, so neither a clock step nor a restart lets one in again.
  uint64_t forgotten_through = 0;
  // Where the memory is saved after each accepted request; none keeps it in memory only.
  std::optional<std::filesystem::path> file;
};

// Takes the request of `timestamp` signed `signature` once, `now` by this
// device's clock; false when it, or any request of its time, may have been
// taken before.
bool remember_request(AcceptedRequests& memory, std::string_view signature, uint64_t timestamp,
                      uint64_t now);

// "sync_accepted.json" in the folder of the peer store at `peer_store_path`.
std::filesystem::path accepted_requests_path(const std::filesystem::path& peer_store_path);

// What was saved in `file`; nothing when it is missing. A file that is there
// but cannot be read tells nothing of what was taken: every request that could
// have been taken before `started_unix` (this device's clock at start) is
// refused, and a line on standard error says so.
AcceptedRequests load_accepted_requests(const std::filesystem::path& file, uint64_t started_unix);

// Saves the memory to its file, if it has one; "save accepted requests: " + cause.
std::expected<void, std::string> save_accepted_requests(const AcceptedRequests& memory);

}  // namespace quorv
