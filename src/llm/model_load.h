// Bringing the downloaded model into memory and releasing it again.
#pragma once

#include <expected>
#include <string>

#include "llm/llm_state.h"
#include "shell/app_handle.h"

namespace quorv::llm {

// Loads the model unless one is resident, announcing "llm-load-status"
// {"loading"} and then {"ready"} or {"error", detail}. A second load while one
// runs is refused with "model load already in progress".
std::expected<void, std::string> model_load(shell::AppHandle& app, LlmState& state);

// Waits for a running generation, then drops the resident model (freed once the
// last generation holding it ends). Fails only on a poisoned model lock.
std::expected<void, std::string> model_unload(LlmState& state);

}  // namespace quorv::llm
