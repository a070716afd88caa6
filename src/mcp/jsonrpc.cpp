#include "mcp/jsonrpc.h"

#include <array>

#include "mcp/relay.h"
#include "mcp/server.h"
#include "mcp/tools.h"

namespace quorv::mcp {

namespace {

constexpr std::string_view kInvalidIdText =
    "invalid request: the id must be a string, a number or null";
constexpr const char* kLatestProtocol = "2025-06-18";
constexpr std::array<std::string_view, 3> kProtocols = {"2024-11-05", "2025-03-26",
                                                        kLatestProtocol};

const Json* member(const Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

std::string negotiated_protocol(const Json& params) {
  const Json* asked = member(params, "protocolVersion");
  if (asked && asked->is_string()) {
    for (std::string_view known : kProtocols) {
      if (asked->get_ref<const std::string&>() == known) return std::string(known);
    }
  }
  return kLatestProtocol;
}

Json text_content(std::string text) {
  return Json::array({{{"type", "text"}, {"text", std::move(text)}}});
}

constexpr int64_t kNotRunCode = -32000;

Json failed_tool(std::string text) {
  return {{"content", text_content(std::move(text))}, {"isError", true}};
}

// The MCP tool result. Structured content must be an object by the protocol,
// so other values travel as text only.
Json tool_result(ToolCallOutcome outcome) {
  if (!outcome) return failed_tool(std::move(outcome.error()));
  std::string text = outcome->dump(2, ' ', false, Json::error_handler_t::replace);
  if (text.size() > kMaxToolAnswerBytes)
    return failed_tool("The answer came to " + std::to_string(text.size() / 1024) +
                       " KB, more than the " + std::to_string(kMaxToolAnswerBytes / 1024) +
                       " KB one answer may hold, so it was not sent. Narrow the date range or "
                       "name one category and subcategory.");
  Json result = {{"content", text_content(std::move(text))}};
  if (outcome->is_object()) result["structuredContent"] = std::move(*outcome);
  return result;
}

Json call_tool(const Json& id, const Json& params, McpState& state, const McpCaller& caller) {
  const Json* name = member(params, "name");
  std::string tool = name && name->is_string() ? name->get<std::string>() : std::string();
  if (!is_mcp_tool(tool)) return jsonrpc_error(id, -32602, "unknown tool: " + tool);
  auto session = session_for_call(state, caller, tool);
  if (!session) return jsonrpc_result(id, failed_tool(std::move(session.error())));
  const Json* arguments = member(params, "arguments");
  return jsonrpc_result(id, tool_result(forward_tool_call(
                                state, tool, arguments ? *arguments : Json::object(), *session)));
}

// The id an answer to `message` would carry, or none when it gets no answer.
std::optional<Json> answered_id(const Json& message) {
  const Json* id = member(message, "id");
  const Json* method = member(message, "method");
  if (!method || !method->is_string() || method->get_ref<const std::string&>().empty())
    return std::nullopt;
  if (!id || id->is_null()) return std::nullopt;
  return id->is_string() || id->is_number() ? *id : Json(nullptr);
}

}  // namespace

Json jsonrpc_result(Json id, Json result) {
  return {{"jsonrpc", "2.0"}, {"id", std::move(id)}, {"result", std::move(result)}};
}

Json jsonrpc_error(Json id, int64_t code, std::string message) {
  return {{"jsonrpc", "2.0"},
          {"id", std::move(id)},
          {"error", {{"code", code}, {"message", std::move(message)}}}};
}

std::optional<Json> dispatch_jsonrpc(const Json& message, McpState& state,
                                     const McpCaller& caller) {
  const Json* id = member(message, "id");
  const Json* method = member(message, "method");
  if (!method || !method->is_string()) return std::nullopt;
  if (!id || id->is_null()) return std::nullopt;
  const std::string& name = method->get_ref<const std::string&>();
  if (name.empty()) return std::nullopt;
  // An id that cannot be echoed as one: the error carries the null id.
  if (!id->is_string() && !id->is_number())
    return jsonrpc_error(nullptr, -32600, std::string(kInvalidIdText));
  static const Json kNoParams;
  const Json* given = member(message, "params");
  const Json& params = given ? *given : kNoParams;

  if (name == "ping") return jsonrpc_result(*id, Json::object());
  if (name == "initialize") {
    return jsonrpc_result(*id, {{"protocolVersion", negotiated_protocol(params)},
                                {"capabilities", {{"tools", {{"listChanged", false}}}}},
                                {"serverInfo", {{"name", "quorvane"}, {"version", kServerVersion}}},
                                {"instructions", kInstructions}});
  }
  if (name == "tools/list") return jsonrpc_result(*id, {{"tools", mcp_tool_descriptors()}});
  if (name == "tools/call") return call_tool(*id, params, state, caller);
  return jsonrpc_error(*id, -32601, "method not found: " + name);
}

std::vector<std::string> dispatch_jsonrpc_batch(const Json& elements, McpState& state,
                                                const McpCaller& caller) {
  std::vector<std::string> answers;
  size_t answered_bytes = 0;
  for (const Json& element : elements) {
    std::optional<Json> answer;
    if (caller.stop && caller.stop->load()) {
      if (auto id = answered_id(element))
        answer = jsonrpc_error(*id, kNotRunCode, kSwitchedOffText);
    } else if (answered_bytes >= kMaxBatchAnswerBytes) {
      if (auto id = answered_id(element))
        answer = jsonrpc_error(*id, kNotRunCode,
                               "not run: this batch's answers already came to " +
                                   std::to_string(kMaxBatchAnswerBytes / 1'048'576) +
                                   " MB; send this request again in a later batch");
    } else {
      answer = dispatch_jsonrpc(element, state, caller);
    }
    if (!answer) continue;
    answers.push_back(answer->dump(-1, ' ', false, Json::error_handler_t::replace));
    answered_bytes += answers.back().size();
  }
  return answers;
}

Json busy_error() {
  return jsonrpc_error(nullptr, kNotRunCode,
                       "busy: " + std::to_string(kMaxRunningBatches) +
                           " batches are running already, so this one was not run; send it again "
                           "in a moment");
}

Json oversized_batch_error(size_t elements) {
  return jsonrpc_error(nullptr, -32600,
                       "invalid request: a batch holds at most " +
                           std::to_string(kMaxBatchRequests) + " requests, and this one holds " +
                           std::to_string(elements) + "; send them in smaller batches");
}

}  // namespace quorv::mcp
