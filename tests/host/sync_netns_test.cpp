// The two-device sync once more, each instance in a network namespace of its
// own joined by a veth pair, each with its own address and default route, so
// the own-address lookup finds the namespace's address; and the server under
// floods from many addresses of the other namespace. Needs root; skipped
// where namespaces cannot be made.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "loopback_client.h"
#include "peers/peer_store.h"
#include "peers/sync_messages.h"
#include "sync/pairing_client.h"
#include "sync/sync_client.h"
#include "sync_test_support.h"

namespace quorv {
namespace {

using testing::SyncHost;

// Runs the commands in order through the shell and stops at the first that fails, leaving in place
// what the earlier ones made. Their output is dropped, so the caller learns only whether all of
// them worked.
bool run_all(const std::vector<std::string>& commands) {
  for (const std::string& command : commands) {
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) return false;
  }
  return true;
}

// A thread that has entered a network namespace and runs the jobs it is given
// there; sockets it opens, and the threads it starts, belong to that namespace.
class NamespaceThread {
 public:
  // Starts the thread and waits until it has entered the namespace or failed to, so entered() is
  // settled once the constructor returns. The wait also keeps the local promise alive while the
  // thread refers to it.
  explicit NamespaceThread(const std::string& netns) {
    std::promise<bool> entered;
    auto ready = entered.get_future();
    thread_ = std::thread([this, netns, &entered] {
      int fd = ::open(("/var/run/netns/" + netns).c_str(), O_RDONLY | O_CLOEXEC);
      // setns moves only the calling thread, so it has to run in here and not in the constructor's
      // own thread. The descriptor is needed just for the call and can be closed right after it.
      bool ok = fd >= 0 && ::setns(fd, CLONE_NEWNET) == 0;
      if (fd >= 0) ::close(fd);
      entered.set_value(ok);
      // After a failed entry nobody takes jobs and run() would wait forever, so tests check
      // entered() first. The destructor still works, as it only queues a job and joins.
      if (ok) serve();
    });
    entered_ = ready.get();
  }
  ~NamespaceThread() {
    // The empty job goes to the back of the queue, so jobs posted earlier still run before the
    // thread ends.
    post({});
    thread_.join();
  }
  bool entered() const { return entered_; }

  // Blocks until the job has finished, which is why jobs can capture the caller's locals by
  // reference. It must not be called from inside a job: the thread would then wait for itself.
  void run(std::function<void()> job) {
    std::promise<void> done;
    auto finished = done.get_future();
    post([&] {
      job();
      done.set_value();
    });
    finished.get();
  }

 private:
  void post(std::function<void()> job) {
    {
      std::lock_guard<std::mutex> held(mutex_);
      jobs_.push_back(std::move(job));
    }
    ready_.notify_one();
  }
  void serve() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock<std::mutex> held(mutex_);
        // The condition covers a job posted before this wait began, as well as wakeups without a
        // job.
        ready_.wait(held, [this] { return !jobs_.empty(); });
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      // The lock is released by now, so a long job does not hold up post().
      if (!job) return;
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;  // guarded by mutex_; an empty job ends the thread
  bool entered_ = false;
  std::thread thread_;
};

class SyncNamespaces : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string id = std::to_string(::getpid());
    // The process id keeps test processes running side by side apart. The names stay short because
    // Linux allows an interface name 15 characters at most.
    ns_a_ = "qv" + id + "a", ns_b_ = "qv" + id + "b";
    const std::string veth_a = "qv" + id + "x";
    veth_b_ = "qv" + id + "y";
    const std::string& veth_b = veth_b_;
    // The order matters: moving an interface to another namespace drops its addresses, so they are
    // added after the move, and a default route is accepted only once the link to its gateway is
    // up.
    made_ = run_all({
        "ip netns add " + ns_a_,
        "ip netns add " + ns_b_,
        "ip link add " + veth_a + " type veth peer name " + veth_b,
        "ip link set " + veth_a + " netns " + ns_a_,
        "ip link set " + veth_b + " netns " + ns_b_,
        "ip -n " + ns_a_ + " addr add 10.77.0.1/24 dev " + veth_a,
        "ip -n " + ns_b_ + " addr add 10.77.0.2/24 dev " + veth_b,
        "ip -n " + ns_a_ + " link set lo up",
        "ip -n " + ns_b_ + " link set lo up",
        "ip -n " + ns_a_ + " link set " + veth_a + " up",
        "ip -n " + ns_b_ + " link set " + veth_b + " up",
        "ip -n " + ns_a_ + " route add default via 10.77.0.2",
        "ip -n " + ns_b_ + " route add default via 10.77.0.1",
    });
  }
  void TearDown() override { run_all({"ip netns del " + ns_a_, "ip netns del " + ns_b_}); }

  std::string ns_a_, ns_b_, veth_b_;
  bool made_ = false;
};

