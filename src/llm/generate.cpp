/*
 * Turns a system and a user prompt into generated text on the loaded llama model. reply_generate
 * takes a reference to the model, waits for the generation lock and hands the run to
 * generate_text, which formats the chat message, tokenizes it, decodes the whole prompt as one
 * batch and then samples and decodes one token at a time. The context in KeptContext is shared
 * between runs, so it may be touched only while the generation permit is held. Failures come back
 * as strings that name the step.
 */
#include "llm/generate.h"

#include <llama.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "common/stderr_line.h"
#include "llm/blocking_job.h"
#include "llm/engine.h"
#include "llm/utf8_stream.h"

namespace quorv::llm {

namespace {

constexpr uint32_t kDefaultTokenLimit = 2048;
constexpr uint32_t kLargestTokenLimit = 4096;
constexpr uint32_t kSmallestContext = 2048;
constexpr uint32_t kLargestContext = 16384;
// Spare tokens on top of prompt and limit: a 3000-token prompt with a limit of 2048 asks for 3000
// + 2048 + 64 = 5112.
constexpr uint64_t kContextReserve = 64;
constexpr uint64_t kPromptHeadroom = 16;
constexpr uint32_t kSmallestBatch = 512;
constexpr int kMostThreads = 16;
constexpr uint32_t kProgressEvery = 16;
constexpr int32_t kPenaltyWindow = 128;
constexpr float kRepeatPenalty = 1.15f;

struct SamplerFree {
  void operator()(llama_sampler* sampler) const { llama_sampler_free(sampler); }
};
using SamplerHandle = std::unique_ptr<llama_sampler, SamplerFree>;

// Owns the arrays of one llama_batch, which the destructor frees; copying is deleted because two
// owners would free them twice. Each entry belongs to the single sequence 0, matching the one
// sequence id per token reserved in the constructor.
class Batch {
 public:
  explicit Batch(int32_t capacity)
      : batch_(llama_batch_init(capacity, 0, 1)), capacity_(capacity) {}
  ~Batch() { llama_batch_free(batch_); }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  void clear() { batch_.n_tokens = 0; }
  // Returns false instead of writing past the arrays when the batch is full. `logits` asks
  // llama_decode for output at this token, and only such a token can be sampled from.
  bool add(llama_token token, llama_pos position, bool logits) {
    if (batch_.n_tokens >= capacity_) return false;
    const int32_t at = batch_.n_tokens++;
    batch_.token[at] = token;
    batch_.pos[at] = position;
    batch_.n_seq_id[at] = 1;
    batch_.seq_id[at][0] = 0;
    batch_.logits[at] = logits;
    return true;
  }
  int32_t size() const { return batch_.n_tokens; }
  llama_batch& get() { return batch_; }

