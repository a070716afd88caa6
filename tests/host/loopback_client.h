// A raw client of a server on loopback, for the tests that hold connections
// open or send a request in pieces.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "common/unique_fd.h"

namespace quorv::testing {

// A connected client socket, closed when it goes; from `source`, one of the
// addresses of 127.0.0.0/8, when one is given.
inline UniqueFd connect_to(uint16_t port, const char* source = nullptr) {
  UniqueFd client(::socket(AF_INET, SOCK_STREAM, 0));
  if (source) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, source, &local.sin_addr);
    EXPECT_EQ(::bind(client.get(), reinterpret_cast<sockaddr*>(&local), sizeof local), 0) << source;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::connect(client.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  return client;
}

inline void send_text(const UniqueFd& client, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::send(client.get(), text.data(), text.size(), MSG_NOSIGNAL);
    if (n <= 0) return;
    text.remove_prefix(static_cast<size_t>(n));
  }
}

// What arrives before the server closes, or before `wait` passes in silence.
inline std::string answer_within(const UniqueFd& client, std::chrono::milliseconds wait) {
  std::string answer;
  char buffer[8192];
  for (;;) {
    pollfd ready{client.get(), POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(wait.count())) <= 0) return answer + "<silent>";
    ssize_t n = ::recv(client.get(), buffer, sizeof buffer, 0);
    if (n <= 0) return answer;
    answer.append(buffer, static_cast<size_t>(n));
  }
}

// Sends `request_line`, then `count` header lines of one byte each, until the
// server stops taking them.
inline void flood_header_lines(const UniqueFd& client, std::string_view request_line,
                               size_t count) {
  send_text(client, request_line);
  const std::string lines = [] {
    std::string many;
    for (int i = 0; i < 16'384; ++i) many += "X\r\n";
    return many;
  }();
  const size_t per_piece = lines.size() / 3;
  for (size_t sent = 0; sent < count; sent += per_piece) {
    const size_t now = std::min(per_piece, count - sent) * 3;
    if (::send(client.get(), lines.data(), now, MSG_NOSIGNAL) != static_cast<ssize_t>(now)) return;
  }
}

// A line of this process's /proc status in KiB: "VmRSS" now, "VmHWM" the peak.
inline long memory_kib(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
      return std::stol(line.substr(field.size() + 1));
  }
  return 0;
}

// Lowers the peak that "VmHWM" reports to what is resident now.
inline bool reset_peak_memory() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

}  // namespace quorv::testing