TEST_F(SyncNamespaces, PairAndSyncAcrossAVethPair) {
  if (!made_) GTEST_SKIP() << "network namespaces cannot be made here";
  const std::string pin = "8642";
  NamespaceThread in_a(ns_a_), in_b(ns_b_);
  ASSERT_TRUE(in_a.entered() && in_b.entered());
  // Each host is built by a job inside its namespace, so the sockets and threads it starts belong
  // there. The optionals live in the test body and outlast those jobs.
  std::optional<SyncHost> a, b;
  in_a.run([&] { a.emplace(); });
  in_b.run([&] { b.emplace(); });
  ASSERT_TRUE(a->state && b->state);
  ASSERT_TRUE(a->app->call("sync_publish_snapshot", {{"data", "a data"}, {"pin", pin}}).ok);
  ASSERT_TRUE(b->app->call("sync_publish_snapshot", {{"data", "b data"}, {"pin", pin}}).ok);

  testing::Answer qr{};
  in_a.run([&] { qr = a->app->call("sync_open_pairing_window", {{"pin", pin}}); });
  ASSERT_TRUE(qr.ok) << qr.text;
  EXPECT_EQ(qr.json()["ip"], "10.77.0.1");
  // An ASSERT inside a job leaves only the lambda; the failure is recorded, but the test body goes
  // on.
  in_a.run([&] {
    auto info = a->app->call("sync_get_self_info");
    ASSERT_TRUE(info.ok) << info.text;
    EXPECT_EQ(info.json()["ip"], "10.77.0.1");
  });

  // Starts as an error because a default-made expected holds a value, and a job that never
  // assigned it could then pass for a result.
  std::expected<PairOutcome, std::string> paired = std::unexpected(std::string("not run"));
  in_b.run([&] { paired = sync_complete_pairing(qr.text, pin, *b->state, *b->state->peer_store); });
  ASSERT_TRUE(paired && paired->success)
      << (paired ? paired->message.value_or("") : paired.error());

  const std::string a_id = read_self_peer_id(*a->state->peer_store).value();
  const std::string b_id = read_self_peer_id(*b->state->peer_store).value();
  // A's store has learned B's address from the pairing; the test never hands it over.
  EXPECT_EQ(get_peer(*a->state->peer_store, b_id).value()->last_known_ip, "10.77.0.2");

  // One exchange carries data both ways: B sends its own text and gets A's published snapshot
  // back.
  std::expected<SyncOutcome, std::string> there = std::unexpected(std::string("not run"));
  in_b.run([&] { there = sync_to_peer(*b->state->peer_store, a_id, pin, "b data"); });
  ASSERT_TRUE(there && there->success) << (there ? there->reason.value_or("") : there.error());
  EXPECT_EQ(there->data, "a data");

  std::expected<SyncOutcome, std::string> back = std::unexpected(std::string("not run"));
  in_a.run([&] { back = sync_to_peer(*a->state->peer_store, b_id, pin, "a data"); });
  ASSERT_TRUE(back && back->success) << (back ? back->reason.value_or("") : back.error());
  EXPECT_EQ(back->data, "b data");
  // Each side was the target of one sync, so each inbox holds one entry.
  EXPECT_EQ(drain_inbox(*a->state, pin).value().size(), 1u);
  EXPECT_EQ(drain_inbox(*b->state, pin).value().size(), 1u);
}

// A client socket of the calling thread's namespace, sending from `source`,
// connected (or, with `wait` false, connecting) to the server of namespace A.
UniqueFd connect_from(const std::string& source, uint16_t port, bool wait = true) {
  // A socket belongs to the namespace of the thread that creates it, so this must run inside a job
  // or on a thread started by one. Afterwards any thread can use the socket.
  UniqueFd client(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (wait ? 0 : SOCK_NONBLOCK), 0));
  sockaddr_in local{};
  local.sin_family = AF_INET;
  ::inet_pton(AF_INET, source.c_str(), &local.sin_addr);
  // The port stays 0 and the kernel picks one; only the source address is fixed.
  EXPECT_EQ(::bind(client.get(), reinterpret_cast<sockaddr*>(&local), sizeof local), 0) << source;
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(port);
  ::inet_pton(AF_INET, "10.77.0.1", &server.sin_addr);
  const int connected =
      ::connect(client.get(), reinterpret_cast<sockaddr*>(&server), sizeof server);
  // A non-blocking connect normally reports EINPROGRESS, which counts as success only when the
  // caller chose not to wait.
  EXPECT_TRUE(connected == 0 || (!wait && errno == EINPROGRESS)) << source;
  return client;
}

