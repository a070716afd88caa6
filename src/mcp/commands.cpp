/*
 * Answers the pages' AI-access commands: each handler reads its arguments from the Call, fetches
 * the shared McpState and passes the work to the mcp functions, and the first step that fails ends
 * the command with its error text. Whatever switches access on or off goes through set_enabled,
 * which updates the setting, saves it and then starts or stops the server. setup_mcp runs at
 * start-up and registers the state that the handlers fetch.
 */
#include "mcp/commands.h"

#include "common/stderr_line.h"
#include "mcp/grants.h"
#include "mcp/relay.h"
#include "mcp/server.h"
#include "mcp/state.h"

namespace quorv {

namespace {

using Answer = CommandAnswer;
using mcp::McpState;
using mcp::McpStatus;

CommandResult status_answer(const McpStatus& status) {
  return CommandResult::written(mcp::write_mcp_status(status));
}

// `state` and `shared` must be the same object: the settings and the stop need only a reference,
// while start_mcp_server takes the shared pointer. A failed save returns before the server is
// started or stopped.
std::expected<McpStatus, std::string> set_enabled(McpState& state,
                                                  const std::shared_ptr<McpState>& shared,
                                                  bool enabled) {
  {
    // The inner block drops this lock before the save and the start or stop, which are given the
    // same state.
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
  // Read last, so the status shows the server after the start or stop.
  return mcp::mcp_status(state);
}

// Fails in two ways: a bad argument gives the Call's own error, and a text that parse_access_level
// does not accept, such as "Read", gives kUnknownLevelText.
std::expected<mcp::AccessLevel, std::string> level_of(const Call& call) {
  auto text = call.string("level");
  if (!text) return std::unexpected(text.error());
  auto level = mcp::parse_access_level(*text);
  if (!level) return std::unexpected(std::string(mcp::kUnknownLevelText));
  return *level;
}

// A new token for the profile asking, in place of its `previous` one; the
// server is switched on, as the profile turned access on.
Answer issue_token(const Call& call) {
  // Every argument is checked before the token is made, so a bad level leaves the profile's
  // previous token known.
  auto previous = call.optional_string("previous");
  if (!previous) return std::unexpected(previous.error());
  auto level = level_of(call);
  if (!level) return std::unexpected(level.error());
  auto state = call.state<McpState>("state");
  if (!state) return std::unexpected(state.error());
  auto token = mcp::issue_profile_token(**state, std::move(*previous), *level);
  if (!token) return std::unexpected(token.error());
  auto status = set_enabled(**state, *state, true);
  if (!status) return std::unexpected(status.error());
  // The object is joined by hand because the status is JSON text already; dumping the token
  // through Json adds its quotes and any escapes.
  return CommandResult::written(R"({"status":)" + mcp::write_mcp_status(*status) + R"(,"token":)" +
                                Json(*token).dump() + "}");
}

// Forgets the profile's token; the server is switched off once no profile has one.
Answer retire_token(const Call& call) {
  auto token = call.string("token");
  if (!token) return std::unexpected(token.error());
  auto state = call.state<McpState>("state");
  if (!state) return std::unexpected(state.error());
  auto remaining = mcp::retire_profile_token(**state, *token);
  if (!remaining) return std::unexpected(remaining.error());
  // With two tokens known, retiring one leaves 1 and the server is left as it is; retiring the
  // other leaves 0 and switches access off. An unknown token removes nothing, so it switches
  // access off only if the list was already empty.
  auto status = *remaining == 0 ? set_enabled(**state, *state, false) : mcp::mcp_status(**state);
  if (!status) return std::unexpected(status.error());
  return status_answer(*status);
}

Answer open_session(const Call& call) {
  auto token = call.string("token");
  if (!token) return std::unexpected(token.error());
  auto level = level_of(call);
  if (!level) return std::unexpected(level.error());
  auto state = call.state<McpState>("state");
  if (!state) return std::unexpected(state.error());
  // A refused token also ends the session that was open, so after this error no profile is signed
  // in.
  auto session = mcp::open_mcp_session(**state, *token, *level);
  if (!session) return std::unexpected(session.error());
  return Json{{"session", *session}};
}

}  // namespace

// The commands that can save files and start or stop the server run as a Task; the others run on
// the main thread.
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
         return status_answer(mcp::mcp_status(**state));
       }},
      {"mcp_issue_token", RunsOn::Task, issue_token},
      {"mcp_retire_token", RunsOn::Task, retire_token},
      {"mcp_open_session", RunsOn::MainThread, open_session},
      {"mcp_close_session", RunsOn::MainThread,
       [](const Call& call) -> Answer {
         auto state = call.state<McpState>("state");
         if (!state) return std::unexpected(state.error());
         // Gives no result, so the command answers null even when no session was open.
         mcp::close_mcp_session(**state);
         return nullptr;
       }},
      {"mcp_set_enabled", RunsOn::Task,
       [](const Call& call) -> Answer {
         auto enabled = call.boolean("enabled");
         if (!enabled) return std::unexpected(enabled.error());
         auto state = call.state<McpState>("state");
         if (!state) return std::unexpected(state.error());
         auto status = set_enabled(**state, *state, *enabled);
         if (!status) return std::unexpected(status.error());
         return status_answer(*status);
       }},
  };
}

void setup_mcp(const std::shared_ptr<shell::AppHandle>& app,
               const std::filesystem::path& app_data_dir) {
  auto state = mcp::load_mcp_config(app_data_dir);
  // Set before the server starts, so the handle is in place when the first request arrives.
  mcp::set_mcp_app_handle(*state, app);
  // Called without a look at the `enabled` setting here.
  if (auto started = mcp::start_mcp_server(state); !started)
    stderr_line("[quorv-mcp] couldn't start AI access: " + started.error());
  // Registered even after a failed start, so the pages can still ask for the status and switch
  // access on again.
  app->state().manage(state);
}

}  // namespace quorv
