/*
 * Connects the dispatcher's language-model commands to the functions in quorv::llm. Each handler
 * first fetches the shared LlmState and any arguments, returns their error if that fails, and
 * otherwise calls one function and turns its result into an Answer. The handlers keep no state of
 * their own; locking and ordering are left to the functions they call.
 */
#include "llm/llm_commands.h"

#include "llm/download.h"
#include "llm/generate.h"
#include "llm/model_files.h"
#include "llm/model_load.h"

namespace quorv {

namespace {

using Answer = CommandAnswer;
using llm::LlmState;

}  // namespace

// Status takes only short steps and is marked Task. Loading, unloading and generating can wait on
// a file read or the generation lock, so they are marked OwnThread.
std::vector<Command> llm_commands() {
  return {
      {"llm_model_status", RunsOn::Task,
       [](const Call& call) -> Answer {
         auto state = call.state<LlmState>("state");
         if (!state) return std::unexpected(state.error());
         return llm::model_status(call.app(), **state);
       }},
      {"llm_load_model", RunsOn::OwnThread,
       [](const Call& call) -> Answer {
         auto state = call.state<LlmState>("state");
         if (!state) return std::unexpected(state.error());
         return null_or_error(llm::model_load(call.app(), **state));
       }},
      {"llm_unload_model", RunsOn::OwnThread,
       [](const Call& call) -> Answer {
         auto state = call.state<LlmState>("state");
         if (!state) return std::unexpected(state.error());
         return null_or_error(llm::model_unload(**state));
       }},
      {"llm_generate", RunsOn::OwnThread,
       [](const Call& call) -> Answer {
         // Arguments and state are gathered together, so a bad one ends the command before any
         // waiting for the generation lock.
         auto args = all_args(call.string("systemPrompt"), call.string("userPrompt"),
                              call.optional_u32("maxTokens"), call.state<LlmState>("state"));
         if (!args) return std::unexpected(args.error());
         auto& [system_prompt, user_prompt, max_tokens, state] = *args;
         auto text =
             llm::reply_generate(call.app(), *state, system_prompt, user_prompt, max_tokens);
         if (!text) return std::unexpected(text.error());
         return Json(std::move(*text));
       }},
      {"llm_download_model", RunsOn::OwnThread,
       [](const Call& call) -> Answer {
         auto state = call.state<LlmState>("state");
         if (!state) return std::unexpected(state.error());
         return null_or_error(llm::model_download(call.app(), **state));
       }},
  };
}

}  // namespace quorv
