// Everything the language-model commands share: the resident model, the lock
// that serialises generation and unloading, the in-progress flags of the
// download and the load, and where the model file comes from.
#pragma once

#include <atomic>
#include <memory>

#include "common/poison_mutex.h"
#include "llm/generation_lock.h"
#include "llm/model_source.h"

struct llama_model;

namespace quorv::llm {

// One llama model; the last holder to let go frees it.
using SharedModel = std::shared_ptr<llama_model>;

struct LlmState {
  LlmState() = default;
  explicit LlmState(ModelSource source) : source(std::move(source)) {}
  LlmState(const LlmState&) = delete;
  LlmState& operator=(const LlmState&) = delete;

  // Held only for short steps that never wait: a presence test, taking a
  // reference, storing or dropping the handle.
  PoisonMutex<SharedModel> model;
  // Held by a generation for its whole run and by an unload while it drops the model.
  GenerationLock generation_lock;
  std::atomic<bool> downloading{false};
  std::atomic<bool> loading{false};
  const ModelSource source;
};

}  // namespace quorv::llm
