/*
 * Start-up steps and the close-button rule of the application. The shell context is generated on a
 * separate thread with a larger stack while the caller waits, and a failure is printed and becomes
 * the fatal exit code. Set-up then finds the data directory, starts sync, sets up MCP and builds
 * the tray, stopping at the first step that reports an error.
 */
#include "lib/app.h"

#include <pthread.h>

#include "common/stderr_line.h"
#include "lib/background_mode.h"
#include "lib/tray.h"
#include "mcp/commands.h"
#include "sync/sync_commands.h"

namespace quorv {

namespace {

constexpr size_t kContextThreadStack = 8u << 20;

}  // namespace

std::expected<shell::Context, int> context_on_startup_thread() {
  struct Job {
    std::expected<shell::Context, std::string> result = std::unexpected(std::string("not run"));
  } job;
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kContextThreadStack);
  pthread_t thread;
  int created = pthread_create(
      &thread, &attr,
      [](void* data) -> void* {
        auto* job = static_cast<Job*>(data);
        try {
          job->result = shell::generate_context();
        } catch (const std::exception& e) {
          // An exception leaving a thread's start function would end the process, so it is carried
          // back as an error text.
          job->result = std::unexpected(std::string(e.what()));
        }
        return nullptr;
      },
      &job);
  pthread_attr_destroy(&attr);
  if (created != 0) {
    stderr_line("unable to create thread with 8MiB stack");
    return std::unexpected(kFatalExitCode);
  }
  // The thread writes into this function's local job, so it must have ended before the result is
  // read or the function returns.
  pthread_join(thread, nullptr);
  if (!job.result) {
    stderr_line("the generated application context failed during creation: " + job.result.error());
    return std::unexpected(kFatalExitCode);
  }
  return std::move(*job.result);
}

std::expected<void, std::string> setup_app(const std::shared_ptr<shell::AppHandle>& app) {
  auto data_dir = app->app_data_dir();
  if (!data_dir) return std::unexpected("app_data_dir: " + data_dir.error());
  if (auto sync = start_sync_service(app, *data_dir); !sync) return sync;
  setup_mcp(app, *data_dir);

  // Last, the tray menu and icon (fatal when either cannot be built).
  return build_tray(app);
}

void handle_window_event(shell::AppHandle& app, shell::Window& window, shell::WindowEvent& event) {
  if (event.kind != shell::WindowEvent::Kind::CloseRequested) return;
  auto mode = app.state().try_get<BackgroundMode>();
  // With no background mode state registered, the close goes ahead as usual.
  if (!mode || !mode->enabled.load()) return;
  event.prevent_close();
  (void)window.hide();  // a window that cannot hide stays as it is
}

}  // namespace quorv
