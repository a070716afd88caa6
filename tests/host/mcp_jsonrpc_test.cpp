/*
 * Checks what the MCP JSON-RPC dispatcher gives back for parsed messages, with no server or socket
 * in between. A table of messages runs through one parameterized test, and separate tests cover
 * the protocol version, the tool list and batches. Each test loads its own state and puts no app
 * handle in it, so every answer comes from the dispatcher's side and no tool runs. Apart from the
 * version test, answers are compared as exact text with object members in alphabetical order, so
 * rewording an error or a tool description breaks a test here.
 */
#include <gtest/gtest.h>

#include "mcp/jsonrpc.h"
#include "mcp_support.h"

namespace quorv::mcp {
namespace {

// One row of the table. The message is parsed before it is dispatched, so it must be valid JSON
// even where it stands for a bad request.
struct RpcCase {
  const char* name;
  const char* message;
  const char* answer;  // compact JSON, or "" for no answer
};

// GoogleTest builds a new fixture object for each row, so every message meets freshly loaded state
// and no row can depend on an earlier one.
class McpJsonRpc : public ::testing::TestWithParam<RpcCase> {
 protected:
  // No app handle is stored, so a tool call fails at once with "not ready".
  std::shared_ptr<McpState> state_ = load_mcp_config(test::temp_dir("rpc"));
  // Built from state_, so it must stay declared after it: members are initialized in the order
  // they are declared.
  McpCaller caller_ = test::signed_in_caller(*state_);
};

TEST_P(McpJsonRpc, Answers) {
  const RpcCase& c = GetParam();
  auto answer = dispatch_jsonrpc(Json::parse(c.message), *state_, caller_);
  // No answer at all is turned into an empty string, so a row that expects silence fails with the
  // full text of whatever was sent instead.
  EXPECT_EQ(answer ? answer->dump() : "", c.answer) << c.message;
}

// The refused id is not echoed. The error carries a null id, which is why one text fits the
// object, array and boolean rows.
constexpr const char* kInvalidId =
    R"({"error":{"code":-32600,"message":"invalid request: the id must be a string, a number or )"
    R"(null"},"id":null,"jsonrpc":"2.0"})";

// A string or number id comes back unchanged, 1.5 included, while a missing or null id means no
// answer. With a usable id, a missing, non-string or empty method is also met with silence, but an
// unknown name gives -32601. The id is checked before the method runs: the boolean row calls
// tools/call without params, yet gets the id error and not "unknown tool". Names are
// case-sensitive, so Ping and Quorv_today are unknown. A known tool that can't run gives a result
// with isError, not an error member.
const RpcCase kRpcCases[] = {
    {"ping", R"({"jsonrpc":"2.0","id":1,"method":"ping"})",
     R"({"id":1,"jsonrpc":"2.0","result":{}})"},
    {"no_jsonrpc_member", R"({"id":"a","method":"ping"})",
     R"({"id":"a","jsonrpc":"2.0","result":{}})"},
    {"object_id_refused", R"({"id":{"z":1,"a":[{"y":0,"b":1}]},"method":"ping"})", kInvalidId},
    {"array_id_refused", R"({"id":[1],"method":"ping"})", kInvalidId},
    {"boolean_id_refused", R"({"id":true,"method":"tools/call"})", kInvalidId},
    {"fractional_id", R"({"id":1.5,"method":"ping"})", R"({"id":1.5,"jsonrpc":"2.0","result":{}})"},
    {"notification", R"({"jsonrpc":"2.0","method":"ping"})", ""},
    {"null_id", R"({"id":null,"method":"ping"})", ""},
    {"no_method", R"({"id":1,"result":{}})", ""},
    {"method_not_string", R"({"id":1,"method":5})", ""},
    {"empty_method", R"({"id":1,"method":""})", ""},
    {"not_an_object", R"([{"id":1,"method":"ping"}])", ""},
    {"unknown_method", R"({"id":1,"method":"Ping"})",
     R"({"error":{"code":-32601,"message":"method not found: Ping"},"id":1,"jsonrpc":"2.0"})"},
    {"initialize_known_version",
     R"({"id":1,"method":"initialize","params":{"protocolVersion":"2024-11-05"}})",
     R"({"id":1,"jsonrpc":"2.0","result":{"capabilities":{"tools":{"listChanged":false}},"instructions":")"
     "Quorvane is the user's personal health tracker. These tools read and add to THEIR medical "
     "logs, on their own "
     "computer, only while the app is open and unlocked. Call quorv_today first so dates are right "
     "in the user's "
     "timezone. Before adding to a tracker, read a recent day of it with quorv_read_entries and "
     "copy the shape of an "
     "existing entry. Every entry you add shows the user a notice in the app and is marked as "
     "added by an AI."
     R"(","protocolVersion":"2024-11-05","serverInfo":{"name":"quorvane","version":"1.0.8"}}})"},
    {"tools_call_without_params", R"({"id":1,"method":"tools/call"})",
     R"({"error":{"code":-32602,"message":"unknown tool: "},"id":1,"jsonrpc":"2.0"})"},
    {"tools_call_name_case", R"({"id":1,"method":"tools/call","params":{"name":"Quorv_today"}})",
     R"({"error":{"code":-32602,"message":"unknown tool: Quorv_today"},"id":1,"jsonrpc":"2.0"})"},
    {"tools_call_before_the_app_is_ready",
     R"({"id":7,"method":"tools/call","params":{"name":"quorv_today"}})",
     R"({"id":7,"jsonrpc":"2.0","result":{"content":[{"text":"Quorvane isn't ready yet.","type":"text"}],)"
     R"("isError":true}})"},
};

