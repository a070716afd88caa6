// The llama.cpp engine as the rest of the service sees it: the process-wide
// backend and loading a model file.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "llm/llm_state.h"

namespace quorv::llm {

// Initialises the engine the first time it is called and then keeps it until
// the process ends; later calls find it ready.
std::expected<void, std::string> llama_backend();

// Loads the model at `path` with the engine's default parameters (processor
// only, memory-mapped). Blocks; run it on the blocking pool. Errors are
// "model load: " + cause, or the backend's text.
std::expected<SharedModel, std::string> load_model_file(const std::filesystem::path& path);

}  // namespace quorv::llm
