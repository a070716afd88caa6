// The AI-access server's settings ("mcp_access.json") and the state that its
// commands, accept thread and connection threads share.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/poison_mutex.h"
#include "mcp/relay_channel.h"
#include "shell/app_handle.h"

namespace quorv::mcp {

using shell::Json;

inline constexpr uint16_t kDefaultPort = 47320;

struct McpConfig {
  bool enabled = false;
  // Read and written for the file's sake only: tokens are the profiles' own (mcp/grants.h).
  std::string token;
  uint16_t port = kDefaultPort;
};

// How long the server waits for things. Fixed in the product; tests shorten them.
struct McpTimings {
  std::chrono::milliseconds tool_answer_wait{20'000};
  std::chrono::milliseconds socket_timeout{30'000};
  // For the whole request, head and body: a local client sends it at once.
  std::chrono::milliseconds request_deadline{10'000};
};

// Connections served at once; more wait in the listener's backlog. Reading a
// request has a deadline; answering it has none, as a batch may hold its
// connection for one tool wait per call.
inline constexpr size_t kMaxMcpConnections = 32;
// Batches of more than one request running at once. One more is refused at
// once rather than queued, so that long batches never hold every connection
// place and a single request always finds one soon.
inline constexpr size_t kMaxRunningBatches = 16;

enum class AccessLevel { Read, ReadWrite };

// The profile signed in now, as far as AI access goes: the digest of its
// token, what it allows, and a number that changes at every sign-in.
struct McpSession {
  std::string token_digest;
  AccessLevel level = AccessLevel::Read;
  uint64_t number = 0;
};

// Every profile's own token, known by its SHA-256 only, and the one session.
struct McpGrants {
  std::vector<std::string> token_digests;
  std::optional<McpSession> session;
  uint64_t sessions_opened = 0;
};

struct McpState {
  std::filesystem::path config_path;
  PoisonMutex<McpConfig> config;
  std::filesystem::path grants_path;
  PoisonMutex<McpGrants> grants;
  // The stop flag of the current accept loop; every start puts a fresh one here.
  PoisonMutex<std::shared_ptr<std::atomic<bool>>> stop_flag{
      std::make_shared<std::atomic<bool>>(false)};
  PoisonMutex<std::shared_ptr<shell::AppHandle>> app_handle;
  std::atomic<uint64_t> next_request_id{1};
  PoisonMutex<std::map<uint64_t, AnswerSender>> pending;
  PoisonMutex<std::optional<uint16_t>> bound_port;
  std::atomic<bool> running{false};
  std::atomic<size_t> running_batches{0};
  McpTimings timings;
  // Held by a whole start or stop, so the two never overlap.
  std::mutex lifecycle;

  McpState(std::filesystem::path path, McpConfig settings, std::filesystem::path grants_file = {},
           McpGrants known = {})
      : config_path(std::move(path)),
        config(std::move(settings)),
        grants_path(std::move(grants_file)),
        grants(std::move(known)) {}
};

struct McpStatus {
  bool enabled = false;
  bool running = false;
  std::optional<uint16_t> port;
  std::optional<std::string> url;
};

// Two lower-case hexadecimal digits per byte.
std::string to_hex(std::span<const uint8_t> bytes);
// 32 bytes of the secure random source as 64 hex digits; a failing source ends
// the program with "getrandom failed".
std::string fresh_token();

// Reads `file_text` as the settings file; none when it is not a valid one.
std::optional<McpConfig> parse_mcp_config(std::string_view file_text);
// The settings file's text: the three members in order, two-space indent.
std::string format_mcp_config(const McpConfig& config);

// Reads "mcp_access.json" and the profiles' token digests ("mcp_tokens.json")
// in `app_data_dir`; a missing or invalid settings file gives access off and
// port 47320. A token found in the settings file is dropped. Writes nothing;
// removes the temporary files of saves that never finished.
std::shared_ptr<McpState> load_mcp_config(const std::filesystem::path& app_data_dir);
// Replaces the file whole (temporary file, mode 0600, rename); "save mcp config: " + cause.
std::expected<void, std::string> save_mcp_config(McpState& state);
void set_mcp_app_handle(McpState& state, std::shared_ptr<shell::AppHandle> app);
McpStatus mcp_status(McpState& state);

// The status as the commands answer it: compact JSON with the members in the
// order `enabled`, `running`, `port`, `url`.
std::string write_mcp_status(const McpStatus& status);

}  // namespace quorv::mcp
