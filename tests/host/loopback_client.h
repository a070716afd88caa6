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
#include <string>
#include <string_view>

#include "common/unique_fd.h"

namespace quorv::testing {

// A connected client socket, closed when it goes.
inline UniqueFd connect_to(uint16_t port) {
  UniqueFd client(::socket(AF_INET, SOCK_STREAM, 0));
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

}  // namespace quorv::testing
