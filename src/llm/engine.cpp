/*
 * Starts the llama.cpp backend once per process and loads model files through it. load_model_file
 * starts the backend itself, so callers need not do so first. The model it returns carries
 * llama_model_free as its deleter.
 */
#include "llm/engine.h"

#include <llama.h>

#include <mutex>

#include "common/stderr_line.h"
#include "llm/utf8_stream.h"

namespace quorv::llm {

namespace {

// The engine's own diagnostics: errors reach the log, the chatter of a normal
// load and generation does not.
void forward_engine_log(ggml_log_level level, const char* text, void*) {
  if (level != GGML_LOG_LEVEL_ERROR || !text) return;
  std::string line = text;
  while (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty()) stderr_line("ERROR llama: " + line);
}

}  // namespace

std::expected<void, std::string> llama_backend() {
  static std::once_flag initialised;
  // Concurrent first callers wait here until the start is complete. The log callback goes in
  // first, so messages from the start itself are filtered too.
  std::call_once(initialised, [] {
    llama_log_set(forward_engine_log, nullptr);
    llama_backend_init();
  });
  return {};
}

std::expected<SharedModel, std::string> load_model_file(const std::filesystem::path& path) {
  if (auto backend = llama_backend(); !backend) return std::unexpected(backend.error());
  const std::string& text = path.native();
  if (!is_valid_utf8(text))
    return std::unexpected("model load: failed to convert path " + utf8_lossy(text) + " to str");
  // c_str would end at the null byte and name a different file.
  if (auto nul = text.find('\0'); nul != std::string::npos)
    return std::unexpected("model load: null byte in string at position " + std::to_string(nul));

  llama_model* model = llama_model_load_from_file(text.c_str(), llama_model_default_params());
  if (!model) return std::unexpected(std::string("model load: null result from llama cpp"));
  return SharedModel(model, llama_model_free);
}

}  // namespace quorv::llm
