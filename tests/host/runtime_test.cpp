#include "shell/runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <future>
#include <thread>

#include "test_app.h"

namespace quorv {
namespace {

// A task that holds the last reference to the application destroys the
// runtime from one of its own workers; that must not end the process.
TEST(Runtime, LastAppReferenceDroppedInsideATask) {
  std::promise<void> released;
  auto done = released.get_future();
  {
    auto app = std::make_shared<testing::TestApp>();
    std::weak_ptr<testing::TestApp> watch = app;
    auto gate = std::make_shared<std::promise<void>>();
    auto go = gate->get_future().share();
    app->runtime().spawn([app, go, &released]() mutable {
      go.wait();
      app.reset();  // the last reference: ~TestApp runs here, on the worker
      released.set_value();
    });
    app.reset();
    gate->set_value();
    ASSERT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(watch.expired());
  }
}

// Every worker can be busy at once (no wake-up is lost), and the jobs still
// queued when the pool is destroyed all run.
TEST(WorkerPool, WakesAWorkerForEveryJobAndRunsTheQueueBeforeItEnds) {
  constexpr int kWorkers = 4;
  std::atomic<int> ran = 0;
  {
    shell::WorkerPool pool("test-pool", kWorkers);
    std::barrier all_busy(kWorkers + 1);
    for (int i = 0; i < kWorkers; ++i) pool.post([&] { all_busy.arrive_and_wait(); });
    all_busy.arrive_and_wait();

    std::promise<void> hold;
    auto held = hold.get_future().share();
    for (int i = 0; i < 50; ++i)
      pool.post([&, held] {
        held.wait();
        ++ran;
      });
    hold.set_value();
  }
  EXPECT_EQ(ran.load(), 50);
}

}  // namespace
}  // namespace quorv
