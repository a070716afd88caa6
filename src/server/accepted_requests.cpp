#include "server/accepted_requests.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "common/private_file.h"

namespace quorv {

namespace {

constexpr const char* kFileName = "sync_accepted.json";

using Json = nlohmann::json;

// The saved memory, or none when the text is not one.
std::optional<AcceptedRequests> parse_saved(const std::string& text) {
  const Json saved = Json::parse(text, nullptr, false);
  if (!saved.is_object() || !saved.contains("refused_through") || !saved.contains("accepted"))
    return std::nullopt;
  const Json& through = saved["refused_through"];
  const Json& accepted = saved["accepted"];
  if (!through.is_number_unsigned() || !accepted.is_array()) return std::nullopt;
  AcceptedRequests memory(0);
  memory.refused_through = through.get<uint64_t>();
  // A file written before the clock was kept was last written no earlier than its line.
  memory.clock_seen = memory.refused_through;
  if (auto seen = saved.find("clock_seen"); seen != saved.end()) {
    if (!seen->is_number_unsigned()) return std::nullopt;
    memory.clock_seen = std::max(memory.clock_seen, seen->get<uint64_t>());
  }
  for (const Json& entry : accepted) {
    if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number_unsigned() ||
        !entry[1].is_string())
      return std::nullopt;
    memory.recent.emplace(entry[0].get<uint64_t>(), entry[1].get<std::string>());
  }
  return memory;
}

}  // namespace

void follow_clock(AcceptedRequests& memory, uint64_t now) {
  if (now < memory.clock_seen && now > 0)
    memory.refused_through = std::min(memory.refused_through, now - 1);
  memory.clock_seen = now;
}

std::filesystem::path accepted_requests_path(const std::filesystem::path& peer_store_path) {
  return peer_store_path.parent_path() / kFileName;
}

AcceptedRequests load_accepted_requests(const std::filesystem::path& file, uint64_t started_unix) {
  AcceptedRequests memory(started_unix);
  memory.file = file;
  remove_stale_temporaries(file);
  std::ifstream in(file, std::ios::binary);
  if (!in) return memory;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto saved = parse_saved(text);
  if (!saved) return memory;
  memory.refused_through = std::max(memory.refused_through, saved->refused_through);
  memory.clock_seen = saved->clock_seen;
  follow_clock(memory, started_unix);
  for (auto& request : saved->recent) {
    if (request.first > memory.refused_through) memory.recent.insert(request);
  }
  return memory;
}

std::expected<void, std::string> save_accepted_requests(const AcceptedRequests& memory) {
  if (!memory.file) return {};
  Json accepted = Json::array();
  for (const auto& [timestamp, signature] : memory.recent)
    accepted.push_back(Json::array({timestamp, signature}));
  const Json saved{{"refused_through", memory.refused_through},
                   {"clock_seen", memory.clock_seen},
                   {"accepted", std::move(accepted)}};
  auto written = replace_private_file(*memory.file, saved.dump());
  if (!written) return std::unexpected("save accepted requests: " + written.error());
  return {};
}

}  // namespace quorv