 private:
  llama_batch batch_;
  int32_t capacity_;
};

// Words for a nonzero llama_decode result. generate_text also passes 1 itself when its own
// position check finds the context used up, so both cases read the same.
std::string decode_failure(int32_t code) {
  switch (code) {
    case 1:
      return "context full";
    case 2:
      return "aborted";
    case -1:
      return "invalid batch";
    default:
      return "failed (code " + std::to_string(code) + ")";
  }
}

std::expected<std::string, std::string> chat_format(const llama_model* model,
                                                    const std::string& prompt) {
  const char* tmpl = llama_model_chat_template(model, nullptr);
  if (!tmpl) return std::unexpected(std::string("chat template: the model has no chat template"));
  // The message goes to llama.cpp as a C string, which would silently end at the first NUL and
  // lose the rest of the prompt.
  if (auto nul = prompt.find('\0'); nul != std::string::npos)
    return std::unexpected("chat message: the prompt holds a NUL character at byte " +
                           std::to_string(nul));
  const llama_chat_message message{"user", prompt.c_str()};

  std::vector<char> formatted(prompt.size() * 2 + 256);
  int32_t length = 0;
  // The call returns the full length even when the buffer is smaller, so a second pass with that
  // size completes the text. A 100-byte prompt starts with 456 bytes; if the result needs 500, the
  // buffer grows to 500 and the second pass fits.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (formatted.size() > static_cast<size_t>(INT32_MAX))
      return std::unexpected(std::string("apply chat template: the prompt is too long"));
    // The `true` makes the template end with the opening of the assistant's turn, so the model
    // continues with a reply.
    length = llama_chat_apply_template(tmpl, &message, 1, true, formatted.data(),
                                       static_cast<int32_t>(formatted.size()));
    if (length < 0)
      return std::unexpected(std::string("apply chat template: the template is not supported"));
    if (static_cast<size_t>(length) <= formatted.size()) break;
    formatted.resize(static_cast<size_t>(length));
  }
  std::string text(formatted.data(),
                   std::min<size_t>(static_cast<size_t>(length), formatted.size()));
  if (!is_valid_utf8(text))
    return std::unexpected(std::string("apply chat template: the result is not UTF-8"));
  return text;
}

std::expected<std::vector<llama_token>, std::string> tokenize(const llama_vocab* vocab,
                                                              const std::string& text) {
  // The 2 left free keep the buffer size of text.size() + 2 within int32_t, the type
  // llama_tokenize takes.
  if (text.size() > static_cast<size_t>(INT32_MAX) - 2)
    return std::unexpected(std::string("tokenize: the text is too long"));
  const auto length = static_cast<int32_t>(text.size());
  std::vector<llama_token> tokens(text.size() + 2);
  int32_t count = llama_tokenize(vocab, text.data(), length, tokens.data(),
                                 static_cast<int32_t>(tokens.size()), true, true);
  // A negative count is the needed size negated: -700 means 700 tokens. It is widened to 64 bits
  // before negation because the lowest int32_t has no positive counterpart.
  if (count < 0) {
    tokens.resize(static_cast<size_t>(-static_cast<int64_t>(count)));
    count = llama_tokenize(vocab, text.data(), length, tokens.data(),
                           static_cast<int32_t>(tokens.size()), true, true);
  }
  if (count < 0) return std::unexpected(std::string("tokenize: the token buffer stayed too small"));
  tokens.resize(static_cast<size_t>(count));
  return tokens;
}

// The bytes of `token`'s text, or nothing for a token without text.
std::expected<std::string, std::string> token_piece(const llama_vocab* vocab, llama_token token) {
  std::string piece(64, '\0');
  int32_t length = llama_token_to_piece(vocab, token, piece.data(),
                                        static_cast<int32_t>(piece.size()), 0, false);
  // As in tokenize, a negative length gives the needed size, so a piece longer than 64 bytes takes
  // one more call.
  if (length < 0) {
    piece.resize(static_cast<size_t>(-static_cast<int64_t>(length)));
    length = llama_token_to_piece(vocab, token, piece.data(), static_cast<int32_t>(piece.size()), 0,
                                  false);
  }
  if (length < 0)
    return std::unexpected("token " + std::to_string(token) + " needs a larger buffer");
  if (length == 0) return std::unexpected("token " + std::to_string(token) + " has no text");
  piece.resize(static_cast<size_t>(length));
  return piece;
}

// Samplers run in the order they are added: the penalties must adjust the scores before greedy
// picks the highest. The chain owns both, so freeing it frees them. generate_text feeds it only
// generated tokens, so words of the prompt are not penalised.
SamplerHandle sampler_chain_create(const llama_vocab* vocab) {
  llama_sampler_chain_params params = llama_sampler_chain_default_params();
  params.no_perf = false;
  SamplerHandle chain(llama_sampler_chain_init(params));
  llama_sampler_chain_add(chain.get(),
                          llama_sampler_init_penalties(llama_vocab_n_tokens(vocab), kPenaltyWindow,
                                                       kRepeatPenalty, 0.0f, 0.0f));
  llama_sampler_chain_add(chain.get(), llama_sampler_init_greedy());
  return chain;
}

// The kept context when it was made on `model` and is large enough, emptied;
// else a new one that takes its place.
std::expected<llama_context*, std::string> context_for(KeptContext& kept, const SharedModel& model,
                                                       uint32_t context_size, uint32_t batch_size) {
  // Comparing pointers is enough to recognise the model, because `kept` holds a reference and its
  // address cannot be reused meanwhile. A larger context than requested is also accepted.
  if (kept.model == model && kept.context_size >= context_size && kept.batch_size >= batch_size) {
    // The next prompt starts again at position 0, so the cells of the previous run must go first.
    llama_memory_clear(llama_get_memory(kept.context.get()), true);
    return kept.context.get();
  }
  // The old context is released before the new one is allocated, so the two do not occupy memory
  // together. If creation then fails, `kept` stays without a model and the next call does not
  // match it.
  kept.drop();
  const int threads = thread_count(physical_core_count(), std::thread::hardware_concurrency());
  llama_context_params params = llama_context_default_params();
  params.n_ctx = context_size;
  params.n_batch = batch_size;
  params.n_threads = threads;
  params.n_threads_batch = threads;
  llama_context* made = llama_init_from_model(model.get(), params);
  if (!made)
    return std::unexpected(
        std::string("context: llama.cpp could not create the inference context"));
  kept.context = std::shared_ptr<llama_context>(made, llama_free);
  kept.model = model;
  kept.context_size = context_size;
  kept.batch_size = batch_size;
  return made;
}

}  // namespace

