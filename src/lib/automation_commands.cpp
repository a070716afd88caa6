#include "lib/automation_commands.h"

#include <glib.h>
#include <time.h>

#include <algorithm>
#include <thread>

namespace quorv {

namespace {

void emit_from_thread(shell::Invocation& invocation) {
  std::thread([app = invocation.app] {
    shell::name_this_thread("quorv-test-emit");
    app->emit("quorv:test-event", {{"from", "background thread"}});
  }).detach();
  invocation.reply.resolve(nullptr);
}

// What the window manager does when the user clicks the window's close button.
void request_close(shell::Invocation& invocation) {
  auto window = invocation.app->window("main");
  if (!window) return invocation.reply.reject("no window main");
  auto asked = window->request_close();
  asked ? invocation.reply.resolve(nullptr) : invocation.reply.reject(asked.error());
}

// Stalls of the GTK main loop, seen by a heartbeat that should run every few
// milliseconds: the longest gap between two beats, how many gaps were longer
// than 100 ms, and the most processor time the main thread spent within one
// gap (on a busy machine a gap can be long while the thread waited its turn).
// Main thread only.
struct MainLoopWatch {
  static constexpr guint kBeatMs = 5;
  guint source = 0;
  gint64 last_beat_us = 0;
  gint64 last_cpu_us = 0;
  gint64 longest_us = 0;
  gint64 longest_busy_us = 0;
  int over_100ms = 0;
};

MainLoopWatch& main_loop_watch() {
  static MainLoopWatch watch;
  return watch;
}

gint64 thread_cpu_us() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return gint64{now.tv_sec} * 1'000'000 + now.tv_nsec / 1000;
}

gboolean main_loop_beat(gpointer) {
  MainLoopWatch& watch = main_loop_watch();
  const gint64 now = g_get_monotonic_time();
  const gint64 cpu = thread_cpu_us();
  const gint64 gap = now - watch.last_beat_us - MainLoopWatch::kBeatMs * 1000;
  watch.longest_us = std::max(watch.longest_us, gap);
  watch.longest_busy_us = std::max(watch.longest_busy_us, cpu - watch.last_cpu_us);
  if (gap > 100'000) ++watch.over_100ms;
  watch.last_beat_us = now;
  watch.last_cpu_us = cpu;
  return G_SOURCE_CONTINUE;
}

// Starts the heartbeat, or starts its count again.
void watch_main_loop(shell::Invocation& invocation) {
  MainLoopWatch& watch = main_loop_watch();
  watch.last_beat_us = g_get_monotonic_time();
  watch.last_cpu_us = thread_cpu_us();
  watch.longest_us = watch.longest_busy_us = 0;
  watch.over_100ms = 0;
  if (!watch.source) watch.source = g_timeout_add(MainLoopWatch::kBeatMs, main_loop_beat, nullptr);
  invocation.reply.resolve(nullptr);
}

void main_loop_stalls(shell::Invocation& invocation) {
  const MainLoopWatch& watch = main_loop_watch();
  invocation.reply.resolve({{"longest_ms", watch.longest_us / 1000.0},
                            {"longest_busy_ms", watch.longest_busy_us / 1000.0},
                            {"over_100ms", watch.over_100ms}});
}

}  // namespace

bool handle_automation_command(shell::Invocation& invocation) {
  if (invocation.command == "test_emit_from_thread") {
    emit_from_thread(invocation);
  } else if (invocation.command == "test_request_close") {
    request_close(invocation);
  } else if (invocation.command == "test_echo") {
    invocation.reply.resolve(invocation.args);
  } else if (invocation.command == "test_watch_main_loop") {
    watch_main_loop(invocation);
  } else if (invocation.command == "test_main_loop_stalls") {
    main_loop_stalls(invocation);
  } else {
    return false;
  }
  return true;
}

}  // namespace quorv
