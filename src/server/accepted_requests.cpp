#include "server/accepted_requests.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common/private_file.h"
#include "common/text_file.h"

namespace quorv {

namespace {

constexpr const char* kFileName = "sync_accepted.json";

using Json = nlohmann::json;

// The saved memory, or none when the text is not one. Files written before the
// floor was kept hold a line that was lowered when the clock came back; it is
// taken as the floor, but never above the start, as those versions did.
std::optional<AcceptedRequests> parse_saved(const std::string& text, uint64_t started_unix) {
  const Json saved = Json::parse(text, nullptr, false);
  if (!saved.is_object() || !saved.contains("accepted")) return std::nullopt;
  AcceptedRequests memory;
  if (auto floor = saved.find("forgotten_through"); floor != saved.end()) {
    if (!floor->is_number_unsigned()) return std::nullopt;
    memory.forgotten_through = floor->get<uint64_t>();
  } else if (auto line = saved.find("refused_through"); line != saved.end()) {
    if (!line->is_number_unsigned()) return std::nullopt;
    memory.forgotten_through =
        std::min(line->get<uint64_t>(), started_unix > 0 ? started_unix - 1 : 0);
  } else {
    return std::nullopt;
  }
  const Json& accepted = saved["accepted"];
  if (!accepted.is_array()) return std::nullopt;
  for (const Json& entry : accepted) {
    if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number_unsigned() ||
        !entry[1].is_string())
      return std::nullopt;
    const uint64_t timestamp = entry[0].get<uint64_t>();
    if (timestamp > memory.forgotten_through)
      memory.recent.emplace(timestamp, entry[1].get<std::string>());
  }
  return memory;
}

// What `file` holds: an empty memory when there is no file, the cause when it
// cannot be read as one.
std::expected<AcceptedRequests, std::string> read_saved(const std::filesystem::path& file,
                                                        uint64_t started_unix) {
  auto text = read_text_file(file);
  if (!text) return std::unexpected(text.error());
  if (!*text) return AcceptedRequests{};
  auto memory = parse_saved(**text, started_unix);
  if (!memory) return std::unexpected(std::string("not a list of accepted requests"));
  return std::move(*memory);
}

}  // namespace

bool remember_request(AcceptedRequests& memory, std::string_view signature, uint64_t timestamp,
                      uint64_t now) {
  // A request forgotten is refused by its time alone, and so is every other of that time.
  auto forget_oldest = [&] {
    memory.forgotten_through = std::max(memory.forgotten_through, memory.recent.begin()->first);
    memory.recent.erase(memory.recent.begin());
  };
  while (!memory.recent.empty() && memory.recent.begin()->first + kRememberedSecs < now)
    forget_oldest();
  if (timestamp <= memory.forgotten_through ||
      !memory.recent.emplace(timestamp, std::string(signature)).second)
    return false;
  while (memory.recent.size() > kMaxRememberedRequests) forget_oldest();
  return true;
}

std::filesystem::path accepted_requests_path(const std::filesystem::path& peer_store_path) {
  return peer_store_path.parent_path() / kFileName;
}

AcceptedRequests load_accepted_requests(const std::filesystem::path& file, uint64_t started_unix) {
  remove_stale_temporaries(file);
  auto memory = read_saved(file, started_unix);
  if (!memory) {
    report_unreadable("[quorv-sync]", file, memory.error(),
                      "requests signed up to " + std::to_string(kClockWindowSecs) +
                          " s after this start are refused");
    // A request taken just before this start carried a time up to the window
    // ahead of the clock.
    memory = AcceptedRequests{};
    memory->forgotten_through = started_unix + kClockWindowSecs;
  }
  memory->file = file;
  return std::move(*memory);
}

std::expected<void, std::string> save_accepted_requests(const AcceptedRequests& memory) {
  if (!memory.file) return {};
  Json accepted = Json::array();
  for (const auto& [timestamp, signature] : memory.recent)
    accepted.push_back(Json::array({timestamp, signature}));
  const Json saved{{"forgotten_through", memory.forgotten_through},
                   {"accepted", std::move(accepted)}};
  auto written = replace_private_file(*memory.file, saved.dump());
  if (!written) return std::unexpected("save accepted requests: " + written.error());
  return {};
}

}  // namespace quorv
