#include "llm/model_load.h"

#include "llm/blocking_job.h"
#include "llm/engine.h"
#include "llm/model_files.h"

namespace quorv::llm {

namespace {

constexpr const char* kLoadStatusEvent = "llm-load-status";

void emit_load_status(shell::AppHandle& app, const char* status, const std::string& detail) {
  app.emit(kLoadStatusEvent, shell::Json{{"status", status}, {"detail", detail}});
}

// Clears a test-and-set flag when the operation that set it ends, however it ends.
class FlagClearer {
 public:
  explicit FlagClearer(std::atomic<bool>& flag) : flag_(flag) {}
  FlagClearer(const FlagClearer&) = delete;
  FlagClearer& operator=(const FlagClearer&) = delete;
  ~FlagClearer() { flag_.store(false); }

 private:
  std::atomic<bool>& flag_;
};

std::expected<SharedModel, std::string> model_read(shell::AppHandle& app) {
  auto path = model_path(app);
  if (!path) return std::unexpected(path.error());
  return run_blocking<SharedModel>(app.runtime(), "load task",
                                   [path = *path] { return load_model_file(path); });
}

}  // namespace

std::expected<void, std::string> model_load(shell::AppHandle& app, LlmState& state) {
  {
    auto held = state.model.lock();
    if (!held) return std::unexpected("model lock: " + held.error());
    if (**held) return {};
  }
  if (state.loading.exchange(true))
    return std::unexpected(std::string("model load already in progress"));
  // Cleared only after the model is stored, so a second load cannot slip in
  // between and read the file again.
  FlagClearer clear_loading(state.loading);
  emit_load_status(app, "loading", "");
  auto loaded = model_read(app);
  if (loaded) {
    auto held = state.model.lock();
    if (!held)
      loaded = std::unexpected("model lock: " + held.error());
    else
      **held = std::move(*loaded);
  }
  if (!loaded) {
    emit_load_status(app, "error", loaded.error());
    return std::unexpected(loaded.error());
  }
  emit_load_status(app, "ready", "");
  return {};
}

std::expected<void, std::string> model_unload(LlmState& state) {
  auto permit = state.generation_lock.acquire();
  SharedModel dropped;
  {
    auto held = state.model.lock();
    if (!held) return std::unexpected("model lock: " + held.error());
    dropped = std::exchange(**held, nullptr);
  }
  state.kept_context.drop();
  return {};  // `dropped` frees the model here unless a generation still holds it
}

}  // namespace quorv::llm
