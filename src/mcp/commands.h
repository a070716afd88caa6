// The AI-access commands of the pages, and the server's part of the set-up hook.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "shell/command.h"

namespace quorv {

// mcp_get_status, mcp_set_enabled and mcp_respond; each profile's token
// (mcp_issue_token, mcp_retire_token) and sign-in (mcp_open_session,
// mcp_close_session).
std::vector<Command> mcp_commands();

// Loads the settings into a new McpState, hands it the app handle, starts the
// server when access is on (a failure is one stderr line, and start-up goes
// on) and registers the state.
void setup_mcp(const std::shared_ptr<shell::AppHandle>& app,
               const std::filesystem::path& app_data_dir);

}  // namespace quorv
