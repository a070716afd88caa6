/*
 * Checks the app's window, start-up, lock and reply rules without a real window. A TestApp takes
 * the place of the running app, and RecordingWindow counts calls to hide, so a test can pass
 * events straight to handle_window_event and read what it did.
 */
#include "lib/app.h"

#include <gtest/gtest.h>

#include "common/poison_mutex.h"
#include "lib/background_mode.h"
#include "test_app.h"

namespace quorv {
namespace {

// Only hide leaves a trace; the other calls just succeed.
class RecordingWindow : public shell::Window {
 public:
  std::string label() const override { return "main"; }
  std::expected<void, std::string> show() override { return {}; }
  std::expected<void, std::string> hide() override {
    ++hidden;
    return {};
  }
  std::expected<void, std::string> set_focus() override { return {}; }
  int hidden = 0;
};

TEST(WindowEvents, CloseHidesOnlyInBackgroundMode) {
  auto app = std::make_shared<testing::TestApp>();
  auto mode = std::make_shared<BackgroundMode>();
  app->state().manage(mode);
  RecordingWindow window;

  shell::WindowEvent close{shell::WindowEvent::Kind::CloseRequested};
  handle_window_event(*app, window, close);
  EXPECT_FALSE(close.close_prevented);
  EXPECT_EQ(window.hidden, 0);

  // The mode is switched through the command, so this also shows that the command and the event
  // handler use the same registered BackgroundMode.
  ASSERT_TRUE(app->call("set_background_mode", {{"enabled", true}}).ok);
  shell::WindowEvent second{shell::WindowEvent::Kind::CloseRequested};
  handle_window_event(*app, window, second);
  EXPECT_TRUE(second.close_prevented);
  EXPECT_EQ(window.hidden, 1);
}

TEST(Setup, MissingAppDataDirIsFatalWithItsStep) {
  auto app = std::make_shared<testing::TestApp>();
  auto result = setup_app(app);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "app_data_dir: no app data directory in this test");
}

TEST(Startup, ContextIsBuiltOnTheStartupThread) {
  auto context = context_on_startup_thread();
  ASSERT_TRUE(context);
  EXPECT_EQ(context->product_name, "Quorvane");
}

TEST(PoisonMutex, AHolderThatThrowsPoisonsTheLock) {
  PoisonMutex<int> counter(0);
  try {
    // The guard lives inside the try block, so the throw destroys it during unwinding, which is
    // what poisons the lock.
    auto guard = counter.lock();
    ASSERT_TRUE(guard);
    **guard = 1;
    throw std::runtime_error("failed inside");
  } catch (const std::runtime_error&) {
  }
  auto again = counter.lock();
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error(), "poisoned lock: another task failed inside");
}

TEST(PoisonMutex, ExplicitPoison) {
  PoisonMutex<std::string> text("a");
  {
    auto guard = text.lock();
    ASSERT_TRUE(guard);
    // Here the guard is released normally, so only this call can have poisoned the lock.
    guard->poison();
  }
  EXPECT_TRUE(text.poisoned());
}

TEST(Reply, AnsweredExactlyOnceEvenWhenDropped) {
  std::vector<std::string> answers;
  {
    shell::Reply reply(
        [&](bool ok, std::string text) { answers.push_back((ok ? "ok:" : "err:") + text); });
    reply.resolve(nullptr);
    // The first answer stands, and this later one is dropped.
    reply.reject("late");
  }
  {
    // Goes out of scope unanswered, which must itself produce the error answer expected below.
    shell::Reply forgotten(
        [&](bool ok, std::string text) { answers.push_back((ok ? "ok:" : "err:") + text); });
  }
  EXPECT_EQ(answers,
            (std::vector<std::string>{"ok:null", "err:the command ended without an answer"}));
}

}  // namespace
}  // namespace quorv
