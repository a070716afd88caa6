// Measures llm_generate through the dispatcher on one model file: prompt
// processing and generation speed in tokens per second, and the peak resident
// memory after the load. Prints "key value" lines for bench/llm.bench.sh.
//
// Usage: llm_bench MODEL.gguf PROMPT_WORDS GENERATED_TOKENS REPETITIONS
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "llm/llm_state.h"
#include "llm/model_files.h"
#include "test_app.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_of(quorv::testing::TestApp& app, const std::string& user, uint32_t max_tokens) {
  const auto start = Clock::now();
  auto answer = app.call("llm_generate",
                         {{"systemPrompt", ""}, {"userPrompt", user}, {"maxTokens", max_tokens}});
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!answer.ok) throw std::runtime_error("llm_generate: " + answer.text);
  return seconds;
}

// The best of `repetitions` runs, to keep noise from other work out.
template <class F>
double best_of(int repetitions, F run) {
  double best = 1e300;
  for (int i = 0; i < repetitions; ++i) best = std::min(best, run());
  return best;
}

long peak_resident_kib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: llm_bench MODEL.gguf PROMPT_WORDS GENERATED_TOKENS REPETITIONS\n";
    return 2;
  }
  try {
    const std::filesystem::path model = std::filesystem::absolute(argv[1]);
    const int prompt_words = std::stoi(argv[2]);
    const uint32_t generated = static_cast<uint32_t>(std::stoul(argv[3]));
    const int repetitions = std::stoi(argv[4]);

    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorv-llm-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    const std::filesystem::path data_dir = pattern;
    std::filesystem::create_directories(data_dir / "models");
    std::filesystem::create_symlink(model, data_dir / "models" / quorv::llm::kModelFileName);

    auto app = std::make_shared<quorv::testing::TestApp>(data_dir);
    app->state().manage(std::make_shared<quorv::llm::LlmState>());
    auto loaded = app->call("llm_load_model");
    if (!loaded.ok) throw std::runtime_error(loaded.text);
    std::cout << "load_peak_rss_kib " << peak_resident_kib() << "\n";

    // Each word below is one token of the llama vocabulary, so the long prompt
    // holds about `prompt_words` tokens more than the short one.
    std::string long_prompt;
    for (int i = 0; i < prompt_words; ++i) long_prompt += " sleep";
    const std::string short_prompt = "sleep";

    seconds_of(*app, short_prompt, 8);  // warm-up
    const double one_token =
        best_of(repetitions, [&] { return seconds_of(*app, short_prompt, 1); });
    const double many_tokens =
        best_of(repetitions, [&] { return seconds_of(*app, short_prompt, generated + 1); });
    const double long_one = best_of(repetitions, [&] { return seconds_of(*app, long_prompt, 1); });
    std::cout << "tg_tokens_per_second " << generated / (many_tokens - one_token) << "\n";
    std::cout << "pp_tokens_per_second " << prompt_words / (long_one - one_token) << "\n";

    app->call("llm_unload_model");
    app.reset();
    std::filesystem::remove_all(data_dir);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "llm_bench: " << e.what() << "\n";
    return 1;
  }
}
