// The loopback listener of the AI-access server: start (with its bind retries
// and fallback port), the polling accept loop, and the switch-off.
#pragma once

#include <atomic>
#include <expected>
#include <memory>
#include <string>

#include "common/connection_gate.h"
#include "common/unique_fd.h"
#include "mcp/state.h"
#include "shell/runtime.h"

namespace quorv::mcp {

inline constexpr const char* kSwitchedOffText =
    "AI Access was switched off. If an entry was being added it may or may not have saved; read "
    "the day before "
    "retrying.";

// Binds 127.0.0.1 and starts the accept thread, unless access is off or the
// server already runs. Starts and stops never overlap.
std::expected<void, std::string> start_mcp_server(const std::shared_ptr<McpState>& state);
// Ends the accept loop and fails every call still waiting for the pages. Never fails.
void stop_mcp_server(McpState& state);

// The thread bodies.
void mcp_accept_loop(UniqueFd listener, shell::WorkerPool& workers, std::shared_ptr<McpState> state,
                     std::shared_ptr<std::atomic<bool>> stop);
void mcp_thread_main(UniqueFd connection, std::shared_ptr<McpState> state,
                     ConnectionGate::Place place);

}  // namespace quorv::mcp
