#include <gtest/gtest.h>

#include "mcp/commands.h"
#include "mcp/server.h"
#include "mcp_support.h"

namespace quorv::mcp {
namespace {

using test::kToken;
using test::post;
using test::read_file;
using testing::TestApp;

const std::string kPing = R"({"id":1,"method":"ping"})";

class McpCommands : public ::testing::Test {
 protected:
  void start(const std::filesystem::path& dir) {
    dir_ = dir;
    app_ = std::make_shared<TestApp>(dir);
    setup_mcp(app_, dir);
    state_ = app_->state().try_get<McpState>();
  }
  void TearDown() override {
    if (state_) stop_mcp_server(*state_);
  }
  Json call(const std::string& command, Json args = Json::object()) {
    auto answer = app_->call(command, std::move(args));
    EXPECT_TRUE(answer.ok) << command << ": " << answer.text;
    return answer.ok ? answer.json() : Json();
  }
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
  EXPECT_EQ(status["token"].get<std::string>().size(), 64u);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "mcp_access.json"));
}

TEST_F(McpCommands, SetUpStartsTheServerWhenTheFileSaysOn) {
  start(test::enabled_dir("setup-on"));
  auto status = call("mcp_get_status");
  ASSERT_EQ(status["running"], true);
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
  auto again = call("mcp_set_enabled", {{"enabled", true}});
  EXPECT_EQ(again["port"], on["port"]);
  EXPECT_EQ(again["url"], on["url"]);

  auto off = call("mcp_set_enabled", {{"enabled", false}});
  EXPECT_EQ(off,
            Json::parse(R"({"enabled":false,"running":false,"port":null,"url":null,"token":")" +
                        on["token"].get<std::string>() + "\"}"));
  EXPECT_EQ(saved()["enabled"], false);

  // Straight back on: the port is free again once the old loop lets go of it.
  auto back = call("mcp_set_enabled", {{"enabled", true}});
  EXPECT_EQ(back["port"], on["port"]);
}

TEST_F(McpCommands, ABusyPortFallsBackToAFreeOneThatIsSaved) {
  auto dir = test::temp_dir("busy");
  auto holder = load_mcp_config(test::enabled_dir("holder"));
  ASSERT_TRUE(start_mcp_server(holder));
  uint16_t busy = *mcp_status(*holder).port;
  test::write_file(dir / "mcp_access.json", "{\"enabled\":false,\"token\":\"" + kToken +
                                                "\",\"port\":" + std::to_string(busy) + "}");
  start(dir);
  auto status = call("mcp_set_enabled", {{"enabled", true}});
  ASSERT_EQ(status["running"], true);
  EXPECT_NE(status["port"], busy);
  EXPECT_EQ(saved()["port"], status["port"]);
  stop_mcp_server(*holder);
}

TEST_F(McpCommands, ANewTokenRefusesTheOldOneAndKeepsTheListener) {
  start(test::enabled_dir("renew"));
  auto before = call("mcp_get_status");
  auto after = call("mcp_regenerate_token");
  EXPECT_NE(after["token"], before["token"]);
  EXPECT_EQ(after["running"], true);
  EXPECT_EQ(after["port"], before["port"]);
  EXPECT_EQ(saved()["token"], after["token"]);
  uint16_t port = after["port"];
  EXPECT_TRUE(post(port, kPing).starts_with("HTTP/1.1 401 Unauthorized\r\n"));
  EXPECT_TRUE(post(port, kPing, after["token"]).starts_with("HTTP/1.1 200 OK\r\n"));
}

TEST_F(McpCommands, AnEmptyConfiguredTokenRefusesEveryRequest) {
  auto dir = test::temp_dir("empty-token");
  test::write_file(dir / "mcp_access.json", R"({"enabled":true,"token":"","port":0})");
  start(dir);
  uint16_t port = call("mcp_get_status")["port"];
  EXPECT_TRUE(post(port, kPing, "").starts_with("HTTP/1.1 401 Unauthorized\r\n"));
}

TEST_F(McpCommands, APoisonedSettingsLockFailsTheSwitchButNotTheStatus) {
  start(test::temp_dir("poisoned"));
  { (*state_->config.lock()).poison(); }
  auto answer = app_->call("mcp_set_enabled", {{"enabled", true}});
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.text, kPoisonedLock);
  EXPECT_EQ(app_->call("mcp_regenerate_token").text, kPoisonedLock);
  auto status = call("mcp_get_status");
  EXPECT_EQ(status["enabled"], false);
  EXPECT_EQ(status["token"], "");
}

struct ArgCase {
  const char* name;
  const char* command;
  const char* args;
  bool ok;
  const char* answer;
};

class McpCommandArgs : public ::testing::TestWithParam<ArgCase> {};

TEST_P(McpCommandArgs, AreCheckedInOrder) {
  const ArgCase& c = GetParam();
  auto dir = test::temp_dir("args");
  auto app = std::make_shared<TestApp>(dir);
  setup_mcp(app, dir);
  auto answer = app->call(c.command, Json::parse(c.args));
  EXPECT_EQ(answer.ok, c.ok) << answer.text;
  EXPECT_EQ(answer.text, c.answer);
}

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
    {"set_enabled_string", "mcp_set_enabled", R"({"enabled":"yes"})", false,
     "invalid args `enabled` for command `mcp_set_enabled`: invalid type: string \"yes\", expected "
     "a boolean"},
};

INSTANTIATE_TEST_SUITE_P(Commands, McpCommandArgs, ::testing::ValuesIn(kArgCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorv::mcp
