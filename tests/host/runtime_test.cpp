#include "shell/runtime.h"

#include <gtest/gtest.h>

#include <future>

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

}  // namespace
}  // namespace quorv
