/*
 * Follows tool calls from an HTTP post through the running server to a test app and back. A call
 * that is let through becomes an event with an id, a session, the tool and its arguments, and
 * either the app's answerer or an mcp_respond command settles the call waiting under that id.
 * Tests that set no answerer leave calls hanging, to check time-outs, switching off and matching
 * by id. Others cover tokens, locking and the limits on batches and answer sizes. The last two
 * tests use a bare state without a server.
 */
#include <gtest/gtest.h>

#include <functional>
#include <future>

#include "mcp/commands.h"
#include "mcp/jsonrpc.h"
#include "mcp/relay.h"
#include "mcp/server.h"
#include "mcp_support.h"

namespace quorv::mcp {
namespace {

using test::AnsweringApp;
using test::body_of;
using test::post;

// Without arguments the member is left out altogether, while the text "null" sends an explicit
// null. The arguments are pasted in unquoted, so they must be valid JSON themselves. The two
// closing braces end params and then the request.
std::string tool_call(const char* tool, const char* arguments = nullptr) {
  std::string params = std::string(R"({"name":")") + tool + "\"";
  if (arguments) params += std::string(R"(,"arguments":)") + arguments;
  return R"({"jsonrpc":"2.0","id":"c","method":"tools/call","params":)" + params + "}}";
}

// Uses the same id "c" that tool_call sends, so the two must change together.
std::string tool_answer(const std::string& result) {
  return R"({"id":"c","jsonrpc":"2.0","result":)" + result + "}";
}

// A failed call is still a JSON-RPC result, marked with isError. Dumping the text through Json
// adds the quotes and escapes, so it may hold quotes of its own, as a refusal given as an object
// does.
std::string failed(const std::string& text) {
  return tool_answer(R"({"content":[{"text":)" + Json(text).dump() +
                     R"(,"type":"text"}],"isError":true})");
}

// Each test gets its own app, state and server, so request ids start at 1 and the first sign-in is
// session 1. The expected payloads rely on both.
class McpRelay : public ::testing::Test {
 protected:
  void SetUp() override {
    auto dir = test::enabled_dir("relay");
    app_ = std::make_shared<AnsweringApp>(dir);
    setup_mcp(app_, dir);
    state_ = app_->state().try_get<McpState>();
    ASSERT_TRUE(state_);
    // Keeps the test that waits for a time-out short. Tests that hold calls open on purpose raise
    // this to 60 seconds.
    state_->timings.tool_answer_wait = std::chrono::milliseconds(300);
    session_ = test::sign_in(*state_);
    // The port is known only once the server runs, so a test that restarts the server must read it
    // again before posting.
    port_ = *mcp_status(*state_).port;
  }
  void TearDown() override { stop_mcp_server(*state_); }

  // Gives every later request the same answer until it is called again. The lambda copies ok and
  // result because it is kept by the app after this method returns.
  void answer_with(bool ok, Json result) {
    app_->set_answerer([=](const Json&) { return std::make_optional(std::make_pair(ok, result)); });
  }
  // Picks the tool requests out of all the events the app recorded, in the order they were
  // recorded. An empty list therefore shows that no call reached the pages.
  std::vector<Json> requests() {
    std::vector<Json> payloads;
    for (const auto& event : app_->events()) {
      if (event.name == kMcpRequestEvent) payloads.push_back(event.payload);
    }
    return payloads;
  }

  std::shared_ptr<AnsweringApp> app_;
  std::shared_ptr<McpState> state_;
  uint64_t session_ = 0;
  uint16_t port_ = 0;
};

// An object result is sent twice: as text indented by two spaces and as the object itself. The
// event's args show that nested empty and null values survive the trip, with members put in
// alphabetical order.
TEST_F(McpRelay, AnObjectComesBackAsIndentedTextAndStructuredContent) {
  answer_with(true, Json::parse(R"({"saved":true,"entry":{"b":[1,2],"a":{}}})"));
  EXPECT_EQ(
      body_of(post(port_, tool_call("quorv_add_entry", R"({"z":1,"a":{"y":[],"b":null}})"))),
      tool_answer(
          R"({"content":[{"text":"{\n  \"entry\": {\n    \"a\": {},\n    \"b\": [\n      1,\n      2\n)"
          R"(    ]\n  },\n  \"saved\": true\n}","type":"text"}],)"
          R"("structuredContent":{"entry":{"a":{},"b":[1,2]},"saved":true}})"));
  auto sent = requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(
      sent[0].dump(),
      R"({"args":{"a":{"b":null,"y":[]},"z":1},"id":1,"session":1,"tool":"quorv_add_entry"})");
}

