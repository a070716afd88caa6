#include "mcp/relay.h"

#include <exception>

namespace quorv::mcp {

namespace {

// Removes the call's entry if nobody else has; the entry's sending end is dropped.
std::expected<void, std::string> forget(McpState& state, uint64_t id) {
  auto pending = state.pending.lock();
  if (!pending) return std::unexpected(pending.error());
  (*pending)->erase(id);
  return {};
}

}  // namespace

ToolCallOutcome forward_tool_call(McpState& state, std::string_view tool, Json args,
                                  uint64_t session) {
  std::shared_ptr<shell::AppHandle> app;
  {
    auto slot = state.app_handle.lock();
    if (!slot) return std::unexpected(slot.error());
    app = **slot;
  }
  if (!app) return std::unexpected(std::string(kNotReadyText));

  uint64_t id = state.next_request_id.fetch_add(1);
  auto [sender, receiver] = make_answer_channel();
  {
    auto pending = state.pending.lock();
    if (!pending) return std::unexpected(pending.error());
    (*pending)->insert_or_assign(id, std::move(sender));
  }

  try {
    app->emit(kMcpRequestEvent, Json{{"id", id},
                                     {"tool", std::string(tool)},
                                     {"args", std::move(args)},
                                     {"session", session}});
  } catch (const std::exception& e) {
    if (auto forgotten = forget(state, id); !forgotten) return std::unexpected(forgotten.error());
    return std::unexpected(std::string("Couldn't reach the app window: ") + e.what());
  }

  if (auto outcome = receiver.wait_for(state.timings.tool_answer_wait)) return std::move(*outcome);
  if (auto forgotten = forget(state, id); !forgotten) return std::unexpected(forgotten.error());
  return std::unexpected(std::string(kNoAnswerText));
}

std::expected<void, std::string> resolve_mcp_request(McpState& state, uint64_t id, bool ok,
                                                     Json result) {
  std::optional<AnswerSender> sender;
  {
    auto pending = state.pending.lock();
    if (!pending) return std::unexpected(pending.error());
    auto found = (*pending)->find(id);
    if (found == (*pending)->end()) return {};
    sender.emplace(std::move(found->second));
    (*pending)->erase(found);
  }
  if (ok) {
    sender->send(std::move(result));
  } else {
    sender->send(std::unexpected(
        result.is_string() ? result.get<std::string>()
                           : result.dump(-1, ' ', false, Json::error_handler_t::replace)));
  }
  return {};
}

}  // namespace quorv::mcp