struct Flood {
  const char* name;
  std::string source;  // each flood from an address of its own
  std::string sent;    // what each of its connections sends at first
  bool trickles;       // and then one byte more every 50 ms
};

TEST_F(SyncNamespaces, OneAddressFloodingLeavesAPeerAtAnotherServed) {
  using namespace std::chrono_literals;
  if (!made_) GTEST_SKIP() << "network namespaces cannot be made here";
  const Flood floods[] = {
      {"idle connections", "10.77.0.3", "", false},
      {"trickling heads", "10.77.0.4", "GET /healthz HTTP/1.1\r\nX-Slow: ", true},
  };
  for (const Flood& flood : floods)
    ASSERT_TRUE(run_all({"ip -n " + ns_b_ + " addr add " + flood.source + "/24 dev " + veth_b_}));
  NamespaceThread in_a(ns_a_), in_b(ns_b_);
  ASSERT_TRUE(in_a.entered() && in_b.entered());
  std::optional<SyncHost> a;
  in_a.run([&] { a.emplace(); });
  ASSERT_TRUE(a->state);
  const uint16_t port = a->port();
  // Has to be below the 40 connections opened per flood, or none would be refused. With a share of
  // 4, 4 are held and 36 turned away.
  const size_t share = SyncLimits{}.max_per_address;

  for (const Flood& flood : floods) {
    SCOPED_TRACE(flood.name);
    std::vector<UniqueFd> flooding;
    in_b.run([&] {
      // The refused connections connect as well: the kernel completes the handshake, and the
      // server closes them only afterwards.
      for (size_t i = 0; i < 40; ++i) flooding.push_back(connect_from(flood.source, port));
    });
    for (const UniqueFd& client : flooding) testing::send_text(client, flood.sent);
    std::atomic<bool> done{false};
    // For a flood that does not trickle the loop ends at once. Otherwise it runs until done is
    // set, so the heads keep growing while the peer is being served.
    std::thread trickle([&] {
      while (flood.trickles && !done) {
        for (const UniqueFd& client : flooding) testing::send_text(client, "x");
        std::this_thread::sleep_for(50ms);
      }
    });
    // Past its share, the flooding address is turned away at once, unanswered.
    size_t held = 0, refused = 0;
    for (const UniqueFd& client : flooding) {
      // "<silent>" means still open without an answer, and an empty string means closed without
      // one. Anything else would be an answer the server should not have sent.
      std::string heard = testing::answer_within(client, 300ms);
      (heard == "<silent>" ? held : refused) += 1;
      EXPECT_TRUE(heard == "<silent>" || heard.empty()) << heard;
    }
    EXPECT_EQ(held, share);
    EXPECT_EQ(refused, flooding.size() - share);

    UniqueFd peer;
    in_b.run([&] { peer = connect_from("10.77.0.2", port); });
    testing::send_text(peer, "GET /healthz HTTP/1.1\r\n\r\n");
    EXPECT_EQ(testing::answer_within(peer, 10s), testing::http_answer(200, "OK", R"({"ok":true})"));
    // Set only after the peer has its answer, and before the join, which would otherwise never
    // return for a trickling flood.
    done = true;
    trickle.join();
  }
}

// Connections from many addresses that never send a request and, once the
// server closes one, open another from the same address at once. Runs on a
// thread of the namespace it is started in.
class AddressFlood {
 public:
  // Has to be called from a job in the flooding namespace, because the churning thread inherits
  // the namespace of the thread that starts it.
  AddressFlood(std::vector<std::string> sources, size_t per_source, uint16_t port)
      : sources_(std::move(sources)), port_(port) {
    for (size_t i = 0; i < sources_.size() * per_source; ++i) {
      // Connection i uses source i modulo the number of sources: with 200 sources, connections 5,
      // 205, 405 and 605 share one address. Not waiting for each connect keeps one slow handshake
      // from holding up the rest.
      clients_.push_back(connect_from(sources_[i % sources_.size()], port_, false));
      polled_.push_back({clients_.back().get(), POLLIN, 0});
    }
    thread_ = std::thread([this] { churn(); });
  }
  ~AddressFlood() {
    // The thread uses the other members, so it has to end before they go. The 20 ms limit on poll
    // lets it notice the flag even when no connection stirs.
    stop_ = true;
    thread_.join();
  }
  size_t reopened() const { return reopened_; }