// A result that isn't an object has no structuredContent. Its text is the JSON form, so a string
// keeps its quotes and a null becomes the word null.
TEST_F(McpRelay, OtherValuesComeBackAsTextOnly) {
  answer_with(true, "plain");
  EXPECT_EQ(body_of(post(port_, tool_call("quorv_today"))),
            tool_answer(R"({"content":[{"text":"\"plain\"","type":"text"}]})"));
  answer_with(true, nullptr);
  EXPECT_EQ(body_of(post(port_, tool_call("quorv_today"))),
            tool_answer(R"({"content":[{"text":"null","type":"text"}]})"));
}

// Only missing arguments are replaced, by an empty object. An explicit null or a plain string goes
// to the app unchanged, so nothing on the way checks that arguments are an object.
TEST_F(McpRelay, ArgumentsAreHandedOnAsSent) {
  answer_with(true, Json::object());
  post(port_, tool_call("quorv_today"));
  post(port_, tool_call("quorv_list_trackers", "null"));
  post(port_, tool_call("quorv_read_entries", R"("text")"));
  auto sent = requests();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].dump(), R"({"args":{},"id":1,"session":1,"tool":"quorv_today"})");
  EXPECT_EQ(sent[1].dump(), R"({"args":null,"id":2,"session":1,"tool":"quorv_list_trackers"})");
  EXPECT_EQ(sent[2].dump(), R"({"args":"text","id":3,"session":1,"tool":"quorv_read_entries"})");
}

// A string refusal is shown as it is, without the JSON quotes a successful string gets. Anything
// else is shown as compact JSON, so a null refusal reads "null".
TEST_F(McpRelay, RefusalsBecomeErrorResults) {
  answer_with(false, "The profile is locked.");
  EXPECT_EQ(body_of(post(port_, tool_call("quorv_today"))), failed("The profile is locked."));
  answer_with(false, Json::parse(R"({"why":"x","a":1})"));
  EXPECT_EQ(body_of(post(port_, tool_call("quorv_today"))), failed(R"({"a":1,"why":"x"})"));
  answer_with(false, nullptr);
  EXPECT_EQ(body_of(post(port_, tool_call("quorv_today"))), failed("null"));
}

// No answerer is set, so the call runs out its 300 ms. Its entry must leave the pending map then,
// or entries would pile up and a late answer would find one.
TEST_F(McpRelay, NoAnswerInTimeGivesTheTimeOutText) {
  EXPECT_EQ(body_of(post(port_, tool_call("quorv_add_entry"))), failed(kNoAnswerText));
  EXPECT_TRUE((*state_->pending.lock())->empty());
  // A late answer is ignored without error.
  EXPECT_EQ(app_->call("mcp_respond", {{"id", 1u}, {"ok", true}, {"result", 1}}).text, "null");
}

