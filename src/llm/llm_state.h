// Everything the language-model commands share: the resident model, the lock
// that serialises generation and unloading, the in-progress flags of the
// download and the load, and where the model file comes from.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "common/poison_mutex.h"
#include "llm/generation_lock.h"
#include "llm/model_source.h"

struct llama_model;
struct llama_context;

namespace quorv::llm {

// One llama model; the last holder to let go frees it.
using SharedModel = std::shared_ptr<llama_model>;

// The inference context of the last generation, kept for the next one on the
// same model: a new context's first prompt decode runs about a tenth slower,
// as its buffers are touched for the first time.
struct KeptContext {
  // The context goes before the model it was made on.
  void drop() {
    context.reset();
    model.reset();
  }

  SharedModel model;  // declared first, so it outlives the context
  std::shared_ptr<llama_context> context;
  uint32_t context_size = 0;
  uint32_t batch_size = 0;
};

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
  // Used and changed only while holding the generation lock.
  KeptContext kept_context;
  std::atomic<bool> downloading{false};
  std::atomic<bool> loading{false};
  const ModelSource source;
};

}  // namespace quorv::llm
