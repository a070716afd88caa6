#include "common/deadline_socket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "common/os_error.h"

namespace quorv {
namespace {

using namespace std::chrono_literals;

constexpr DeadlineTexts kTexts{"deadline passed", os_error};

TEST(DeadlineSource, ALaterDeadlineGivesReadsTheirOwnTimeOutBack) {
  int fds[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  // A head read close to its deadline cuts the socket's time-out to what is left of it.
  DeadlineSource source(fds[0], 5000ms, SteadyClock::now() + 50ms, kTexts);
  ASSERT_EQ(write(fds[1], "a", 1), 1);
  char byte = 0;
  ASSERT_TRUE(source.read(&byte, 1).has_value());
  ASSERT_TRUE(source.set_deadline(SteadyClock::now() + 10s, kTexts).has_value());
  // The body comes after a pause longer than what the head had left.
  std::thread late([&] {
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(write(fds[1], "b", 1), 1);
  });
  auto got = source.read(&byte, 1);
  late.join();
  ASSERT_TRUE(got.has_value()) << got.error();
  EXPECT_EQ(byte, 'b');
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
}  // namespace quorv