uint32_t token_limit(std::optional<uint32_t> max_tokens) {
  return max_tokens ? std::min(*max_tokens, kLargestTokenLimit) : kDefaultTokenLimit;
}

std::string prompt_text(const std::string& system_prompt, const std::string& user_prompt) {
  if (is_blank(system_prompt)) return user_prompt;
  return system_prompt + "\n\n" + user_prompt;
}

// Adds in 64 bits and clamps before narrowing. A prompt of 100 tokens with limit 1024 wants 1188
// and gets 2048; one of 15000 with limit 2048 wants 17112 and gets 16384, which leaves fewer
// tokens to generate than the limit.
uint32_t context_size(uint64_t prompt_tokens, uint32_t limit) {
  const uint64_t wanted = prompt_tokens + limit + kContextReserve;
  return static_cast<uint32_t>(std::clamp<uint64_t>(wanted, kSmallestContext, kLargestContext));
}

int thread_count(std::optional<unsigned> physical_cores, unsigned logical_processors) {
  const unsigned count = physical_cores.value_or(0) != 0 ? *physical_cores : logical_processors;
  // The upper cut happens while the count is still unsigned, so a huge value cannot turn negative
  // in the cast. A count of 0, which hardware_concurrency may return for unknown, becomes 1.
  return std::clamp(static_cast<int>(std::min<unsigned>(count, kMostThreads)), 1, kMostThreads);
}

