// The bridge from a tool call on a connection thread to the pages and back:
// the call is emitted as "quorv:mcp-request" and the pages answer through the
// command `mcp_respond`.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "mcp/state.h"

namespace quorv::mcp {

inline constexpr const char* kMcpRequestEvent = "quorv:mcp-request";
inline constexpr const char* kNotReadyText = "Quorvane isn't ready yet.";
inline constexpr const char* kNoAnswerText =
    "Quorvane didn't answer in time. It may be locked or busy. If this was quorv_add_entry it MAY "
    "still have "
    "saved: read that day with quorv_read_entries before trying again, so nothing gets added "
    "twice.";

// Numbers the call, registers its answer channel, emits the event and waits
// (state.timings.tool_answer_wait) for the pages' answer or the switch-off.
// The event names the `session` the call was let in for: the pages answer it
// only while that session is theirs.
ToolCallOutcome forward_tool_call(McpState& state, std::string_view tool, Json args,
                                  uint64_t session);

// Hands the pages' answer to the call waiting under `id`; an id nobody waits
// for is ignored. Fails only on a poisoned lock.
std::expected<void, std::string> resolve_mcp_request(McpState& state, uint64_t id, bool ok,
                                                     Json result);

}  // namespace quorv::mcp
