// One HTTP/1.1 request per connection on the loopback endpoint: read the head
// within fixed limits, check Host, Origin, path, method and bearer token in
// that order before any of the body is read, then read the body, dispatch it
// as JSON-RPC and write one response. Reading the request has one deadline.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/http_head.h"
#include "common/unique_fd.h"
#include "mcp/state.h"

namespace quorv::mcp {

inline constexpr size_t kMaxBodyBytes = 1'048'576;

// This endpoint's texts for the shared head reader.
const HeadRules& mcp_head_rules();

// Handles the whole connection, a blocking socket, and closes it. Success
// means a response went out in full; an error text means there was none, or
// writing it failed, or the head or body was over its limit (answered 431 or
// 413 with that text).
std::expected<void, std::string> handle_mcp_connection(UniqueFd connection, McpState& state);

// Writes one complete response: status line, Content-Length, Connection:
// close, and the type, Allow or WWW-Authenticate header where they belong.
std::expected<void, std::string> write_mcp_response(int connection, uint16_t status,
                                                    const std::optional<Json>& body);
// A body already written out as JSON text, in pieces sent one after another.
using BodyPieces = std::vector<std::string>;
// The same as write_mcp_response with such a body.
std::expected<void, std::string> write_mcp_pieces_response(int connection, uint16_t status,
                                                           const std::optional<BodyPieces>& body);

// True when a Host value (or an Origin without its scheme) names loopback.
bool is_local_host(std::string_view value);
// What follows "Bearer " or "bearer "; none for anything else.
std::optional<std::string> strip_bearer(std::string_view value);
bool expects_continue(const HeaderList& headers);

}  // namespace quorv::mcp