// GoogleTest needs these names to be unique and made of letters, digits and underscores, so the
// name of a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Messages, McpJsonRpc, ::testing::ValuesIn(kRpcCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A supported version is echoed. An unknown date, a number or no params at all falls back to
// 2025-06-18 instead of giving an error.
TEST(McpJsonRpcInitialize, NegotiatesTheProtocolVersion) {
  auto state = load_mcp_config(test::temp_dir("init"));
  // The params text is spliced in before the closing brace, so it must be empty or start with its
  // own comma. An empty one gives {"id":1,"method":"initialize"}.
  auto version = [&](const char* params) {
    auto answer = dispatch_jsonrpc(
        Json::parse(std::string(R"({"id":1,"method":"initialize")") + params + "}"), *state);
    return (*answer)["result"]["protocolVersion"].get<std::string>();
  };
  EXPECT_EQ(version(R"(,"params":{"protocolVersion":"2025-03-26"})"), "2025-03-26");
  EXPECT_EQ(version(R"(,"params":{"protocolVersion":"2025-06-18"})"), "2025-06-18");
  EXPECT_EQ(version(R"(,"params":{"protocolVersion":"2099-01-01"})"), "2025-06-18");
  EXPECT_EQ(version(R"(,"params":{"protocolVersion":20241105})"), "2025-06-18");
  EXPECT_EQ(version(""), "2025-06-18");
}

// The cursor changes nothing: the whole list comes back, with no member pointing to a next page.
// Any edit to a descriptor has to be repeated in this text.
TEST(McpJsonRpcToolsList, GivesTheFourDescriptorsByteForByte) {
  auto state = load_mcp_config(test::temp_dir("list"));
  auto answer = dispatch_jsonrpc(
      Json::parse(R"({"id":3,"method":"tools/list","params":{"cursor":"x"}})"), *state);
  ASSERT_TRUE(answer);
  EXPECT_EQ(
      answer->dump(),
      R"({"id":3,"jsonrpc":"2.0","result":{"tools":[)"
      R"({"description":"Today's date and the current time in the user's own timezone, as Quorvane stores them. )"
      R"(Call this before reading or adding by date.","inputSchema":{"additionalProperties":false,"properties":{},)"
      R"("type":"object"},"name":"quorv_today"},)"
      R"({"description":"Every tracker the user has data in: category, subcategory, how many days have records, and )"
      R"(the first and last date.","inputSchema":{"additionalProperties":false,"properties":{},"type":"object"},)"
      R"("name":"quorv_list_trackers"},)"
      R"({"description":"Read the user's records between two dates (inclusive, YYYY-MM-DD), optionally for one )"
      R"(category/subcategory (e.g. category 'tracker', subcategory 'bathroom'). Returns at most 400 day-records; )"
      R"(narrow the range if truncated.","inputSchema":{"additionalProperties":false,"properties":{"category":)"
      R"({"description":"Optional, e.g. 'tracker'","type":"string"},"end_date":{"description":"YYYY-MM-DD",)"
      R"("type":"string"},"start_date":{"description":"YYYY-MM-DD","type":"string"},"subcategory":{"description":)"
      R"("Optional, e.g. 'bathroom', 'pain', 'brain-fog'","type":"string"}},"required":["start_date","end_date"],)"
      R"("type":"object"},"name":"quorv_read_entries"},)"
      R"({"description":"Add ONE entry to a tracker's list for a day. Read a recent day of that tracker first and )"
      R"(mirror an existing entry's fields. Number fields the app always fills in (e.g. painIntensity) must be sent )"
      R"(as numbers, or as null if the user didn't give one; never guess a number. An entry missing one is refused, )"
      R"(with a message naming it. The app gives it an id, timestamps it, marks it as added by an AI, and shows the )"
      R"(user a notice.","inputSchema":{"additionalProperties":false,"properties":{"category":{"description":)"
      R"("Defaults to 'tracker'","type":"string"},"date":{"description":"YYYY-MM-DD, the day the entry belongs to",)"
      R"("type":"string"},"entry":{"description":"The entry's fields, shaped like the tracker's existing entries",)"
      R"("type":"object"},"subcategory":{"description":"The tracker, e.g. 'bathroom'","type":"string"}},)"
      R"("required":["date","subcategory","entry"],"type":"object"},"name":"quorv_add_entry"}]}})");
}

// Three of the eight elements are answered. The ping without an id, the nested array, the number,
// the string and the null are passed over, and the repeated id 1 is answered both times.
TEST(McpJsonRpcBatch, AnswersRequestsInOrderAndSkipsTheRest) {
  auto state = load_mcp_config(test::temp_dir("batch"));
  auto answers = dispatch_jsonrpc_batch(
      Json::parse(
          R"([{"id":1,"method":"ping"},{"method":"ping"},{"id":2,"method":"x"},{"id":1,"method":"ping"},)"
          R"([{"id":9,"method":"ping"}],5,"s",null])"),
      *state);
  // Each answer is already a piece of JSON text, so joining with commas inside brackets rebuilds
  // the array and shows the order too.
  std::string joined;
  for (const auto& answer : answers) joined += (joined.empty() ? "[" : ",") + answer;
  EXPECT_EQ(joined + "]",
            R"([{"id":1,"jsonrpc":"2.0","result":{}},)"
            R"({"error":{"code":-32601,"message":"method not found: x"},"id":2,"jsonrpc":"2.0"},)"
            R"({"id":1,"jsonrpc":"2.0","result":{}}])");
  EXPECT_TRUE(dispatch_jsonrpc_batch(Json::array(), *state).empty());
}

}  // namespace
}  // namespace quorv::mcp
