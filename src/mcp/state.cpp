#include "mcp/state.h"

#include <cstdlib>
#include <set>

#include "common/crypto.h"
#include "common/private_file.h"
#include "common/stderr_line.h"
#include "common/text_file.h"
#include "mcp/grants.h"

namespace quorv::mcp {

namespace {

constexpr const char* kConfigFile = "mcp_access.json";
constexpr const char* kTokensFile = "mcp_tokens.json";
constexpr size_t kTokenBytes = 32;

std::optional<McpConfig> config_from_values(const Json& enabled, const Json& token,
                                            const Json& port) {
  if (!enabled.is_boolean() || !token.is_string() || !port.is_number_unsigned())
    return std::nullopt;
  uint64_t number = port.get<uint64_t>();
  if (number > 65535) return std::nullopt;
  return McpConfig{enabled.get<bool>(), token.get<std::string>(), static_cast<uint16_t>(number)};
}

}  // namespace

std::string to_hex(std::span<const uint8_t> bytes) { return hex_lower(bytes); }

std::string fresh_token() {
  auto bytes = random_bytes(kTokenBytes);
  if (!bytes) {
    stderr_line("getrandom failed");
    std::abort();
  }
  return to_hex(*bytes);
}

std::optional<McpConfig> parse_mcp_config(std::string_view file_text) {
  // The JSON reader would skip a byte-order mark; the file format has none.
  if (file_text.starts_with("\xEF\xBB\xBF")) return std::nullopt;
  // Counts the top-level member names, since the parsed object keeps only the last of a repeated
  // one.
  std::multiset<std::string> top_level_names;
  Json value;
  try {
    value = Json::parse(file_text, [&](int depth, Json::parse_event_t event, Json& parsed) {
      if (depth == 1 && event == Json::parse_event_t::key)
        top_level_names.insert(parsed.get<std::string>());
      return true;
    });
  } catch (const Json::exception&) {
    return std::nullopt;
  }
  if (value.is_array()) {
    if (value.size() != 3) return std::nullopt;
    return config_from_values(value[0], value[1], value[2]);
  }
  if (!value.is_object()) return std::nullopt;
  for (const char* name : {"enabled", "token", "port"}) {
    if (top_level_names.count(name) != 1) return std::nullopt;
  }
  return config_from_values(value["enabled"], value["token"], value["port"]);
}

std::string format_mcp_config(const McpConfig& config) {
  return std::string("{\n  \"enabled\": ") + (config.enabled ? "true" : "false") +
         ",\n  \"token\": " +
         Json(config.token).dump(-1, ' ', false, Json::error_handler_t::replace) +
         ",\n  \"port\": " + std::to_string(config.port) + "\n}";
}

std::shared_ptr<McpState> load_mcp_config(const std::filesystem::path& app_data_dir) {
  std::filesystem::path path = app_data_dir / kConfigFile;
  remove_stale_temporaries(path);
  std::optional<McpConfig> config;
  if (auto text = read_text_file_or_absent(path, "[quorv-mcp]")) config = parse_mcp_config(*text);
  if (!config) config = McpConfig{false, "", kDefaultPort};
  // Earlier versions kept one token for every profile, in clear: it is
  // retired, and the next save leaves the member empty.
  config->token.clear();
  std::filesystem::path grants_path = app_data_dir / kTokensFile;
  auto grants = load_mcp_grants(grants_path);
  return std::make_shared<McpState>(std::move(path), std::move(*config), std::move(grants_path),
                                    std::move(grants));
}

std::expected<void, std::string> save_mcp_config(McpState& state) {
  McpConfig copy;
  {
    auto config = state.config.lock();
    if (!config) return std::unexpected(config.error());
    copy = **config;
  }
  std::error_code ignored;  // a directory that cannot be made shows up as the write's failure
  std::filesystem::create_directories(state.config_path.parent_path(), ignored);
  auto written = replace_private_file(state.config_path, format_mcp_config(copy));
  if (!written) return std::unexpected("save mcp config: " + written.error());
  return {};
}

void set_mcp_app_handle(McpState& state, std::shared_ptr<shell::AppHandle> app) {
  if (auto slot = state.app_handle.lock()) **slot = std::move(app);
}

McpStatus mcp_status(McpState& state) {
  McpStatus status;
  if (auto config = state.config.lock()) {
    status.enabled = (*config)->enabled;
  }
  if (auto port = state.bound_port.lock()) status.port = **port;
  status.running = state.running.load();
  if (status.port) status.url = "http://127.0.0.1:" + std::to_string(*status.port) + "/mcp";
  return status;
}

std::string write_mcp_status(const McpStatus& status) {
  using InOrder = nlohmann::ordered_json;
  return InOrder{{"enabled", status.enabled},
                 {"running", status.running},
                 {"port", status.port ? InOrder(*status.port) : InOrder(nullptr)},
                 {"url", status.url ? InOrder(*status.url) : InOrder(nullptr)}}
      .dump();
}

}  // namespace quorv::mcp