std::optional<unsigned> physical_core_count() {
  // Linux lists a "physical id" and a "core id" per logical processor; each
  // distinct pair is one core.
  std::ifstream cpuinfo("/proc/cpuinfo");
  // A set, so that logical processors sharing a core count once: the pairs (0,0), (0,0), (0,1),
  // (0,1) give 2 cores.
  std::set<std::pair<std::string, std::string>> cores;
  std::string line, package;
  while (std::getline(cpuinfo, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    // Cuts the padding before the colon: a line "core id", two tabs and ": 3" gives the key "core
    // id" and the value "3".
    std::string key = line.substr(0, line.find_last_not_of(" \t", colon - 1) + 1);
    std::string value = colon + 2 <= line.size() ? line.substr(colon + 2) : "";
    if (key == "physical id") package = value;
    // Uses the package read last, which relies on "physical id" coming before "core id" in each
    // processor's block.
    if (key == "core id") cores.emplace(package, value);
  }
  // Also the result when the file cannot be opened, since the loop then reads nothing;
  // thread_count falls back to the logical processors.
  if (cores.empty()) return std::nullopt;
  return static_cast<unsigned>(cores.size());
}

std::expected<std::string, std::string> generate_text(shell::AppHandle& app, KeptContext& kept,
                                                      const SharedModel& model,
                                                      const std::string& system_prompt,
                                                      const std::string& user_prompt,
                                                      uint32_t limit) {
  if (auto backend = llama_backend(); !backend) return std::unexpected(backend.error());
  auto formatted = chat_format(model.get(), prompt_text(system_prompt, user_prompt));
  if (!formatted) return std::unexpected(formatted.error());
  const llama_vocab* vocab = llama_model_get_vocab(model.get());
  auto prompt = tokenize(vocab, *formatted);
  if (!prompt) return std::unexpected(prompt.error());

  const uint64_t p = prompt->size();
  const uint32_t n_ctx = context_size(p, limit);
  // Bites once context_size has hit its upper clamp: with 16384 tokens of context the longest
  // accepted prompt is 16367, as 16368 + 16 reaches the limit.
  if (p + kPromptHeadroom >= n_ctx)
    return std::unexpected("input too long: " + std::to_string(p) + " tokens does not fit the " +
                           std::to_string(n_ctx) + "-token context \u2014 split the document");

  // The whole prompt goes through one llama_decode call, so the batch and the context's n_batch
  // must hold at least p tokens.
  const auto batch_capacity = static_cast<int32_t>(std::max<uint64_t>(p, kSmallestBatch));
  auto context = context_for(kept, model, n_ctx, static_cast<uint32_t>(batch_capacity));
  if (!context) return std::unexpected(context.error());

  Batch batch(batch_capacity);
  // Only the last prompt token asks for logits, since the first reply token is sampled from there.
  for (uint64_t i = 0; i < p; ++i) {
    if (!batch.add((*prompt)[i], static_cast<llama_pos>(i), i + 1 == p))
      return std::unexpected(std::string("batch add: the batch is full"));
  }
  if (int32_t code = llama_decode(*context, batch.get()); code != 0)
    return std::unexpected("prompt decode: " + decode_failure(code));

  SamplerHandle chain = sampler_chain_create(vocab);
  Utf8Stream decoder;
  std::string output;
  uint32_t generated = 0;
  auto position = static_cast<llama_pos>(p);
  for (;;) {
    // The index is the last entry of the batch just decoded: p - 1 after the prompt, 0 after each
    // single generated token.
    const llama_token token = llama_sampler_sample(chain.get(), *context, batch.size() - 1);
    llama_sampler_accept(chain.get(), token);
    // Checked before the text is appended, so the end marker never reaches the output.
    if (llama_vocab_is_eog(vocab, token)) break;
    // A token without text is logged and skipped in the output, yet it still counts towards the
    // limit and is decoded below, so the model's sequence stays unbroken. The decoder holds back a
    // character split between tokens.
    if (auto piece = token_piece(vocab, token))
      output += decoder.feed(*piece);
    else
      stderr_line("WARN app_lib::llm::real: token_to_piece failed on one token: " + piece.error());
    // Leaves before decoding, as nothing more will be sampled. It also precedes the progress
    // event: a limit of 32 reports 16 but not 32.
    if (++generated >= limit) break;
    if (generated % kProgressEvery == 0)
      app.emit("llm-generate-progress", shell::Json{{"tokens", generated}});

    batch.clear();
    if (!batch.add(token, position++, true))
      return std::unexpected(std::string("batch add (gen): the batch is full"));
    // `position` is already one past the added token and so equals the cells in use. It is
    // compared with the real context size, which may exceed n_ctx when a larger context was
    // reused.
    if (static_cast<uint32_t>(position) > llama_n_ctx(*context))
      return std::unexpected("decode: " + decode_failure(1));
    if (int32_t code = llama_decode(*context, batch.get()); code != 0)
      return std::unexpected("decode: " + decode_failure(code));
  }
  return output;
}

std::expected<std::string, std::string> reply_generate(shell::AppHandle& app, LlmState& state,
                                                       const std::string& system_prompt,
                                                       const std::string& user_prompt,
                                                       std::optional<uint32_t> max_tokens) {
  SharedModel model;
  {
    // The lock covers just the copy of the reference. Waiting for the permit while holding it
    // would block status queries and loads for a whole generation.
    auto held = state.model.lock();
    if (!held) return std::unexpected("model lock: " + held.error());
    model = **held;
  }
  if (!model)
    return std::unexpected(std::string("model not loaded \u2014 call llm_load_model first"));
  auto permit = state.generation_lock.acquire();
  // An unload served first dropped the model: this run still finishes on it,
  // but keeps no context that would hold the model on.
  KeptContext passing;
  bool resident = false;
  // The model is looked up again because an unload or a reload may have run while this call
  // waited. If the lock fails, `resident` stays false and the temporary context is used.
  if (auto held = state.model.lock()) resident = **held == model;
  KeptContext* kept = resident ? &state.kept_context : &passing;
  const uint32_t limit = token_limit(max_tokens);
  auto app_handle = &app;
  // The job gets plain pointers to `app` and to the context, which hold because its result is
  // returned from here: the permit and `passing` live until then. The model and prompts are
  // captured by value.
  return run_blocking<std::string>(
      app.runtime(), "generate task",
      [app_handle, kept, model = std::move(model), system_prompt, user_prompt, limit] {
        return generate_text(*app_handle, *kept, model, system_prompt, user_prompt, limit);
      });
}

}  // namespace quorv::llm
