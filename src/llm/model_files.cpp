/*
 * Locates the model file and its partial download and reports their state as JSON. model_status
 * builds on the other functions: it resolves the path, compares sizes on disk and checks under the
 * model lock whether a model is resident.
 */
#include "llm/model_files.h"

#include "llm/utf8_stream.h"

namespace quorv::llm {

std::expected<std::filesystem::path, std::string> model_path(shell::AppHandle& app) {
  auto data_dir = app.app_data_dir();
  if (!data_dir) return std::unexpected("app_data_dir: " + data_dir.error());
  return *data_dir / "models" / kModelFileName;
}

std::filesystem::path partial_path(const std::filesystem::path& model) {
  std::filesystem::path partial = model;
  return partial.replace_extension("gguf.part");
}

std::optional<uint64_t> file_size_of(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overloads report failures without throwing, so a missing file simply gives
  // nothing.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  return size;
}

std::expected<shell::Json, std::string> model_status(shell::AppHandle& app, LlmState& state) {
  auto model = model_path(app);
  if (!model) return std::unexpected(model.error());
  const uint64_t total = state.source.bytes;
  // Only the exact size counts; a missing file compares unequal to any total. The content is not
  // examined.
  const bool downloaded = file_size_of(*model) == total;
  const uint64_t partial_bytes = file_size_of(partial_path(*model)).value_or(0);

  bool loaded;
  {
    auto held = state.model.lock();
    if (!held) return std::unexpected("model lock: " + held.error());
    loaded = **held != nullptr;
  }
  shell::Json status = shell::Json::object();
  status["downloaded"] = downloaded;
  status["loaded"] = loaded;
  status["partial_bytes"] = partial_bytes;
  status["total_bytes"] = total;
  // A Linux path may hold any bytes, while JSON text must be UTF-8.
  status["path"] = utf8_lossy(model->native());
  return status;
}

}  // namespace quorv::llm
