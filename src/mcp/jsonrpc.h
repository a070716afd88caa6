// The JSON-RPC 2.0 layer: initialize, ping, tools/list and tools/call, the
// answer envelopes and batches. Objects keep their keys in byte order at every
// depth, which is the order the JSON value type stores and writes them in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/version.h"
#include "mcp/grants.h"
#include "mcp/state.h"

namespace quorv::mcp {

inline constexpr const char* kServerVersion = kAppVersion;
inline constexpr const char* kInstructions =
    "Quorvane is the user's personal health tracker. These tools read and add to THEIR medical "
    "logs, on their "
    "own computer, only while the app is open and unlocked. Call quorv_today first so dates are "
    "right in the "
    "user's timezone. Before adding to a tracker, read a recent day of it with quorv_read_entries "
    "and copy the "
    "shape of an existing entry. Every entry you add shows the user a notice in the app and is "
    "marked as added "
    "by an AI.";

// A batch holds at most this many elements; a longer one is refused whole.
inline constexpr size_t kMaxBatchRequests = 50;
// A tool's answer, as written into the result, is refused above this size.
inline constexpr size_t kMaxToolAnswerBytes = 1'048'576;
// Once a batch's answers come to this size, its remaining requests are not run.
inline constexpr size_t kMaxBatchAnswerBytes = 4 * 1'048'576;

Json jsonrpc_result(Json id, Json result);
Json jsonrpc_error(Json id, int64_t code, std::string message);

// The answer to one message, or none for notifications and anything that is
// not a request. A tools/call runs only in the session of `caller`'s profile
// and blocks until the relay returns; without a caller it is answered as locked.
std::optional<Json> dispatch_jsonrpc(const Json& message, McpState& state,
                                     const McpCaller& caller = {});
// The answers to a batch's elements, in order, leaving out the unanswered
// ones, each written out compactly as soon as it is made. Once the caller's
// server run is switched off, or the answers reach kMaxBatchAnswerBytes, the
// remaining requests are answered with an error instead of being run. The
// caller refuses batches longer than kMaxBatchRequests beforehand.
std::vector<std::string> dispatch_jsonrpc_batch(const Json& elements, McpState& state,
                                                const McpCaller& caller = {});
// The error answer to a batch longer than kMaxBatchRequests.
Json oversized_batch_error(size_t elements);
// The error answer to a batch while kMaxRunningBatches others run.
Json busy_error();

}  // namespace quorv::mcp
