// Each profile's own AI-access token. The host keeps only the SHA-256 of every
// token it issued ("mcp_tokens.json", mode 0600) and, in memory, which of them
// belongs to the profile signed in now and what that profile allows. The token
// itself goes to the pages once, when it is made; they keep it sealed.
#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mcp/state.h"

namespace quorv::mcp {

inline constexpr const char* kLockedText =
    "Quorvane is locked. Ask the user to unlock it with their PIN, then try again.";
inline constexpr const char* kReadOnlyText =
    "This profile allows reading only, so nothing was added. The user can switch it to \"Read & "
    "write\" in Settings \u2192 AI Access.";
inline constexpr const char* kUnknownTokenText =
    "AI access: this profile's token is not known on this computer; make a new token in Settings "
    "\u2192 AI Access.";
inline constexpr const char* kUnknownLevelText =
    "AI access: the level must be \"read\" or \"readwrite\".";

// Who a request speaks for: the digest of the token it carried and the stop
// flag of the server run that accepted it.
struct McpCaller {
  std::string token_digest;
  std::shared_ptr<std::atomic<bool>> stop;
};

// Lower-case hex of the token's SHA-256.
std::string token_digest(std::string_view token);
std::optional<AccessLevel> parse_access_level(std::string_view text);

// The tokens file: {"tokens": [digest, ...]}; none when it is not one.
std::optional<std::vector<std::string>> parse_mcp_tokens(std::string_view file_text);
std::string format_mcp_tokens(const std::vector<std::string>& digests);
// The digests kept in `path`; none known when the file is missing or invalid.
McpGrants load_mcp_grants(const std::filesystem::path& path);

// Makes a fresh token, forgets `previous` (the profile's earlier token, if
// any), saves the digests and signs the new token in with `level`. Gives the
// token, the only time it leaves the host.
std::expected<std::string, std::string> issue_profile_token(McpState& state,
                                                            std::optional<std::string> previous,
                                                            AccessLevel level);
// Forgets the token; a session of it ends. Gives how many tokens remain known.
std::expected<size_t, std::string> retire_profile_token(McpState& state, std::string_view token);
// Signs in the profile holding `token` (issued earlier) with `level`; gives the
// session's number, which the relayed calls carry.
std::expected<uint64_t, std::string> open_mcp_session(McpState& state, std::string_view token,
                                                      AccessLevel level);
// Signs the profile out: its token's calls are answered as locked from now on.
void close_mcp_session(McpState& state);

// The caller of a request carrying `given`, or none when no profile holds
// that token. Compares in constant time.
std::optional<McpCaller> mcp_caller(McpState& state, std::string_view given);
// The session a tool call of `caller` runs in, or the text refusing it: the
// caller's profile is not the one signed in now, or its level forbids the tool.
std::expected<uint64_t, std::string> session_for_call(McpState& state, const McpCaller& caller,
                                                      std::string_view tool);

}  // namespace quorv::mcp