TEST_F(McpRelay, SwitchingOffFailsTheWaitingCallsAtOnce) {
  // Far longer than the test should take, so the switched-off text can't be confused with a
  // time-out.
  state_->timings.tool_answer_wait = std::chrono::seconds(60);
  auto first = std::async(std::launch::async,
                          [&] { return body_of(post(port_, tool_call("quorv_today"))); });
  auto second = std::async(std::launch::async,
                           [&] { return body_of(post(port_, tool_call("quorv_add_entry"))); });
  // Waits up to about 5 seconds for both calls to reach the app. Switching off sooner could catch
  // a call that isn't waiting yet.
  for (int i = 0; i < 1000 && requests().size() < 2; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(requests().size(), 2u);
  auto status = app_->call("mcp_set_enabled", {{"enabled", false}});
  ASSERT_TRUE(status.ok) << status.text;
  EXPECT_EQ(first.get(), failed(kSwitchedOffText));
  EXPECT_EQ(second.get(), failed(kSwitchedOffText));
  EXPECT_TRUE((*state_->pending.lock())->empty());
}

// Both calls name the same tool, so only the id can tell their answers apart.
TEST_F(McpRelay, TwoCallsAnsweredInReverseOrderEachGetTheirOwnAnswer) {
  state_->timings.tool_answer_wait = std::chrono::seconds(60);
  auto first = std::async(std::launch::async,
                          [&] { return body_of(post(port_, tool_call("quorv_today"))); });
  // The first call must be recorded before the second is posted, since the loop below takes index
  // 0 as the first and index 1 as the second.
  for (int i = 0; i < 1000 && requests().size() < 1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  auto second = std::async(std::launch::async,
                           [&] { return body_of(post(port_, tool_call("quorv_today"))); });
  for (int i = 0; i < 1000 && requests().size() < 2; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(requests().size(), 2u);
  for (const char* which : {"second", "first"}) {
    uint64_t id = requests()[which == std::string("first") ? 0 : 1]["id"];
    ASSERT_EQ(app_->call("mcp_respond", {{"id", id}, {"ok", true}, {"result", which}}).text,
              "null");
  }
  EXPECT_EQ(first.get(), tool_answer(R"({"content":[{"text":"\"first\"","type":"text"}]})"));
  EXPECT_EQ(second.get(), tool_answer(R"({"content":[{"text":"\"second\"","type":"text"}]})"));
}

// Going on from 1 to 2 after a restart means an answer meant for a call before the switch-off
// can't settle a later one. No new sign-in is made here, so the session outlives the restart.
TEST_F(McpRelay, IdsKeepCountingAcrossRestartsAndAnswersFindTheirOwnCall) {
  answer_with(true, Json::object());
  post(port_, tool_call("quorv_today"));
  ASSERT_TRUE(app_->call("mcp_set_enabled", {{"enabled", false}}).ok);
  ASSERT_TRUE(app_->call("mcp_set_enabled", {{"enabled", true}}).ok);
  port_ = *mcp_status(*state_).port;
  // Each answer carries its own call's id back.
  app_->set_answerer(
      [](const Json& event) { return std::make_optional(std::make_pair(true, event["id"])); });
  EXPECT_EQ(body_of(post(port_, tool_call("quorv_today"))),
            tool_answer(R"({"content":[{"text":"2","type":"text"}]})"));
  EXPECT_EQ(requests().back()["id"], 2);
}

// A token that was issued to no profile. It is refused with a 401, while a known token without a
// session gets a normal answer with the locked text.
const std::string kOtherToken(64, 'e');

