/*
 * Sends commands by name with JSON arguments and compares the reply, both its success flag and its
 * text. The table-driven cases and the two tests after them go through TestApp, where a command
 * finds the state registered with manage(). ExtractionKinds instead hands dispatch_command a table
 * of its own, so that argument readers can be tried without a real command behind them. The last
 * test checks the names in the real table.
 */
#include "lib/dispatcher.h"

#include <gtest/gtest.h>

#include <future>

#include "lib/background_mode.h"
#include "test_app.h"

namespace quorv {
namespace {

using testing::TestApp;

// One call and its expected reply. The name becomes part of the test's name, where GoogleTest
// allows only letters, digits and underscores.
struct Case {
  const char* name;
  const char* command;
  const char* args;  // JSON
  bool ok;
  const char* answer;  // JSON answer when ok, rejection text otherwise
};

class DispatcherTest : public ::testing::TestWithParam<Case> {
 protected:
  // set_background_mode needs this state; without it the row that turns the mode on would be
  // refused, as in MissingStateIsNamed.
  void SetUp() override { app_->state().manage(std::make_shared<BackgroundMode>()); }
  std::shared_ptr<TestApp> app_ = std::make_shared<TestApp>();
};

TEST_P(DispatcherTest, AnswersAsExpected) {
  const Case& c = GetParam();
  auto answer = app_->call(c.command, Json::parse(c.args));
  EXPECT_EQ(answer.ok, c.ok) << c.command << " " << c.args << " -> " << answer.text;
  EXPECT_EQ(answer.text, c.answer) << c.command << " " << c.args;
}

// Names match exactly, case and length included. Arguments are read in a fixed order and the first
// failure is reported: sync_send_data with only a pin of the wrong type names the missing qrJson.
// Retired commands still check their arguments before they say they are deprecated, and an
// optional argument may be absent or null but not of another type.
const Case kCases[] = {
    {"sync_stop_answers_null", "sync_stop", "{}", true, "null"},
    {"sync_stop_ignores_unknown_keys", "sync_stop", R"({"state":1,"app":2,"x":3})", true, "null"},
    {"case_differs", "Sync_stop", "{}", false, "Command Sync_stop not found"},
    {"trailing_character", "sync_stopx", "{}", false, "Command sync_stopx not found"},
    {"too_short", "sync", "{}", false, "Command sync not found"},
    {"too_long", "sync_close_pairing_windowss", "{}", false,
     "Command sync_close_pairing_windowss not found"},
    {"background_mode_on", "set_background_mode", R"({"enabled":true})", true, "null"},
    {"background_mode_string", "set_background_mode", R"({"enabled":"true"})", false,
     "invalid args `enabled` for command `set_background_mode`: invalid type: string \"true\", "
     "expected a boolean"},
    {"background_mode_missing", "set_background_mode", "{}", false,
     "invalid args `enabled` for command `set_background_mode`: command set_background_mode "
     "missing required key "
     "enabled"},
    {"start_host_needs_pin", "sync_start_host", "{}", false,
     "invalid args `pin` for command `sync_start_host`: command sync_start_host missing required "
     "key pin"},
    {"start_host_retired", "sync_start_host", R"({"pin":"1234"})", false,
     "sync_start_host is deprecated \u2014 use sync_open_pairing_window"},
    {"send_data_checks_in_order", "sync_send_data", R"({"pin":5})", false,
     "invalid args `qrJson` for command `sync_send_data`: command sync_send_data missing required "
     "key qrJson"},
    {"send_data_wrong_type", "sync_send_data", R"({"qrJson":"{}","pin":5,"data":"x"})", false,
     "invalid args `pin` for command `sync_send_data`: invalid type: integer `5`, expected a "
     "string"},
    {"send_data_retired", "sync_send_data", R"({"qrJson":"{}","pin":"1","data":"x"})", false,
     "sync_send_data is deprecated \u2014 use sync_complete_pairing then sync_to_peer"},
    {"receive_data_optional_absent", "sync_receive_data", "{}", false,
     "sync_receive_data is deprecated \u2014 the persistent server now handles incoming sync"},
    {"receive_data_optional_null", "sync_receive_data", R"({"hostData":null})", false,
     "sync_receive_data is deprecated \u2014 the persistent server now handles incoming sync"},
    {"receive_data_optional_wrong", "sync_receive_data", R"({"hostData":7})", false,
     "invalid args `hostData` for command `sync_receive_data`: invalid type: integer `7`, expected "
     "a string"},
};

INSTANTIATE_TEST_SUITE_P(Commands, DispatcherTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Dispatcher, BackgroundModeRefusalLeavesTheFlag) {
  auto app = std::make_shared<TestApp>();
  auto mode = std::make_shared<BackgroundMode>();
  // The test keeps its own pointer to the managed object, so it can read the flag that the command
  // sets.
  app->state().manage(mode);
  ASSERT_TRUE(app->call("set_background_mode", {{"enabled", true}}).ok);
  // The flag is on at this point, so reading the string as false would show as a change.
  EXPECT_FALSE(app->call("set_background_mode", {{"enabled", "false"}}).ok);
  EXPECT_TRUE(mode->enabled.load());
  ASSERT_TRUE(app->call("set_background_mode", {{"enabled", false}}).ok);
  EXPECT_FALSE(mode->enabled.load());
}

TEST(Dispatcher, MissingStateIsNamed) {
  auto app = std::make_shared<TestApp>();
  auto answer = app->call("set_background_mode", {{"enabled", true}});
  EXPECT_FALSE(answer.ok);
  EXPECT_TRUE(answer.text.starts_with(
      "state not managed for field `state` on command `set_background_mode`. "))
      << answer.text;
}

// Extraction kinds that the service commands use, checked through a table of
// test commands so each reader's rejection text is pinned down.
TEST(Dispatcher, ExtractionKinds) {
  // Turns an argument reader into a command that echoes what it read. A failed read passes its
  // text on, an optional without a value becomes JSON null, and a value becomes its JSON form.
  auto reader = [](auto read) {
    return [read](const Call& call) -> std::expected<Json, std::string> {
      auto value = read(call);
      if (!value) return std::unexpected(value.error());
      // Tells an optional from a plain value at compile time, since the double dereference below
      // would not compile for a plain number.
      if constexpr (requires { value->has_value(); }) {
        if (!value->has_value()) return nullptr;
        return Json(**value);
      } else {
        return Json(*value);
      }
    };
  };
  const std::vector<Command> table = {
      {"test_read_u64", RunsOn::MainThread, reader([](const Call& c) { return c.u64("id"); })},
      {"test_read_u32", RunsOn::Task,
       reader([](const Call& c) { return c.optional_u32("maxTokens"); })},
      {"test_read_any", RunsOn::MainThread, reader([](const Call& c) { return c.any("result"); })},
      {"test_take_text", RunsOn::OwnThread,
       reader([](const Call& c) { return c.take_string("data"); })},
      // A taken text is moved out, not copied: a second read finds it empty.
      {"test_take_twice", RunsOn::Task,
       [](const Call& c) -> std::expected<Json, std::string> {
         // Braced lists are evaluated left to right, so the take runs before the plain read.
         return Json::array({c.take_string("data").value(), c.string("data").value()});
       }},
  };
  auto app = std::make_shared<TestApp>();
  // Waits for the reply wherever the command runs. The reply holds the promise by reference, and
  // get() keeps this frame open until the value is set.
  auto call = [&](const char* name, const char* args) {
    std::promise<testing::Answer> done;
    auto future = done.get_future();
    shell::Reply reply([&done](bool ok, std::string text) {
      done.set_value({ok, std::move(text)});
    });
    EXPECT_TRUE(dispatch_command(table, shell::Invocation{name, Json::parse(args), reply, app}));
    return future.get();
  };
  // 4294967295 is the largest u32 and passes, while 4294967296 must be refused rather than wrap to
  // 0. An integer out of range is an invalid value; a fraction or a string is an invalid type. The
  // any reader takes null as a value, so only an absent key is an error for it.
  struct Row {
    const char* command;
    const char* args;
    bool ok;
    const char* text;
  } rows[] = {
      {"test_read_u64", R"({"id":7})", true, "7"},
      {"test_read_u64", R"({"id":-1})", false,
       "invalid args `id` for command `test_read_u64`: invalid value: integer `-1`, expected u64"},
      {"test_read_u64", R"({"id":1.5})", false,
       "invalid args `id` for command `test_read_u64`: invalid type: floating point `1.5`, "
       "expected u64"},
      {"test_read_u64", R"({})", false,
       "invalid args `id` for command `test_read_u64`: command test_read_u64 missing required key "
       "id"},
      {"test_read_u32", R"({})", true, "null"},
      {"test_read_u32", R"({"maxTokens":null})", true, "null"},
      {"test_read_u32", R"({"maxTokens":4294967295})", true, "4294967295"},
      {"test_read_u32", R"({"maxTokens":4294967296})", false,
       "invalid args `maxTokens` for command `test_read_u32`: invalid value: integer `4294967296`, "
       "expected u32"},
      {"test_read_u32", R"({"maxTokens":-5})", false,
       "invalid args `maxTokens` for command `test_read_u32`: invalid value: integer `-5`, "
       "expected u32"},
      {"test_read_u32", R"({"maxTokens":"100"})", false,
       "invalid args `maxTokens` for command `test_read_u32`: invalid type: string \"100\", "
       "expected u32"},
      {"test_read_any", R"({"result":null})", true, "null"},
      {"test_read_any", R"({"result":{"a":[1]}})", true, R"({"a":[1]})"},
      {"test_read_any", R"({})", false,
       "invalid args `result` for command `test_read_any`: command test_read_any missing required "
       "key result"},
      {"test_take_text", R"({"data":"snapshot"})", true, R"("snapshot")"},
      {"test_take_text", R"({"data":7})", false,
       "invalid args `data` for command `test_take_text`: invalid type: integer `7`, expected a "
       "string"},
      {"test_take_text", R"({})", false,
       "invalid args `data` for command `test_take_text`: command test_take_text missing required "
       "key data"},
      {"test_take_twice", R"({"data":"snapshot"})", true, R"(["snapshot",""])"},
  };
  for (const Row& row : rows) {
    auto answer = call(row.command, row.args);
    EXPECT_EQ(answer.ok, row.ok) << row.command << " " << row.args;
    EXPECT_EQ(answer.text, row.text) << row.command << " " << row.args;
  }
}

TEST(Dispatcher, EveryTableNameIsInTheMatchedLengthRange) {
  for (const Command& command : command_table()) {
    // sync_stop has exactly 9 characters. A command added with a shorter name, or one longer than
    // 25, fails here.
    EXPECT_GE(command.name.size(), 9u) << command.name;
    EXPECT_LE(command.name.size(), 25u) << command.name;
  }
}

}  // namespace
}  // namespace quorv
