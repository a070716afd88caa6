// Text generation on the resident model: one user message in the model's own
// chat template, greedy decoding behind a repetition penalty, progress every
// 16 tokens.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include "llm/llm_state.h"
#include "shell/app_handle.h"

namespace quorv::llm {

// `max_tokens` cut to 4096; 2048 when not given.
uint32_t token_limit(std::optional<uint32_t> max_tokens);
// The user message: the system prompt, two line feeds and the user prompt, or
// the user prompt alone when the system prompt is blank.
std::string prompt_text(const std::string& system_prompt, const std::string& user_prompt);
// Tokens of context for a prompt of `prompt_tokens` and `limit` generated tokens.
uint32_t context_size(uint64_t prompt_tokens, uint32_t limit);
// Compute threads: the physical cores, else the logical processors, within 1..16.
int thread_count(std::optional<unsigned> physical_cores, unsigned logical_processors);
// The physical core count of this machine, when it can be found.
std::optional<unsigned> physical_core_count();

// Generates on `model`, in `kept`'s context when it fits, else in a new one
// left in `kept`; blocks for the whole run, so it belongs on the blocking pool.
// Emits "llm-generate-progress" through `app`.
std::expected<std::string, std::string> generate_text(shell::AppHandle& app, KeptContext& kept,
                                                      const SharedModel& model,
                                                      const std::string& system_prompt,
                                                      const std::string& user_prompt,
                                                      uint32_t limit);

// The command: refuses at once without a model, then waits its turn for the
// generation lock and runs `generate_text` on the blocking pool.
std::expected<std::string, std::string> reply_generate(shell::AppHandle& app, LlmState& state,
                                                       const std::string& system_prompt,
                                                       const std::string& user_prompt,
                                                       std::optional<uint32_t> max_tokens);

}  // namespace quorv::llm