TEST_F(McpRelay, OnlyTheProfileSignedInNowIsAnsweredAndOnlyAsItsLevelAllows) {
  answer_with(true, "answered");
  // Issuing a token for a new profile also moves the session to it. That is why the fixture's
  // token is now locked out and the one request below carries session 2.
  auto other = issue_profile_token(*state_, std::nullopt, AccessLevel::Read);
  ASSERT_TRUE(other) << other.error();
  const std::string answered =
      tool_answer(R"({"content":[{"text":"\"answered\"","type":"text"}]})");
  struct Case {
    const char* what;
    std::string token;
    const char* tool;
    std::string body;
  };
  // The other profile is signed in now, with reading only.
  const Case cases[] = {
      {"its own read", *other, "quorv_today", answered},
      {"its own add", *other, "quorv_add_entry", failed(kReadOnlyText)},
      {"a member not signed in", test::kToken, "quorv_read_entries", failed(kLockedText)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(body_of(post(port_, tool_call(c.tool), c.token)), c.body) << c.what;
  EXPECT_EQ(requests().size(), 1u);  // nothing refused reached the pages
  EXPECT_EQ(requests()[0]["session"], 2);
  EXPECT_TRUE(post(port_, tool_call("quorv_today"), kOtherToken).starts_with("HTTP/1.1 401"));
}

// Passing the existing token renews it: the old one gives a 401 from then on and the new one works
// without a further sign-in.
TEST_F(McpRelay, RetiringOrRenewingATokenRefusesItAtOnce) {
  answer_with(true, "answered");
  auto renewed = issue_profile_token(*state_, test::kToken, AccessLevel::ReadWrite);
  ASSERT_TRUE(renewed) << renewed.error();
  EXPECT_TRUE(post(port_, tool_call("quorv_today")).starts_with("HTTP/1.1 401"));
  EXPECT_TRUE(post(port_, tool_call("quorv_today"), *renewed).starts_with("HTTP/1.1 200"));
  // A second token keeps the server running after the renewed one is retired. Without it the next
  // post would find no server, not a 401.
  auto other = issue_profile_token(*state_, std::nullopt, AccessLevel::Read);
  ASSERT_TRUE(app_->call("mcp_retire_token", {{"token", *renewed}}).ok);
  EXPECT_TRUE(post(port_, tool_call("quorv_today"), *renewed).starts_with("HTTP/1.1 401"));
  ASSERT_TRUE(app_->call("mcp_retire_token", {{"token", *other}}).ok);
  EXPECT_EQ(mcp_status(*state_).running, false);  // no profile holds a token any more
}

// A batch of `count` tool calls with ids 0 to count - 1.
std::string batch_of_calls(size_t count) {
  std::string body = "[";
  for (size_t i = 0; i < count; ++i)
    body += (i ? "," : "") + std::string(R"({"jsonrpc":"2.0","id":)") + std::to_string(i) +
            R"(,"method":"tools/call","params":{"name":"quorv_today"}})";
  return body + "]";
}

TEST_F(McpRelay, ALockOrASwitchOffStopsARunningBatchBeforeItsNextCall) {
  // The two ways to stop a batch are refused in different shapes: a lock gives tool results with
  // the locked text, a switch-off gives JSON-RPC errors. Each case therefore brings its own check.
  struct Case {
    const char* what;
    std::function<void(McpState&)> act;
    std::function<bool(const Json&)> refused;
  };
  const Case cases[] = {
      {"lock", [](McpState& state) { close_mcp_session(state); },
       [](const Json& answer) { return answer["result"]["content"][0]["text"] == kLockedText; }},
      {"switch off", [](McpState& state) { stop_mcp_server(state); },
       [](const Json& answer) { return answer["error"]["message"] == kSwitchedOffText; }},
  };
  for (const auto& c : cases) {
    // The round before may have closed the session or stopped the server, so each round sets up
    // both again. Starting must also succeed when the server already runs, as it does in the first
    // round.
    test::sign_in(*state_);
    ASSERT_TRUE(start_mcp_server(state_));
    port_ = *mcp_status(*state_).port;
    // The pages answer the third call and then the profile locks or access goes off.
    std::atomic<int> seen{0};
    // Holds references to this round's seen and c, so it must not be used after the round. The
    // next round replaces it before posting.
    app_->set_answerer([&](const Json&) {
      if (++seen == 3) c.act(*state_);
      return std::make_optional(std::make_pair(true, Json("answered")));
    });
    auto answers = Json::parse(body_of(post(port_, batch_of_calls(10))));
    ASSERT_EQ(answers.size(), 10u) << c.what;
    EXPECT_EQ(seen.load(), 3) << c.what;
    // Indexes 0 to 2 are the calls that reached the pages, and 3 to 9 must all be refused. The
    // batch still has ten answers, so each request gets one.
    for (size_t i = 3; i < 10; ++i) EXPECT_TRUE(c.refused(answers[i])) << c.what << " " << i;
  }
}

TEST_F(McpRelay, ABatchOverTheLimitIsRefusedWholeAndLargeAnswersAreNotSent) {
  answer_with(true, "answered");
  // One call over the limit refuses the whole batch with a single error object and runs none of
  // it. Exactly the limit is accepted.
  auto refused = post(port_, batch_of_calls(kMaxBatchRequests + 1));
  EXPECT_TRUE(refused.starts_with("HTTP/1.1 400")) << refused;
  EXPECT_EQ(Json::parse(body_of(refused))["error"]["code"], -32600);
  EXPECT_TRUE(requests().empty());
  EXPECT_EQ(Json::parse(body_of(post(port_, batch_of_calls(kMaxBatchRequests)))).size(),
            kMaxBatchRequests);

  // Each answer just under the one-answer limit: the batch stops running calls
  // once its answers reach the batch limit.
  answer_with(true, std::string(kMaxToolAnswerBytes - 16, 'x'));
  // Quotes around the dumped string add two bytes, which the 16 taken off leave room for. The ten
  // answers must together pass the batch limit, because the last one is expected to be an error.
  auto answers = Json::parse(body_of(post(port_, batch_of_calls(10))));
  ASSERT_EQ(answers.size(), 10u);
  size_t run = 0;
  for (const auto& answer : answers) run += answer.contains("result");
  EXPECT_GT(run, 0u);
  // Each answer is close to the one-answer limit, so counting it as half that size gives an upper
  // bound with room to spare.
  EXPECT_LE(run, kMaxBatchAnswerBytes / (kMaxToolAnswerBytes / 2));
  EXPECT_EQ(answers.back()["error"]["code"], -32000);

  // At the full limit the two quotes push the text over it, so the call becomes a short error
  // result in place of the answer.
  answer_with(true, std::string(kMaxToolAnswerBytes, 'x'));
  auto single = Json::parse(body_of(post(port_, tool_call("quorv_today"))));
  EXPECT_EQ(single["result"]["isError"], true);
  EXPECT_TRUE(
      single["result"]["content"][0]["text"].get<std::string>().starts_with("The answer came to"));
}

// With no answerer set, each batch hangs on its first call and keeps its place among the running
// ones.
TEST_F(McpRelay, BatchesBeyondThoseRunningAreRefusedAtOnceWhileSingleRequestsGoOn) {
  state_->timings.tool_answer_wait = std::chrono::seconds(60);
  std::vector<std::future<std::string>> held;
  for (size_t i = 0; i < kMaxRunningBatches; ++i)
    held.push_back(std::async(std::launch::async, [&] { return post(port_, batch_of_calls(2)); }));
  for (int i = 0; i < 1000 && requests().size() < kMaxRunningBatches; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Each batch holds two calls but has sent only one, because a batch waits for one answer before
  // it runs the next call.
  ASSERT_EQ(requests().size(), kMaxRunningBatches);

  auto refused = post(port_, batch_of_calls(2));
  EXPECT_TRUE(refused.starts_with("HTTP/1.1 503 Service Unavailable\r\n")) << refused;
  EXPECT_NE(refused.find("\r\nRetry-After: 1\r\n"), std::string::npos);
  EXPECT_EQ(Json::parse(body_of(refused))["error"]["message"], busy_error()["error"]["message"]);
  EXPECT_EQ(requests().size(), kMaxRunningBatches);  // it ran nothing
  EXPECT_TRUE(post(port_, R"({"id":1,"method":"ping"})").starts_with("HTTP/1.1 200 OK\r\n"));

  // Must come before the get calls, which would otherwise wait for the held calls to time out. The
  // batches still end with 200, since their refusals are inside the body, and each gives its place
  // back.
  stop_mcp_server(*state_);
  for (auto& batch : held) EXPECT_TRUE(batch.get().starts_with("HTTP/1.1 200 OK\r\n"));
  EXPECT_EQ(state_->running_batches.load(), 0u);
}

// The check for the app comes before an id is taken, so the counter stays at 1 for the first call
// that is really sent.
TEST(McpRelayReady, ACallBeforeTheAppHandleUsesNoId) {
  auto state = load_mcp_config(test::temp_dir("ready"));
  EXPECT_EQ(forward_tool_call(*state, "quorv_today", Json::object(), 1).error(), kNotReadyText);
  EXPECT_EQ(state->next_request_id.load(), 1u);
}

// An id nobody waits for is a success, not an error, so a late or doubled response does no harm.
// The first answer for id 5 takes the entry away and the second changes nothing.
TEST(McpRelayRespond, UnknownAndRepeatedIdsAreIgnored) {
  auto state = load_mcp_config(test::temp_dir("respond"));
  EXPECT_TRUE(resolve_mcp_request(*state, 99, true, nullptr));
  auto [sender, receiver] = make_answer_channel();
  (*state->pending.lock())->emplace(5, std::move(sender));
  EXPECT_TRUE(resolve_mcp_request(*state, 5, true, "first"));
  EXPECT_TRUE(resolve_mcp_request(*state, 5, true, "second"));
  // A zero wait is enough because the answer was put in the channel before this line.
  EXPECT_EQ(*receiver.wait_for(std::chrono::milliseconds(0)), Json("first"));
  { (*state->pending.lock()).poison(); }
  // Id 5 is no longer pending, and an unknown id alone would succeed, so the error comes from the
  // poisoned lock.
  EXPECT_EQ(resolve_mcp_request(*state, 5, true, nullptr).error(), kPoisonedLock);
}

}  // namespace
}  // namespace quorv::mcp
