#include "common/connection_gate.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quorv {
namespace {

using namespace std::chrono_literals;

// A connected pair of sockets: the gate holds one end, the test reads the
// other to see whether the gate shut it down.
struct SocketPair {
  std::array<int, 2> ends{-1, -1};
  SocketPair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0); }
  ~SocketPair() {
    for (int end : ends) ::close(end);
  }
  int server() const { return ends[0]; }
  bool shut_down() const {
    char byte;
    return ::recv(ends[1], &byte, 1, MSG_DONTWAIT) == 0;
  }
};

TEST(ConnectionGate, AtTheCapTheSourceHoldingMostPlacesIsCutBeforeAnOlderLoneOne) {
  auto gate = std::make_shared<ConnectionGate>(3, 1 << 20, 4);
  std::vector<SocketPair> sockets(4);
  std::vector<ConnectionGate::Place> places;
  // The lone peer came first; two connections of another address came after.
  places.push_back(*gate->enter_cutting("10.0.0.1", sockets[0].server()));
  places.push_back(*gate->enter_cutting("10.0.0.2", sockets[1].server()));
  places.push_back(*gate->enter_cutting("10.0.0.2", sockets[2].server()));

  auto newest = std::async(std::launch::async,
                           [&] { return gate->enter_cutting("10.0.0.3", sockets[3].server()); });
  for (int i = 0; i < 500 && !sockets[1].shut_down(); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(sockets[1].shut_down());  // the older of the address holding two
  places[1] = ConnectionGate::Place();  // the cut connection ends
  ASSERT_EQ(newest.wait_for(10s), std::future_status::ready);
  const std::optional<ConnectionGate::Place> entered = newest.get();
  EXPECT_TRUE(entered.has_value());
  EXPECT_FALSE(sockets[0].shut_down());
  EXPECT_EQ(gate->connections(), 3u);
}

}  // namespace
}  // namespace quorv
