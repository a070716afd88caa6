// libFuzzer target for the AI-access endpoint's connection handling: any
// bytes a client sends give at most one well-formed answer, whose length is
// what its head says; only a request that carries the token gets past the
// refusals; and the connection's place at the gate is free again once it is
// handled.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "common/connection_gate.h"
#include "mcp/http.h"
#include "mcp/state.h"

namespace {

using namespace quorv;

constexpr std::string_view kToken =
    "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

mcp::McpState& state() {
  static const auto shared = [] {
    auto made = std::make_shared<mcp::McpState>("/nonexistent/mcp_access.json",
                                                mcp::McpConfig{true, std::string(kToken), 0});
    // No page answers here: a tool call is answered "not ready" at once.
    made->timings.tool_answer_wait = std::chrono::milliseconds(0);
    return made;
  }();
  return *shared;
}

std::string read_all(int fd) {
  std::string text;
  char buffer[8192];
  for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
    text.append(buffer, static_cast<size_t>(n));
  return text;
}

// The status of a whole answer, or 0 when none came; aborts on a malformed one.
int check_answer(std::string_view answer) {
  if (answer.empty()) return 0;
  const size_t head_end = answer.find("\r\n\r\n");
  if (!answer.starts_with("HTTP/1.1 ") || head_end == std::string_view::npos) std::abort();
  std::string_view head = answer.substr(0, head_end);
  // A request that asked for it may get "100 Continue" before the answer.
  if (head.starts_with("HTTP/1.1 100 ")) return check_answer(answer.substr(head_end + 4));
  const size_t length_at = head.find("\r\nContent-Length: ");
  if (length_at == std::string_view::npos) std::abort();
  const size_t length = std::strtoul(head.data() + length_at + 18, nullptr, 10);
  if (answer.size() - head_end - 4 != length) std::abort();
  return std::atoi(head.data() + 9);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) std::abort();
  const std::string_view sent(reinterpret_cast<const char*>(data), size);
  if (::send(ends[0], sent.data(), sent.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(size))
    std::abort();
  ::shutdown(ends[0], SHUT_WR);

  // Handled as the accept loop hands it over: with a place at the gate, which
  // is free again afterwards.
  constexpr auto kNoWait = std::chrono::milliseconds(0);
  auto gate = std::make_shared<ConnectionGate>(1, SIZE_MAX);
  {
    if (!gate->wait_for_room(kNoWait)) std::abort();
    auto place = gate->enter();
    if (!place || gate->wait_for_room(kNoWait)) std::abort();  // full while it is handled
    (void)mcp::handle_mcp_connection(UniqueFd(ends[1]), state());
  }
  if (!gate->wait_for_room(kNoWait)) std::abort();

  const int status = check_answer(read_all(ends[0]));
  ::close(ends[0]);
  const bool authorised = sent.find(kToken) != std::string_view::npos;
  if ((status == 200 || status == 202) && !authorised) std::abort();
  return 0;
}
