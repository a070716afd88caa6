// Helpers for the AI-access server tests: a state in a temporary directory,
// raw HTTP over loopback and a stand-in for the pages that answers tool calls.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "mcp/grants.h"
#include "mcp/state.h"
#include "test_app.h"

namespace quorv::mcp::test {

inline std::filesystem::path temp_dir(const std::string& tag) {
  std::random_device seed;
  auto dir =
      std::filesystem::temp_directory_path() / ("quorv-mcp-" + tag + "-" + std::to_string(seed()));
  std::filesystem::create_directories(dir);
  return dir;
}

inline void write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline const std::string kToken(64, 'a');

// The tokens file of a computer where one profile holds `token`.
inline void write_known_token(const std::filesystem::path& dir, const std::string& token) {
  write_file(dir / "mcp_tokens.json", format_mcp_tokens({token_digest(token)}));
}

// A settings file switched on, on a port the system picks, and one profile
// holding kToken (not signed in: sign_in opens its session).
inline std::filesystem::path enabled_dir(const std::string& tag) {
  auto dir = temp_dir(tag);
  write_file(dir / "mcp_access.json", "{\"enabled\":true,\"token\":\"\",\"port\":0}");
  write_known_token(dir, kToken);
  return dir;
}

// The caller of a profile that was just given a token and is signed in with it.
inline McpCaller signed_in_caller(McpState& state) {
  auto token = issue_profile_token(state, std::nullopt, AccessLevel::ReadWrite);
  return mcp_caller(state, token.value_or("")).value_or(McpCaller{});
}

inline uint64_t sign_in(McpState& state, const std::string& token = kToken,
                        AccessLevel level = AccessLevel::ReadWrite) {
  return open_mcp_session(state, token, level).value_or(0);
}

// Sends `request` whole, then reads until the server closes; "" when it closed unanswered.
inline std::string raw_exchange(uint16_t port, const std::string& request) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return "connect failed";
  }
  size_t sent = 0;
  while (sent < request.size()) {
    ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  std::string answer;
  char chunk[4096];
  for (;;) {
    ssize_t n = recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    answer.append(chunk, static_cast<size_t>(n));
  }
  close(fd);
  return answer;
}

inline std::string post(uint16_t port, const std::string& body, const std::string& token = kToken) {
  return raw_exchange(port, "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                                token + "\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\n\r\n" + body);
}

// The exact bytes of a response with a JSON body.
inline std::string json_response(const std::string& status, const std::string& body,
                                 const std::string& extra = "") {
  return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\nContent-Type: application/json\r\n" + extra + "\r\n" + body;
}

inline std::string body_of(const std::string& response) {
  auto at = response.find("\r\n\r\n");
  return at == std::string::npos ? std::string() : response.substr(at + 4);
}

// A headless app whose pages answer every "quorv:mcp-request" through
// `mcp_respond` with what `answer` makes of the event (ok, result), or not at all
// when `answer` is empty.
class AnsweringApp : public testing::TestApp {
 public:
  using Answerer = std::function<std::optional<std::pair<bool, Json>>(const Json& event)>;
  using TestApp::TestApp;

  void set_answerer(Answerer answerer) {
    std::lock_guard<std::mutex> held(answerer_mutex_);
    answerer_ = std::move(answerer);
  }

  // Answers inside the emit, so the answer lands before the relay starts waiting.
  void emit(std::string_view event, const Json& payload) override {
    TestApp::emit(event, payload);
    Answerer answerer;
    {
      std::lock_guard<std::mutex> held(answerer_mutex_);
      answerer = answerer_;
    }
    if (!answerer) return;
    if (auto reply = answerer(payload))
      call("mcp_respond", {{"id", payload["id"]}, {"ok", reply->first}, {"result", reply->second}});
  }

 private:
  std::mutex answerer_mutex_;
  Answerer answerer_;
};

}  // namespace quorv::mcp::test
