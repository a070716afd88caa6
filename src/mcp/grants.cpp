/*
 * Keeps the digests of the issued tokens and the single signed-in session, and decides which
 * requests and tool calls may go on. Issuing and retiring change the list under the grants lock,
 * then save a copy of it to grants_path. A request passes two checks: mcp_caller accepts any known
 * token, and session_for_call then requires that token to be the one signed in. Opening a session
 * replaces the one before it.
 */
#include "mcp/grants.h"

#include <algorithm>

#include "common/crypto.h"
#include "common/private_file.h"
#include "common/text_file.h"

namespace quorv::mcp {

namespace {

// SHA-256 gives 32 bytes, written as two hex digits each.
constexpr size_t kDigestHexLength = 64;

// Upper-case hex is refused: token_digest writes lower case and digests are compared as text, so
// such an entry could never match.
bool is_digest(const Json& value) {
  if (!value.is_string()) return false;
  const auto& text = value.get_ref<const std::string&>();
  return text.size() == kDigestHexLength &&
         text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::expected<void, std::string> save_digests(McpState& state,
                                              const std::vector<std::string>& digests) {
  std::error_code ignored;  // a directory that cannot be made shows up as the write's failure
  std::filesystem::create_directories(state.grants_path.parent_path(), ignored);
  auto written = replace_private_file(state.grants_path, format_mcp_tokens(digests));
  if (!written) return std::unexpected("save mcp tokens: " + written.error());
  return {};
}

bool knows(const McpGrants& grants, const std::string& digest) {
  bool found = false;
  // Every digest is compared, so the time taken does not tell which one matched.
  for (const auto& known : grants.token_digests) found |= constant_time_equal(known, digest);
  return found;
}

// Call with the grants locked. The counter goes up first and is not lowered when a session ends:
// after 4 sessions the next gets number 5, even for the same token.
McpSession new_session(McpGrants& grants, std::string digest, AccessLevel level) {
  return McpSession{std::move(digest), level, ++grants.sessions_opened};
}

}  // namespace

std::string token_digest(std::string_view token) { return hex_lower(sha256(token)); }

std::optional<AccessLevel> parse_access_level(std::string_view text) {
  if (text == "read") return AccessLevel::Read;
  if (text == "readwrite") return AccessLevel::ReadWrite;
  return std::nullopt;
}

// One bad entry rejects the whole text, while an empty "tokens" array is valid and gives an empty
// list.
std::optional<std::vector<std::string>> parse_mcp_tokens(std::string_view file_text) {
  // With exceptions off, broken JSON becomes a discarded value, which the object test below turns
  // away.
  Json value = Json::parse(file_text, nullptr, false);
  if (!value.is_object()) return std::nullopt;
  auto tokens = value.find("tokens");
  if (tokens == value.end() || !tokens->is_array()) return std::nullopt;
  std::vector<std::string> digests;
  for (const Json& digest : *tokens) {
    if (!is_digest(digest)) return std::nullopt;
    digests.push_back(digest.get<std::string>());
  }
  return digests;
}

std::string format_mcp_tokens(const std::vector<std::string>& digests) {
  return Json{{"tokens", digests}}.dump(2);
}

McpGrants load_mcp_grants(const std::filesystem::path& path) {
  remove_stale_temporaries(path);
  McpGrants grants;
  auto text = read_text_file_or_absent(path, "[quorv-mcp]");
  if (!text) return grants;
  if (auto digests = parse_mcp_tokens(*text)) grants.token_digests = std::move(*digests);
  return grants;
}

std::expected<std::string, std::string> issue_profile_token(McpState& state,
                                                            std::optional<std::string> previous,
                                                            AccessLevel level) {
  std::string token = fresh_token();
  std::vector<std::string> digests;
  {
    auto grants = state.grants.lock();
    if (!grants) return std::unexpected(grants.error());
    auto& known = (*grants)->token_digests;
    // A `previous` that is not known erases nothing, and the new token is still added.
    if (previous) std::erase(known, token_digest(*previous));
    known.push_back(token_digest(token));
    (*grants)->session = new_session(**grants, token_digest(token), level);
    // Copied under the lock so that the file is written after its release, and requests checking
    // their token do not wait for the disk.
    digests = known;
  }
  // The token is given out only after its digest was saved, so a later load of the file will know
  // it.
  if (auto saved = save_digests(state, digests); !saved) return std::unexpected(saved.error());
  return token;
}

std::expected<size_t, std::string> retire_profile_token(McpState& state, std::string_view token) {
  std::string digest = token_digest(token);
  std::vector<std::string> digests;
  {
    auto grants = state.grants.lock();
    if (!grants) return std::unexpected(grants.error());
    std::erase((*grants)->token_digests, digest);
    auto& session = (*grants)->session;
    // Another profile's session stays open when this token is retired.
    if (session && session->token_digest == digest) session.reset();
    digests = (*grants)->token_digests;
  }
  if (auto saved = save_digests(state, digests); !saved) return std::unexpected(saved.error());
  return digests.size();
}

std::expected<uint64_t, std::string> open_mcp_session(McpState& state, std::string_view token,
                                                      AccessLevel level) {
  std::string digest = token_digest(token);
  // Held to the end, so the token cannot be retired between the check and the sign-in.
  auto grants = state.grants.lock();
  if (!grants) return std::unexpected(grants.error());
  // An unknown token signs out whoever was signed in, as well as being refused.
  if (!knows(**grants, digest)) {
    (*grants)->session.reset();
    return std::unexpected(std::string(kUnknownTokenText));
  }
  (*grants)->session = new_session(**grants, std::move(digest), level);
  return (*grants)->session->number;
}

// The digests stay, so the same token can open a session again, under a new number.
void close_mcp_session(McpState& state) {
  if (auto grants = state.grants.lock()) (*grants)->session.reset();
}

// Does not ask who is signed in: a known token passes here even while locked, and its tool calls
// are refused later by session_for_call.
std::optional<McpCaller> mcp_caller(McpState& state, std::string_view given) {
  // A request without a bearer token arrives here as an empty string.
  if (given.empty()) return std::nullopt;
  std::string digest = token_digest(given);
  {
    // Released before stop_flag is locked, so the two locks are not held together here.
    auto grants = state.grants.lock();
    if (!grants || !knows(**grants, digest)) return std::nullopt;
  }
  std::shared_ptr<std::atomic<bool>> stop;
  if (auto slot = state.stop_flag.lock()) stop = **slot;
  // With no flag to share, the caller gets one that is already set, so it sees a stopped run and
  // not a null pointer.
  if (!stop) stop = std::make_shared<std::atomic<bool>>(true);
  return McpCaller{std::move(digest), std::move(stop)};
}

std::expected<uint64_t, std::string> session_for_call(McpState& state, const McpCaller& caller,
                                                      std::string_view tool) {
  auto grants = state.grants.lock();
  if (!grants) return std::unexpected(grants.error());
  const auto& session = (*grants)->session;
  // If profiles A and B both hold known tokens and A is signed in, B's call gets the same locked
  // text as a call with no session at all.
  if (!session || !constant_time_equal(session->token_digest, caller.token_digest))
    return std::unexpected(std::string(kLockedText));
  // The only tool name tied to a level; other names pass with Read too, so a new tool that writes
  // has to be added to this test.
  if (tool == "quorv_add_entry" && session->level != AccessLevel::ReadWrite)
    return std::unexpected(std::string(kReadOnlyText));
  return session->number;
}

}  // namespace quorv::mcp
