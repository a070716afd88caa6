#include "server/accepted_requests.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "capture_stderr.h"
#include "server/sync_server_state.h"
#include "sync_test_support.h"

namespace quorv {
namespace {

// One device's replay memory as its sync server keeps it: requests go through
// the server's admission at the device's clock, each one taken is saved, and
// a restart loads the memory again from the same file.
class Device {
 public:
  explicit Device(uint64_t started) : clock(started) { restart(); }
  void restart() { **state_.accepted_requests.lock() = load_accepted_requests(file_, clock); }
  std::string admit(uint64_t timestamp, const std::string& signature) {
    auto answer = admit_request(state_, signature, timestamp, clock);
    if (!answer) return "error: " + answer.error();
    return answer->value_or("ok");
  }
  const std::filesystem::path& file() const { return file_; }

  uint64_t clock;

 private:
  testing::TempDir dir_;
  std::filesystem::path file_ = dir_.path() / "sync_accepted.json";
  SyncServerState state_{nullptr};
};

constexpr uint64_t kReal = 2'000'000'000;

// Within the window a peer is taken on its first try, whichever clock is ahead,
// both ahead included, just after a start and after a restart.
TEST(SyncReplayMemory, APeerWithinTheWindowIsTakenAtOnceWhicheverClockIsAhead) {
  struct Case {
    int64_t this_ahead, peer_ahead;
  };
  for (const auto [this_ahead, peer_ahead] : std::initializer_list<Case>{
           {240, 0}, {0, 240}, {240, 240}, {-240, 0}, {0, -240}, {280, -10}, {-10, 280}}) {
    SCOPED_TRACE("this " + std::to_string(this_ahead) + ", peer " + std::to_string(peer_ahead));
    Device device(kReal + this_ahead);
    EXPECT_EQ(device.admit(kReal + peer_ahead, "first"), "ok");
    device.clock += 30;
    device.restart();
    EXPECT_EQ(device.admit(kReal + peer_ahead + 30, "second"), "ok");
    EXPECT_EQ(device.admit(kReal + peer_ahead, "first"), "replayed_request");
  }
}

TEST(SyncReplayMemory, ForgettingARequestRefusesEveryRequestOfItsTime) {
  Device device(kReal);
  EXPECT_EQ(device.admit(kReal - 1, "s"), "ok");
  EXPECT_EQ(device.admit(kReal, "s"), "ok");
  EXPECT_EQ(device.admit(kReal, "t"), "ok");
  EXPECT_EQ(device.admit(kReal, "t"), "replayed_request");
  // Remembered for a day: a clock set back within it refuses only what it took.
  device.clock += kRememberedSecs;
  EXPECT_EQ(device.admit(device.clock, "later"), "ok");
  device.clock = kReal + 10;
  EXPECT_EQ(device.admit(kReal, "u"), "ok");
  // Past the day the first ones are forgotten, and so is every request of their time.
  device.clock = kReal + kRememberedSecs + 11;
  EXPECT_EQ(device.admit(device.clock, "next"), "ok");
  device.clock = kReal + 10;
  EXPECT_EQ(device.admit(kReal, "v"), "replayed_request");
  EXPECT_EQ(device.admit(kReal + 1, "w"), "ok");

  // More than it keeps: the oldest go, and with them every request of their time.
  Device busy(kReal);
  for (size_t i = 0; i <= kMaxRememberedRequests; ++i)
    ASSERT_EQ(busy.admit(kReal, std::to_string(i)), "ok");
  EXPECT_EQ(busy.admit(kReal, "new"), "replayed_request");
  EXPECT_EQ(busy.admit(kReal + 1, "new"), "ok");
}

// A request taken, then forgotten once the clock had gone past its day, is
// refused again when the clock is set back to its time, restart or not.
TEST(SyncReplayMemory, AForgottenRequestStaysRefusedWhenTheClockIsSetBack) {
  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "restarted" : "running");
    Device device(kReal);
    ASSERT_EQ(device.admit(kReal + 3, "captured"), "ok");
    device.clock = kReal + kRememberedSecs + 100;
    ASSERT_EQ(device.admit(device.clock, "a day on"), "ok");
    device.clock = kReal;
    if (restarted) device.restart();
    EXPECT_EQ(device.admit(kReal + 3, "captured"), "replayed_request");
    EXPECT_EQ(device.admit(kReal + 4, "fresh"), "ok");
    EXPECT_EQ(device.admit(kReal + kRememberedSecs + 100, "a day on"), "replayed_request");
  }
}

