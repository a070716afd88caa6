/*
 * Runs the mcp commands through a TestApp and checks their answers against the settings files they
 * leave and against what the HTTP server then replies. The fixture holds one app and the McpState
 * that setup registered in it. start() has to come before call() or saved(), since it sets the
 * directory and app they use. call() is for commands that should succeed; where a refusal is
 * expected, a test uses app_->call() and reads ok and text itself. A parameterised suite at the
 * end feeds the commands mostly malformed arguments and compares the error texts whole.
 */
#include <gtest/gtest.h>

#include "mcp/commands.h"
#include "mcp/grants.h"
#include "mcp/server.h"
#include "mcp_support.h"

namespace quorv::mcp {
namespace {

using test::kToken;
using test::post;
using test::read_file;
using testing::TestApp;

// There is no "jsonrpc" member here, yet the server answers, and its reply carries one.
const std::string kPing = R"({"id":1,"method":"ping"})";

class McpCommands : public ::testing::Test {
 protected:
  // Setup reads mcp_access.json from this directory, so a test that needs particular settings must
  // write the file before it calls start().
  void start(const std::filesystem::path& dir) {
    dir_ = dir;
    app_ = std::make_shared<TestApp>(dir);
    setup_mcp(app_, dir);
    state_ = app_->state().try_get<McpState>();
  }
  // Runs after a failed ASSERT too, so a server does not outlive its test. It also runs when
  // access is already off, so stopping must cope with no server running. The null check covers a
  // test that ended before start() had set state_.
  void TearDown() override {
    if (state_) stop_mcp_server(*state_);
  }
  // A refused command is recorded as a failure but does not end the test: the caller gets a null
  // Json and goes on. Use an ASSERT on the result where later steps depend on it.
  Json call(const std::string& command, Json args = Json::object()) {
    auto answer = app_->call(command, std::move(args));
    EXPECT_TRUE(answer.ok) << command << ": " << answer.text;
    return answer.ok ? answer.json() : Json();
  }
  // Reads the file again on each call, so it shows what the latest command wrote. The file does
  // not exist until access has been switched on or a test has written it.
  Json saved() { return Json::parse(read_file(dir_ / "mcp_access.json")); }

