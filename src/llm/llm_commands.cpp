#include "llm/llm_commands.h"

#include "llm/download.h"
#include "llm/generate.h"
#include "llm/model_files.h"
#include "llm/model_load.h"

namespace quorv {

namespace {

using Answer = std::expected<Json, std::string>;
using llm::LlmState;

Answer null_or_error(const std::expected<void, std::string>& outcome) {
  if (!outcome) return std::unexpected(outcome.error());
  return nullptr;
}

}  // namespace

std::vector<Command> llm_commands() {
  return {
      {"llm_model_status", RunsOn::Task,
       [](const Call& call) -> Answer {
         auto state = call.state<LlmState>("state");
         if (!state) return std::unexpected(state.error());
         return llm::model_status(call.app(), **state);
       }},
      {"llm_load_model", RunsOn::Task,
       [](const Call& call) -> Answer {
         auto state = call.state<LlmState>("state");
         if (!state) return std::unexpected(state.error());
         return null_or_error(llm::model_load(call.app(), **state));
       }},
      {"llm_unload_model", RunsOn::Task,
       [](const Call& call) -> Answer {
         auto state = call.state<LlmState>("state");
         if (!state) return std::unexpected(state.error());
         return null_or_error(llm::model_unload(**state));
       }},
      {"llm_generate", RunsOn::Task,
       [](const Call& call) -> Answer {
         auto system_prompt = call.string("systemPrompt");
         if (!system_prompt) return std::unexpected(system_prompt.error());
         auto user_prompt = call.string("userPrompt");
         if (!user_prompt) return std::unexpected(user_prompt.error());
         auto max_tokens = call.optional_u32("maxTokens");
         if (!max_tokens) return std::unexpected(max_tokens.error());
         auto state = call.state<LlmState>("state");
         if (!state) return std::unexpected(state.error());
         auto text =
             llm::reply_generate(call.app(), **state, *system_prompt, *user_prompt, *max_tokens);
         if (!text) return std::unexpected(text.error());
         return *text;
       }},
      {"llm_download_model", RunsOn::Task,
       [](const Call& call) -> Answer {
         auto state = call.state<LlmState>("state");
         if (!state) return std::unexpected(state.error());
         return null_or_error(llm::model_download(call.app(), **state));
       }},
  };
}

}  // namespace quorv