// A device whose clock ran ahead by `ahead` seconds and was set right, with
// and without a restart in between: it takes new requests at once, and never
// one that it accepted while its clock was ahead.
TEST(SyncReplayMemory, AClockThatRanAheadAndCameBackTakesNewRequestsAndNoOldOne) {
  for (const uint64_t ahead : {uint64_t{60}, kClockWindowSecs, uint64_t{1800}, uint64_t{86'400}}) {
    for (const bool restarted : {false, true}) {
      SCOPED_TRACE("ahead " + std::to_string(ahead) + (restarted ? ", restarted" : ""));
      // Started while the clock ran ahead, and took requests from a peer
      // whose clock ran ahead with it.
      Device device(kReal + ahead);
      device.clock += 10;
      ASSERT_EQ(device.admit(kReal + ahead + 5, "captured"), "ok");
      ASSERT_EQ(device.admit(kReal + ahead + 20, "later"), "ok");

      device.clock = kReal + 30;  // the clock is right again
      if (restarted) device.restart();
      EXPECT_EQ(device.admit(device.clock, "fresh"), "ok");
      EXPECT_EQ(device.admit(device.clock, "fresh"), "replayed_request");
      EXPECT_EQ(device.admit(device.clock + 40, "next"), "ok");
      // The captured requests again, once their time has come round.
      device.clock = kReal + ahead + 6;
      EXPECT_EQ(device.admit(kReal + ahead + 5, "captured"), "replayed_request");
      EXPECT_EQ(device.admit(kReal + ahead + 20, "later"), "replayed_request");
    }
  }
}

// Random clock steps both ways, restarts and peers anywhere in the window:
// no request taken is ever taken again, and a new one is taken on its first
// try unless the clock stands more than a day behind the latest it showed.
TEST(SyncReplayMemory, NoStepOfTheClockNorRestartLetsARequestInTwice) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 random(seed);
    auto pick = [&](uint64_t bound) { return random() % bound; };
    Device device(kReal);
    uint64_t latest_clock = device.clock;
    std::vector<std::pair<uint64_t, std::string>> taken;
    for (int step = 0; step < 120; ++step) {
      // A step of a few seconds, minutes, hours or days.
      const uint64_t size = std::array<uint64_t, 4>{10, 600, 7200, 3 * 86'400}[pick(4)];
      switch (pick(6)) {
        case 0:
          device.clock += pick(size);
          break;
        case 1:
          device.clock -= pick(size);
          break;
        case 2:
          device.restart();
          break;
        case 3: {
          if (taken.empty()) break;
          const auto& [timestamp, signature] = taken[pick(taken.size())];
          ASSERT_EQ(device.admit(timestamp, signature), "replayed_request") << signature;
          break;
        }
        default: {
          const uint64_t timestamp =
              device.clock - kClockWindowSecs + pick(2 * kClockWindowSecs + 1);
          const std::string signature = "request " + std::to_string(step);
          const std::string answer = device.admit(timestamp, signature);
          latest_clock = std::max(latest_clock, device.clock);
          if (device.clock + kRememberedSecs >= latest_clock + kClockWindowSecs) {
            ASSERT_EQ(answer, "ok") << signature;
          }
          if (answer == "ok") taken.emplace_back(timestamp, signature);
        }
      }
    }
  }
}

TEST(SyncReplayMemory, AMemoryFileOfAnEarlierVersionStillLoadsAndRecovers) {
  Device device(kReal);
  {
    std::ofstream old(device.file());
    old << R"({"refused_through":)" << kReal + 1799 << R"(,"clock_seen":)" << kReal + 1799
        << R"(,"accepted":[[)" << kReal + 1805 << R"(,"captured"]]})";
  }
  device.restart();
  EXPECT_EQ(device.admit(kReal - 1, "signed before the start"), "replayed_request");
  EXPECT_EQ(device.admit(kReal + 1, "fresh"), "ok");
  device.clock = kReal + 1805;
  EXPECT_EQ(device.admit(kReal + 1805, "captured"), "replayed_request");
}

// A memory that is there but cannot be read tells nothing of what was taken
// before: whatever may have been is refused, the host says so and runs on.
TEST(SyncReplayMemory, AnUnreadableMemoryRefusesWhatItMayHaveTaken) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    // Whether a request taken can be saved there (a folder stays in the way).
    bool saves = true;
  };
  auto write = [](std::string text) {
    return [text](const std::filesystem::path& file) { std::ofstream(file) << text; };
  };
  const std::vector<Case> cases{
      {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }, false},
      {"a loop of links", [](const auto& file) { std::filesystem::create_symlink(file, file); }},
      {"a pipe", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"bytes that are not text", write("{\"forgotten_through\":1,\"accepted\":[[2,\"\xff\"]]}")},
      {"not a memory", write("[1,2,3]")},
      {"empty", write("")},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(bad.name);
    Device device(kReal);
    bad.make(device.file());
    const std::string logged = testing::capture_stderr([&] { device.restart(); });
    EXPECT_NE(logged.find("[quorv-sync] " + device.file().string() + " cannot be read ("),
              std::string::npos)
        << logged;
    EXPECT_EQ(device.admit(kReal + kClockWindowSecs, "maybe taken before"), "replayed_request");
    const std::string after = device.admit(kReal + kClockWindowSecs + 1, "after");
    EXPECT_EQ(after, bad.saves ? "ok" : "error: save accepted requests: Is a directory");
  }
}

}  // namespace
}  // namespace quorv