 private:
  void churn() {
    while (!stop_) {
      if (::poll(polled_.data(), polled_.size(), 20) <= 0) continue;
      for (size_t i = 0; i < polled_.size(); ++i) {
        // These clients send nothing and expect no answer, so any event is taken as the end of the
        // connection. Hangups and errors are reported even though only POLLIN was asked for.
        if (polled_[i].revents == 0) continue;
        clients_[i] = connect_from(sources_[i % sources_.size()], port_, false);
        // The entry must follow the new descriptor, or poll would go on watching the old number.
        polled_[i] = {clients_[i].get(), POLLIN, 0};
        ++reopened_;
      }
    }
  }

  std::vector<std::string> sources_;
  uint16_t port_;
  std::vector<UniqueFd> clients_;
  std::vector<pollfd> polled_;
  std::atomic<bool> stop_{false};
  std::atomic<size_t> reopened_{0};
  std::thread thread_;
};

TEST_F(SyncNamespaces, ManyAddressesFloodingLeaveAPeerAtAnotherServed) {
  using namespace std::chrono_literals;
  if (!made_) GTEST_SKIP() << "network namespaces cannot be made here";
  std::vector<std::string> sources;
  const std::filesystem::path batch =
      std::filesystem::temp_directory_path() / ("qv-addresses-" + std::to_string(::getpid()));
  {
    std::ofstream commands(batch);
    for (int i = 1; i <= 200; ++i) {
      sources.push_back("10.77.1." + std::to_string(i));
      commands << "addr add " << sources.back() << "/24 dev " << veth_b_ << "\n";
    }
  }
  const bool added = run_all({"ip -n " + ns_b_ + " -batch " + batch.string()});
  // Removed before the result is checked, so a failed batch leaves no file behind. The stream's
  // own block has already closed and flushed it for ip to read.
  std::filesystem::remove(batch);
  ASSERT_TRUE(added);

  const std::string pin = "8642";
  NamespaceThread in_a(ns_a_), in_b(ns_b_);
  ASSERT_TRUE(in_a.entered() && in_b.entered());
  std::optional<SyncHost> a, b;
  in_a.run([&] { a.emplace(); });
  in_b.run([&] { b.emplace(); });
  ASSERT_TRUE(a->state && b->state);
  ASSERT_TRUE(a->app->call("sync_publish_snapshot", {{"data", "a data"}, {"pin", pin}}).ok);
  const uint16_t port = a->port();

  // 800 connections, four from each address, hold every place the server has
  // and come back as fast as they are closed.
  std::optional<AddressFlood> flood;
  in_b.run([&] { flood.emplace(sources, SyncLimits{}.max_per_address, port); });
  // Waits at most 5 s for 800 reopened connections, as many as the flood started with, so that the
  // checks below meet a flood in full swing. Running out of time is not a failure here.
  for (int i = 0; i < 500 && flood->reopened() < 800; ++i) std::this_thread::sleep_for(10ms);

  // Each of these gives up long before a hang guard would: the health check
  // after 30 s, the pairing after 15 s and the sync after 30 s.
  UniqueFd health;
  in_b.run([&] { health = connect_from("10.77.0.2", port); });
  testing::send_text(health, "GET /healthz HTTP/1.1\r\n\r\n");
  EXPECT_EQ(testing::answer_within(health, 30s), testing::http_answer(200, "OK", R"({"ok":true})"));

  testing::Answer qr{};
  in_a.run([&] { qr = a->app->call("sync_open_pairing_window", {{"pin", pin}}); });
  ASSERT_TRUE(qr.ok) << qr.text;
  std::expected<PairOutcome, std::string> paired = std::unexpected(std::string("not run"));
  // The pairing and the sync open their connections from B while the flood still competes for the
  // server's places.
  in_b.run([&] { paired = sync_complete_pairing(qr.text, pin, *b->state, *b->state->peer_store); });
  ASSERT_TRUE(paired && paired->success)
      << (paired ? paired->message.value_or("") : paired.error());

  const std::string a_id = read_self_peer_id(*a->state->peer_store).value();
  std::expected<SyncOutcome, std::string> synced = std::unexpected(std::string("not run"));
  in_b.run([&] { synced = sync_to_peer(*b->state->peer_store, a_id, pin, "b data"); });
  ASSERT_TRUE(synced && synced->success) << (synced ? synced->reason.value_or("") : synced.error());
  EXPECT_EQ(synced->data, "a data");
  // The flood lasts through all three checks and ends here. If an assertion returns early, the
  // optional's destructor stops it instead.
  flood.reset();
}

}  // namespace
}  // namespace quorv
