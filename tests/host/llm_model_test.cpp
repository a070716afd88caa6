// Load, generation and unload on the small generated model.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "llm_fixture.h"

namespace quorv::testing {
namespace {

class LlmModel : public LlmTest {
 protected:
  // The link puts the model at its expected path without copying it. create_symlink throws if the
  // name is taken, so a test does this once and reloads with llm_load_model directly.
  void place_model() {
    std::filesystem::create_directories(models_dir());
    std::filesystem::create_symlink(QUORV_TEST_MODEL, model_file());
  }
  void load() {
    place_model();
    Answer loaded = app->call("llm_load_model");
    // A failed assertion here leaves only this helper, not the test that called it.
    ASSERT_TRUE(loaded.ok) << loaded.text;
  }
  Answer generate(shell::Json max_tokens, const std::string& user = "Tell me about sleep.") {
    shell::Json args{{"systemPrompt", "You are terse."}, {"userPrompt", user}};
    if (!max_tokens.is_discarded()) args["maxTokens"] = max_tokens;
    // The round trip through text lets the parser choose the number types: a signed 10 built by a
    // test arrives as an unsigned one.
    return app->call("llm_generate",
                     shell::Json::parse(args.dump()));  // as the bridge hands it over
  }
  std::vector<shell::Json> payloads(const std::string& event) {
    std::vector<shell::Json> found;
    for (const auto& emitted : app->events())
      if (emitted.name == event) found.push_back(emitted.payload);
    return found;
  }
  // Waits until `count` events of this name were emitted.
  bool wait_for_events(const std::string& event, size_t count) {
    // Gives up after 2000 waits of 5 ms, so after ten seconds at the earliest.
    for (int i = 0; i < 2000; ++i) {
      if (payloads(event).size() >= count) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
};

TEST_F(LlmModel, LoadAnnouncesLoadingThenReadyAndLoadsOnce) {
  load();
  EXPECT_EQ(payloads("llm-load-status"),
            (std::vector<shell::Json>{{{"status", "loading"}, {"detail", ""}},
                                      {{"status", "ready"}, {"detail", ""}}}));
  EXPECT_EQ(app->call("llm_model_status").json()["loaded"], true);
  EXPECT_TRUE(app->call("llm_load_model").ok);
  EXPECT_EQ(payloads("llm-load-status").size(), 2u) << "a resident model is not loaded again";
  EXPECT_FALSE(state->loading.load());
}

// The second attempt shows that a failed load counts neither as resident nor as still running: it
// fails with the same text instead of "already in progress".
TEST_F(LlmModel, MissingFileFailsEveryTimeAndLeavesNoFlag) {
  const std::string expected = "model load: null result from llama cpp";
  for (int attempt = 0; attempt < 2; ++attempt) {
    Answer answer = app->call("llm_load_model");
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.text, expected);
    EXPECT_FALSE(state->loading.load());
  }
  EXPECT_EQ(payloads("llm-load-status").back(),
            (shell::Json{{"status", "error"}, {"detail", expected}}));
  EXPECT_EQ(app->call("llm_model_status").json()["loaded"], false);
}

TEST_F(LlmModel, SecondLoadWhileOneRunsIsRefused) {
  place_model();
  // Setting the flag by hand stands in for a concurrent load, so the test depends on no thread
  // timing.
  state->loading.store(true);  // a load that is running
  Answer answer = app->call("llm_load_model");
  EXPECT_EQ(answer.text, "model load already in progress");
  EXPECT_TRUE(payloads("llm-load-status").empty());
  EXPECT_TRUE(state->loading.load()) << "the flag belongs to the running load";
}

TEST_F(LlmModel, GenerationRefusedWithoutModelAndOnBadArguments) {
  Answer answer = generate(10);
  EXPECT_EQ(answer.text, "model not loaded \u2014 call llm_load_model first");
  // No model is loaded here either, so getting the argument error instead of "model not loaded"
  // shows that arguments are checked first.
  for (shell::Json bad : {shell::Json(-1), shell::Json(2.5), shell::Json("100")}) {
    Answer refused = generate(bad);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.text.starts_with("invalid args `maxTokens` for command `llm_generate`"))
        << refused.text;
  }
  EXPECT_FALSE(app->call("llm_generate", {{"userPrompt", "x"}}).ok);
}

// A run that reaches its limit ends before the progress check, so limit 16 reports nothing, while
// limit 17 goes on past 16 tokens and reports once.
TEST_F(LlmModel, ProgressEverySixteenTokensTestedAfterTheLimit) {
  load();
  Answer sixteen = generate(16);
  ASSERT_TRUE(sixteen.ok) << sixteen.text;
  EXPECT_FALSE(sixteen.json().get<std::string>().empty());
  EXPECT_TRUE(payloads("llm-generate-progress").empty());

  ASSERT_TRUE(generate(17).ok);
  EXPECT_EQ(payloads("llm-generate-progress"), (std::vector<shell::Json>{{{"tokens", 16}}}));
}

TEST_F(LlmModel, GenerationIsDeterministicAcrossKeptAndNewContexts) {
  load();
  Answer first = generate(24);
  ASSERT_TRUE(first.ok) << first.text;
  EXPECT_EQ(generate(24).text, first.text) << "the context kept from the first run";
  // Anything this long prompt left behind in the context would change the next short answer, which
  // is compared with the very first one.
  std::string long_prompt;
  for (int i = 0; i < 3000; ++i) long_prompt += " sleep";
  Answer long_answer = generate(8, long_prompt);
  ASSERT_TRUE(long_answer.ok) << "a prompt beyond the kept context gets a larger one";
  EXPECT_EQ(generate(24).text, first.text) << "the larger context, emptied";
  ASSERT_TRUE(app->call("llm_unload_model").ok);
  ASSERT_TRUE(app->call("llm_load_model").ok);
  EXPECT_EQ(generate(24).text, first.text) << "a new context on the reloaded model";
}

TEST_F(LlmModel, PromptThatDoesNotFitIsRefused) {
  load();
  std::string user;
  for (int i = 0; i < 17000; ++i) user += " sleep";
  Answer answer = generate(10, user);
  ASSERT_FALSE(answer.ok);
  const std::string prefix = "input too long: ";
  const std::string suffix =
      " tokens does not fit the 16384-token context \u2014 split the document";
  ASSERT_TRUE(answer.text.starts_with(prefix) && answer.text.ends_with(suffix)) << answer.text;
  // stol reads the digits after the prefix and stops at the space. The bound 16368 is the context
  // size less 16.
  const long tokens = std::stol(answer.text.substr(prefix.size()));
  EXPECT_GE(tokens, 16368);

  // The zero byte is appended as a char because a string built from a plain literal would end at
  // it.
  std::string nul = "before";
  nul += '\0';
  EXPECT_TRUE(generate(10, nul + "after").text.starts_with("chat message: "));
}

TEST_F(LlmModel, OverlappingGenerationsRunOneAfterTheOther) {
  load();
  auto first = std::async(std::launch::async, [&] { return generate(40); });
  auto second = std::async(std::launch::async, [&] { return generate(40); });
  EXPECT_TRUE(first.get().ok);
  EXPECT_TRUE(second.get().ok);
  // A run of 40 tokens reports at 16 and 32. Interleaved runs could give 16, 16, 32, 32 instead;
  // which of the two starts first makes no difference.
  std::vector<int> counts;
  for (const auto& payload : payloads("llm-generate-progress")) counts.push_back(payload["tokens"]);
  EXPECT_EQ(counts, (std::vector<int>{16, 32, 16, 32}));
}

TEST_F(LlmModel, StatusAnswersAndUnloadWaitsDuringAGeneration) {
  load();
  auto generation = std::async(std::launch::async, [&] { return generate(400); });
  // If this fails and ends the test, the future's destructor still waits for the generation, which
  // uses the fixture by reference.
  ASSERT_TRUE(wait_for_events("llm-generate-progress", 1));
  Answer status = app->call("llm_model_status");
  EXPECT_EQ(status.json()["loaded"], true);
  EXPECT_EQ(generation.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
      << "the status answered while the generation ran";

  // When the unload answers, the generation has emitted all its events.
  auto unload = std::async(std::launch::async, [&] {
    // The events are counted in this thread as soon as the unload answers. Counted after
    // generation.get(), they would be complete even if the unload had not waited.
    Answer answer = app->call("llm_unload_model");
    return std::make_pair(answer, payloads("llm-generate-progress").size());
  });
  Answer generated = generation.get();
  EXPECT_TRUE(generated.ok) << generated.text;
  auto [unloaded, events_at_unload] = unload.get();
  EXPECT_TRUE(unloaded.ok);
  // Limit 400 gives reports at 16, 32 and so on up to 384, which makes 24; none is sent at 400
  // because the limit ends the run first.
  EXPECT_EQ(events_at_unload, 24u) << "the generation ran to its end before the unload";
  EXPECT_EQ(app->call("llm_model_status").json()["loaded"], false);
  EXPECT_EQ(generate(5).text, "model not loaded \u2014 call llm_load_model first");

  // Load again after the unload: the backend is reused.
  ASSERT_TRUE(app->call("llm_load_model").ok);
  EXPECT_TRUE(generate(5).ok);
  EXPECT_TRUE(app->call("llm_unload_model").ok);
  EXPECT_TRUE(app->call("llm_unload_model").ok) << "nothing resident: nothing to do";
}

}  // namespace
}  // namespace quorv::testing
