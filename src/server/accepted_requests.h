// The signed sync requests accepted lately, remembered so that none is taken
// twice, and kept on disk so that a restart does not forget them.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace quorv {

// The signed requests accepted lately, by the time each carries.
struct AcceptedRequests {
  explicit AcceptedRequests(uint64_t started_unix)
      : refused_through(started_unix > 0 ? started_unix - 1 : 0), clock_seen(started_unix) {}

  std::set<std::pair<uint64_t, std::string>> recent;  // (timestamp, signature)
  // Every request that carries this second or an earlier one is refused:
  // nothing signed before this process started is taken, nor anything
  // forgotten since, so a clock set back a little lets none in again.
  uint64_t refused_through;
  // The latest reading of this device's clock. A reading before it means the
  // clock was set back (it had run ahead), and see `follow_clock`.
  uint64_t clock_seen;
  // Where the memory is saved after each accepted request; none keeps it in memory only.
  std::optional<std::filesystem::path> file;
};

// Takes `now` as the clock's reading. After the clock came back from running
// ahead, the refusal line cannot lie ahead of the clock: it would refuse every
// request until the real time caught up. It comes back to just before now, as
// after a restart; the requests accepted meanwhile stay refused one by one.
void follow_clock(AcceptedRequests& memory, uint64_t now);

// "sync_accepted.json" in the folder of the peer store at `peer_store_path`.
std::filesystem::path accepted_requests_path(const std::filesystem::path& peer_store_path);

// A memory started at `started_unix` that also holds what was saved in `file`
// before: a request signed ahead of this device's clock and accepted before a
// restart is still known after it. A missing or unreadable file adds nothing.
AcceptedRequests load_accepted_requests(const std::filesystem::path& file, uint64_t started_unix);

// Saves the memory to its file, if it has one; "save accepted requests: " + cause.
std::expected<void, std::string> save_accepted_requests(const AcceptedRequests& memory);

}  // namespace quorv
