// Where the model file and its partial download live, and what the pages learn
// about them from llm_model_status.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "llm/llm_state.h"
#include "shell/app_handle.h"

namespace quorv::llm {

// The app data directory joined with "models" and the model file's name. Touches
// no file. Fails with "app_data_dir: " + cause.
std::expected<std::filesystem::path, std::string> model_path(shell::AppHandle& app);

// The model path with its extension "gguf" replaced by "gguf.part".
std::filesystem::path partial_path(const std::filesystem::path& model);

// The size of the regular file at `path`, or nothing when it cannot be read.
std::optional<uint64_t> file_size_of(const std::filesystem::path& path);

// {downloaded, loaded, partial_bytes, total_bytes, path}; fails only when the
// model path cannot be resolved, or with "model lock: ..." on a poisoned lock.
std::expected<shell::Json, std::string> model_status(shell::AppHandle& app, LlmState& state);

}  // namespace quorv::llm