  std::filesystem::path dir_;
  std::shared_ptr<TestApp> app_;
  std::shared_ptr<McpState> state_;
};

TEST_F(McpCommands, SetUpWithoutASettingsFileLeavesAccessOffAndWritesNothing) {
  start(test::temp_dir("setup"));
  auto status = call("mcp_get_status");
  EXPECT_EQ(status["enabled"], false);
  EXPECT_EQ(status["running"], false);
  EXPECT_TRUE(status["port"].is_null());
  EXPECT_TRUE(status["url"].is_null());
  EXPECT_FALSE(status.contains("token"));  // tokens are the profiles' own
  // Checked last, so it covers both the setup and the status query.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "mcp_access.json"));
}

TEST_F(McpCommands, SetUpStartsTheServerWhenTheFileSaysOn) {
  start(test::enabled_dir("setup-on"));
  auto status = call("mcp_get_status");
  ASSERT_EQ(status["running"], true);
  // The ASSERT above guards this conversion: the port is null while the server is off, and null
  // does not convert to a number.
  uint16_t port = status["port"];
  EXPECT_EQ(status["url"], "http://127.0.0.1:" + std::to_string(port) + "/mcp");
  EXPECT_EQ(saved()["port"], port);  // the bound port is saved after the start
  EXPECT_EQ(test::body_of(post(port, kPing)), R"({"id":1,"jsonrpc":"2.0","result":{}})");
}

TEST_F(McpCommands, SwitchingOnAndOff) {
  start(test::temp_dir("switch"));
  auto on = call("mcp_set_enabled", {{"enabled", true}});
  ASSERT_EQ(on["running"], true);
  EXPECT_EQ(saved()["enabled"], true);
  // Switching on what is already on has to keep the running server, so that clients holding the
  // URL stay valid.
  auto again = call("mcp_set_enabled", {{"enabled", true}});
  EXPECT_EQ(again["port"], on["port"]);
  EXPECT_EQ(again["url"], on["url"]);

  auto off = call("mcp_set_enabled", {{"enabled", false}});
  EXPECT_EQ(off, Json::parse(R"({"enabled":false,"running":false,"port":null,"url":null})"));
  EXPECT_EQ(saved()["enabled"], false);

  // Straight back on: the port is free again once the old loop lets go of it.
  auto back = call("mcp_set_enabled", {{"enabled", true}});
  EXPECT_EQ(back["port"], on["port"]);

  // Every command that answers with the status writes its members in one order.
  const std::string port = on["port"].dump();
  // The answers are compared as text because the order of members is what is being checked.
  const std::string running = R"({"enabled":true,"running":true,"port":)" + port +
                              R"(,"url":"http://127.0.0.1:)" + port + R"(/mcp"})";
  EXPECT_EQ(app_->call("mcp_get_status").text, running);
  EXPECT_EQ(app_->call("mcp_set_enabled", {{"enabled", true}}).text, running);
  auto issued = app_->call("mcp_issue_token", {{"level", "read"}});
  EXPECT_TRUE(issued.text.starts_with(R"({"status":)" + running + R"(,"token":")")) << issued.text;
  // The token issued just above is the only one, so retiring it switches access off and stops the
  // server as well.
  EXPECT_EQ(app_->call("mcp_retire_token", {{"token", issued.json()["token"]}}).text,
            R"({"enabled":false,"running":false,"port":null,"url":null})");
}

TEST_F(McpCommands, ABusyPortFallsBackToAFreeOneThatIsSaved) {
  auto dir = test::temp_dir("busy");
  // A second, independent state whose server really listens, so the port below is truly taken and
  // not merely likely to be.
  auto holder = load_mcp_config(test::enabled_dir("holder"));
  ASSERT_TRUE(start_mcp_server(holder));
  uint16_t busy = *mcp_status(*holder).port;
  // "enabled" is false so that setup only loads the port. The first attempt to bind it is then the
  // mcp_set_enabled call below.
  test::write_file(dir / "mcp_access.json", "{\"enabled\":false,\"token\":\"" + kToken +
                                                "\",\"port\":" + std::to_string(busy) + "}");
  start(dir);
  auto status = call("mcp_set_enabled", {{"enabled", true}});
  ASSERT_EQ(status["running"], true);
  EXPECT_NE(status["port"], busy);
  EXPECT_EQ(saved()["port"], status["port"]);
  // TearDown stops only the fixture's own server. The holder must keep its port until the other
  // server has started, so it is stopped here.
  stop_mcp_server(*holder);
}

TEST_F(McpCommands, EachProfileGetsItsOwnTokenOnlyOnceAndOnlyItsOwnSessionReads) {
  start(test::temp_dir("profiles"));
  // A first token has no predecessor: "previous" may be null, as here, or left out, as in the
  // second call.
  auto first = call("mcp_issue_token", {{"previous", nullptr}, {"level", "read"}});
  ASSERT_EQ(first["status"]["running"], true);  // turning access on starts the server
  uint16_t port = first["status"]["port"];
  auto second = call("mcp_issue_token", {{"level", "readwrite"}});
  std::string a = first["token"], b = second["token"];
  EXPECT_NE(a, b);
  EXPECT_EQ(a.size(), 64u);
  // Neither token is kept in clear, and the status names none.
  for (const char* file : {"mcp_access.json", "mcp_tokens.json"}) {
    auto text = read_file(dir_ / file);
    EXPECT_EQ(text.find(a), std::string::npos) << file;
    EXPECT_EQ(text.find(b), std::string::npos) << file;
  }
  EXPECT_FALSE(call("mcp_get_status").contains("token"));

  // This is the test's first mcp_open_session, yet the number is 3, so the line depends on the
  // commands that run before it.
  EXPECT_EQ(call("mcp_open_session", {{"token", a}, {"level", "read"}})["session"], 3);
  EXPECT_TRUE(post(port, kPing, a).starts_with("HTTP/1.1 200 OK\r\n"));
  // Token b has no open session and still gets 200: a ping needs only a known token. The session
  // is looked up separately, by session_for_call.
  EXPECT_TRUE(post(port, kPing, b).starts_with("HTTP/1.1 200 OK\r\n"));
  EXPECT_TRUE(post(port, kPing, kToken).starts_with("HTTP/1.1 401 Unauthorized\r\n"));
  EXPECT_EQ(*session_for_call(*state_, *mcp_caller(*state_, a), "quorv_today"), 3u);
  EXPECT_EQ(session_for_call(*state_, *mcp_caller(*state_, b), "quorv_today").error(), kLockedText);
  call("mcp_close_session");
  // Closing the session does not retire the token: mcp_caller still finds a, and the refusal comes
  // from session_for_call.
  EXPECT_EQ(session_for_call(*state_, *mcp_caller(*state_, a), "quorv_today").error(), kLockedText);

  // Renewing a token retires the old one; the server stays on its port.
  auto renewed = call("mcp_issue_token", {{"previous", a}, {"level", "read"}});
  // The running server must notice the change of tokens without a restart, so the port is compared
  // with the first one.
  EXPECT_EQ(renewed["status"]["port"], port);
  EXPECT_TRUE(post(port, kPing, a).starts_with("HTTP/1.1 401 Unauthorized\r\n"));
  auto unknown = app_->call("mcp_open_session", {{"token", a}, {"level", "read"}});
  EXPECT_EQ(unknown.text, kUnknownTokenText);
  // The server goes off once the last profile turns access off.
  EXPECT_EQ(call("mcp_retire_token", {{"token", b}})["running"], true);
  // b was retired first, and the server stayed up for the renewed token. With that one gone no
  // profile is left.
  EXPECT_EQ(call("mcp_retire_token", {{"token", renewed["token"]}})["running"], false);
  EXPECT_EQ(saved()["enabled"], false);
}

TEST_F(McpCommands, ATokenOfAnEarlierVersionIsRetiredAndDroppedFromTheFile) {
  auto dir = test::temp_dir("legacy-token");
  test::write_file(dir / "mcp_access.json",
                   "{\"enabled\":true,\"token\":\"" + kToken + "\",\"port\":0}");
  start(dir);
  // The file says on, so the server does start; what it refuses is the token.
  uint16_t port = call("mcp_get_status")["port"];
  EXPECT_TRUE(post(port, kPing).starts_with("HTTP/1.1 401 Unauthorized\r\n"));
  EXPECT_TRUE(post(port, kPing, "").starts_with("HTTP/1.1 401 Unauthorized\r\n"));
  EXPECT_EQ(saved()["token"], "");
}

TEST_F(McpCommands, APoisonedSettingsLockFailsTheSwitchButNotTheStatus) {
  start(test::temp_dir("poisoned"));
  { (*state_->config.lock()).poison(); }
  // The guard taken above is a temporary that dies with its statement. The lock is free again by
  // now, but it stays marked as poisoned, so this call fails at once instead of waiting.
  auto answer = app_->call("mcp_set_enabled", {{"enabled", true}});
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.text, kPoisonedLock);
  { (*state_->grants.lock()).poison(); }
  EXPECT_EQ(app_->call("mcp_issue_token", {{"level", "read"}}).text, kPoisonedLock);
  auto status = call("mcp_get_status");
  EXPECT_EQ(status["enabled"], false);
}

// args is JSON text that the test parses, and answer is compared whole, whether the command
// succeeds or fails.
struct ArgCase {
  const char* name;
  const char* command;
  const char* args;
  bool ok;
  const char* answer;
};

class McpCommandArgs : public ::testing::TestWithParam<ArgCase> {};

// Each case gets a new app, so nothing carries over between them. No case switches access on, so
// there is no server to stop.
TEST_P(McpCommandArgs, AreCheckedInOrder) {
  const ArgCase& c = GetParam();
  auto dir = test::temp_dir("args");
  auto app = std::make_shared<TestApp>(dir);
  setup_mcp(app, dir);
  auto answer = app->call(c.command, Json::parse(c.args));
  EXPECT_EQ(answer.ok, c.ok) << answer.text;
  EXPECT_EQ(answer.text, c.answer);
}

// The wording depends on how an argument is wrong. For `id`, -1 is an integer outside the range
// and gives "invalid value", while 1.5 is of another kind and gives "invalid type". A key that is
// absent is an error, but a key holding null counts as present: respond_null_result succeeds.
const ArgCase kArgCases[] = {
    {"respond_negative_id", "mcp_respond", R"({"id":-1,"ok":true,"result":1})", false,
     "invalid args `id` for command `mcp_respond`: invalid value: integer `-1`, expected u64"},
    {"respond_fraction_id", "mcp_respond", R"({"id":1.5,"ok":true,"result":1})", false,
     "invalid args `id` for command `mcp_respond`: invalid type: floating point `1.5`, expected "
     "u64"},
    {"respond_without_result", "mcp_respond", R"({"id":1,"ok":true})", false,
     "invalid args `result` for command `mcp_respond`: command mcp_respond missing required key "
     "result"},
    {"respond_null_result", "mcp_respond", R"({"id":1,"ok":false,"result":null})", true, "null"},
    {"issue_unknown_level", "mcp_issue_token", R"({"level":"write"})", false, kUnknownLevelText},
    {"issue_without_level", "mcp_issue_token", R"({"previous":null})", false,
     "invalid args `level` for command `mcp_issue_token`: command mcp_issue_token missing required "
     "key level"},
    {"open_unknown_token", "mcp_open_session", R"({"token":"x","level":"read"})", false,
     kUnknownTokenText},
    {"retire_without_token", "mcp_retire_token", R"({})", false,
     "invalid args `token` for command `mcp_retire_token`: command mcp_retire_token missing "
     "required key token"},
    {"set_enabled_string", "mcp_set_enabled", R"({"enabled":"yes"})", false,
     "invalid args `enabled` for command `mcp_set_enabled`: invalid type: string \"yes\", expected "
     "a boolean"},
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, so a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(Commands, McpCommandArgs, ::testing::ValuesIn(kArgCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorv::mcp
