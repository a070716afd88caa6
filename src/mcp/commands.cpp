#include "mcp/commands.h"

#include "common/stderr_line.h"
#include "mcp/relay.h"
#include "mcp/server.h"
#include "mcp/state.h"

namespace quorv {

namespace {

using Answer = std::expected<Json, std::string>;
using mcp::McpState;

Answer set_enabled(McpState& state, const std::shared_ptr<McpState>& shared, bool enabled) {
  {
    auto config = state.config.lock();
    if (!config) return std::unexpected(config.error());
    (*config)->enabled = enabled;
  }
  if (auto saved = mcp::save_mcp_config(state); !saved) return std::unexpected(saved.error());
  if (enabled) {
    if (auto started = mcp::start_mcp_server(shared); !started)
      return std::unexpected(started.error());
  } else {
    mcp::stop_mcp_server(state);
  }
  return mcp::status_json(mcp::mcp_status(state));
}

}  // namespace

std::vector<Command> mcp_commands() {
  return {
      {"mcp_respond", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto id = call.u64("id");
         if (!id) return std::unexpected(id.error());
         auto ok = call.boolean("ok");
         if (!ok) return std::unexpected(ok.error());
         auto result = call.any("result");
         if (!result) return std::unexpected(result.error());
         auto state = call.state<McpState>("state");
         if (!state) return std::unexpected(state.error());
         if (auto resolved = mcp::resolve_mcp_request(**state, *id, *ok, std::move(*result));
             !resolved)
           return std::unexpected(resolved.error());
         return nullptr;
       }},
      {"mcp_get_status", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto state = call.state<McpState>("state");
         if (!state) return std::unexpected(state.error());
         return mcp::status_json(mcp::mcp_status(**state));
       }},
      {"mcp_regenerate_token", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto state = call.state<McpState>("state");
         if (!state) return std::unexpected(state.error());
         auto status = mcp::regenerate_mcp_token(**state);
         if (!status) return std::unexpected(status.error());
         return mcp::status_json(*status);
       }},
      {"mcp_set_enabled", RunsOn::Task,
       [](const Call& call) -> Answer {
         auto enabled = call.boolean("enabled");
         if (!enabled) return std::unexpected(enabled.error());
         auto state = call.state<McpState>("state");
         if (!state) return std::unexpected(state.error());
         return set_enabled(**state, *state, *enabled);
       }},
  };
}

void setup_mcp(const std::shared_ptr<shell::AppHandle>& app,
               const std::filesystem::path& app_data_dir) {
  auto state = mcp::load_mcp_config(app_data_dir);
  mcp::set_mcp_app_handle(*state, app);
  if (auto started = mcp::start_mcp_server(state); !started)
    stderr_line("[quorv-mcp] couldn't start AI access: " + started.error());
  app->state().manage(state);
}

}  // namespace quorv
