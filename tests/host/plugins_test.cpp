/*
 * Sends commands to the shell plugins as a page would and checks what they leave behind.
 * call_plugin builds the invocation, passes it to the plugin's handler and waits for the reply.
 * The effects are then read from outside the plugin: files under a temporary home, calls recorded
 * by a notification service on a private bus, or events collected by the test app. Logging, link
 * checks, private folders and command grants are tested by calling their functions directly.
 */
#include "shell/plugins/plugins.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <future>

#include "private_bus.h"
#include "shell/plugins/log.h"
#include "test_app.h"

namespace quorv {
namespace {

namespace fs = std::filesystem;
using shell::Json;
using shell::plugins::FsScope;

// Runs one command and blocks until it is answered. A handler that returns true takes on the duty
// to reply, exactly once, since a promise can be set only once and get() waits without a limit.
// The promise is shared because the callback holding it may be copied, which a promise itself does
// not allow.
testing::Answer call_plugin(shell::Plugin& plugin, const std::shared_ptr<testing::TestApp>& app,
                            const std::string& command, Json args) {
  auto promise = std::make_shared<std::promise<testing::Answer>>();
  auto answer = promise->get_future();
  shell::Reply reply([promise](bool ok, std::string text) {
    promise->set_value({ok, std::move(text)});
  });
  shell::Invocation invocation{"plugin:" + plugin.name + "|" + command, std::move(args), reply,
                               app};
  // False means the plugin does not know the command, so nobody else will answer and the reply is
  // rejected here.
  if (!plugin.handle(command, invocation)) reply.reject("no such command");
  return answer.get();
}

// Keeps only the permission bits, so the result compares directly with values such as 0600.
int mode_of(const fs::path& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

// A temporary home with the XDG variables pointing into it for one test.
struct TempHome : ::testing::Test {
  // The members are initialised in the order they are declared: data is built from home and app
  // from data, so the three must stay in this order.
  fs::path home =
      fs::temp_directory_path() / ("quorv-plugins-" + std::to_string(getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path data = home / "data" / "com.plimbrook.quorvane";
  std::shared_ptr<testing::TestApp> app = std::make_shared<testing::TestApp>(data);
  void SetUp() override {
    fs::remove_all(home);
    fs::create_directories(data);
    // The environment belongs to the whole process, so the variable is set before the test body
    // runs and removed again in TearDown.
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(home);
  }
  // The identifier equals the last part of data and also names the folder that the database test
  // expects below the config directory.
  shell::Context context() const {
    shell::Context context;
    context.identifier = "com.plimbrook.quorvane";
    return context;
  }
};

using FileScope = TempHome;

TEST_F(FileScope, OnlyPickedFilesAndTheAppFoldersCanBeUsed) {
  auto scope = std::make_shared<FsScope>();
  auto plugin = shell::plugins::fs_plugin(scope);
  // Setup comes before any command, as it hands the plugin the context with the app's identifier.
  ASSERT_TRUE(plugin.setup(app, context()));
  fs::path picked = home / "Documents" / "quorvane-data-2026-01-02.json";
  fs::create_directories(picked.parent_path());

  // The same path and command are refused here and accepted after allow_file, so the grant is the
  // only thing that differs.
  auto refused =
      call_plugin(plugin, app, "write_text_file", {{"path", picked.string()}, {"contents", "{}"}});
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.text, "path not allowed: " + picked.string() +
                              " was not chosen in a file dialog and is outside the app's folders");
  EXPECT_FALSE(fs::exists(picked));

  scope->allow_file(picked);  // what the save dialog does with the user's choice
  ASSERT_TRUE(call_plugin(plugin, app, "write_text_file",
                          {{"path", picked.string()}, {"contents", "{\"a\":1}"}})
                  .ok);
  EXPECT_EQ(call_plugin(plugin, app, "read_text_file", {{"path", picked.string()}}).json(),
            "{\"a\":1}");
  // The file did not exist before, so this is the mode the plugin gave it and not one it found.
  EXPECT_EQ(mode_of(picked), 0600);
  // Bytes travel as base64: "AP8=" is 0x00 0xff.
  ASSERT_TRUE(
      call_plugin(plugin, app, "write_file", {{"path", picked.string()}, {"data", "AP8="}}).ok);
  EXPECT_EQ(call_plugin(plugin, app, "read_file", {{"path", picked.string()}}).json(), "AP8=");
  // 0xff never occurs in UTF-8, so reading the same bytes as text must fail while read_file
  // returns them.
  EXPECT_FALSE(
      call_plugin(plugin, app, "read_text_file", {{"path", picked.string()}}).ok);  // not UTF-8

  // Inside the app's own folder anything goes; stepping out of it does not.
  fs::path own = data / "notes.txt";
  EXPECT_TRUE(
      call_plugin(plugin, app, "write_text_file", {{"path", own.string()}, {"contents", "x"}}).ok);
  EXPECT_EQ(call_plugin(plugin, app, "exists", {{"path", own.string()}}).json(), true);
  // Through this link a path looks as if it were inside the app's folder while the file it names
  // lies in Documents.
  fs::create_directory_symlink(home / "Documents", data / "outside");
  // Four ways out: a ".." step, the link, a neighbour of the picked file and a relative path. The
  // neighbour shows that picking a file grants that file and not its folder.
  for (const fs::path& escape : {data / ".." / "escaped.txt", data / "outside" / "other.json",
                                 picked.parent_path() / "other.json", fs::path("relative.json")}) {
    auto answer = call_plugin(plugin, app, "exists", {{"path", escape.string()}});
    EXPECT_FALSE(answer.ok) << escape;
    EXPECT_TRUE(answer.text.starts_with("path not allowed: ")) << answer.text;
  }
  // The path is allowed here, so the refusal comes from the missing member, which the message
  // names.
  auto missing = call_plugin(plugin, app, "write_text_file", {{"path", own.string()}});
  EXPECT_EQ(missing.text,
            "invalid args `contents` for command `plugin:fs|write_text_file`: command "
            "plugin:fs|write_text_file "
            "missing required key contents");
}

TEST(Log, FilesStayUnderTheLimitAndRotate) {
  fs::path folder = fs::temp_directory_path() / ("quorv-log-" + std::to_string(getpid()));
  fs::remove_all(folder);
  auto logger = shell::plugins::Logger::open(folder, shell::plugins::kLogFileLimit, false);
  ASSERT_TRUE(logger) << logger.error();
  // The lines hold at least 66 characters each, so 3000 of them make more than 198,000 bytes,
  // enough to fill several files. The remainder i % 5 runs through the values 0 to 4 as log
  // levels.
  for (int i = 0; i < 3000; i++) {
    (*logger)->write(static_cast<shell::plugins::LogLevel>(i % 5),
                     "line " + std::to_string(i) + std::string(60, '.'));
    // Checked after each line because a file that outgrows the limit only briefly would be missed
    // at the end.
    ASSERT_LE(fs::file_size((*logger)->file()), shell::plugins::kLogFileLimit)
        << "after line " << i;
  }
  (*logger)->write(shell::plugins::LogLevel::Error,
                   std::string(100'000, 'x'));  // longer than a whole file
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_LE(entry.file_size(), shell::plugins::kLogFileLimit) << entry.path();
    files++;
  }
  // One current file plus the kept ones; older files must have been deleted during the rotation.
  EXPECT_EQ(files, 1u + shell::plugins::kKeptFiles);
  std::ifstream newest(folder / "Quorvane.1.log");
  std::string first;
  std::getline(newest, first);
  // A rotated file starts with a complete line, so rotation happens between lines and never splits
  // one.
  EXPECT_NE(first.find("] line "), std::string::npos) << first;
  std::ifstream current((*logger)->file());
  std::getline(current, first);
  // The oversized line opens the current file, so it was given a new one, and the size check above
  // shows that it was cut to fit.
  EXPECT_NE(first.find("[ERROR] xxx"), std::string::npos);
  fs::remove_all(folder);
}

// A stand-in for the desktop's notification service that records each call.
struct NotificationService {
  // Calls are handled on the bus's side while the test polls from its own thread, so the mutex
  // guards the list.
  std::mutex mutex;
  std::vector<std::string> calls;
  // Raised before use, so the first notification gets id 42 and the second 43.
  guint32 next = 41;

  // Records the method name with its printed arguments, then replies. Notify must return an id, as
  // its signature declares, while CloseNotification returns nothing. The data pointer is the
  // object passed at registration.
  static void handle(GDBusConnection*, const char*, const char*, const char*, const char* method,
                     GVariant* params, GDBusMethodInvocation* call, gpointer data) {
    auto* self = static_cast<NotificationService*>(data);
    std::lock_guard<std::mutex> held(self->mutex);
    gchar* printed = g_variant_print(params, FALSE);
    self->calls.push_back(std::string(method) + printed);
    g_free(printed);
    if (std::string_view(method) == "Notify")
      g_dbus_method_invocation_return_value(call, g_variant_new("(u)", ++self->next));
    else
      g_dbus_method_invocation_return_value(call, nullptr);
  }

  // Must run on the bus's own context, because GDBus delivers calls on the context that was
  // current when the object was registered. The object is registered before the name is requested,
  // so a caller who finds the name also finds the object. Returns 0 if registration failed.
  guint serve(GDBusConnection* connection) {
    static const char* xml = R"(<node><interface name="org.freedesktop.Notifications">
      <method name="Notify"><arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
        <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
        <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/></method>
      <method name="CloseNotification"><arg type="u" direction="in"/></method></interface></node>)";
    static const GDBusInterfaceVTable table = {handle, nullptr, nullptr, {}};
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(xml, nullptr);
    guint id =
        g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications",
                                          node->interfaces[0], &table, this, nullptr, nullptr);
    // The registration holds its own reference to the interface description, so the parsed node
    // can be released here.
    g_dbus_node_info_unref(node);
    // The flag 4 is "do not queue" in the D-Bus specification: a name already taken is refused at
    // once instead of being waited for.
    GVariant* owned = g_dbus_connection_call_sync(
        connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 4u), nullptr,
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (owned) g_variant_unref(owned);
    return id;
  }

  // Returns a copy made under the lock, so the caller can compare it while further calls arrive.
  std::vector<std::string> seen() {
    std::lock_guard<std::mutex> held(mutex);
    return calls;
  }
};

TEST(Notifications, APageNotificationReachesTheDesktopService) {
  testing::PrivateBus bus;
  ASSERT_TRUE(bus.ok());
  GDBusConnection* service_connection = bus.connect();
  GDBusConnection* app_connection = bus.connect();
  NotificationService service;
  ASSERT_TRUE(bus.on_server_context([&] { return service.serve(service_connection); }));

  auto app = std::make_shared<testing::TestApp>();
  auto plugin = shell::plugins::notification_plugin([app_connection] { return app_connection; });
  EXPECT_EQ(call_plugin(plugin, app, "is_permission_granted", Json::object()).json(), true);
  EXPECT_EQ(call_plugin(plugin, app, "request_permission", Json::object()).json(), "granted");
  ASSERT_TRUE(
      call_plugin(plugin, app, "create_channel", {{"id", "quorv-reminders"}, {"name", "Reminders"}})
          .ok);
  auto sent =
      call_plugin(plugin, app, "notify",
                  {{"title", "Daily check-in"}, {"body", "Open your routines."}, {"id", 7}});
  ASSERT_TRUE(sent.ok) << sent.text;
  // Uses the page's id 7 again, which has to replace the first notification instead of adding
  // another.
  ASSERT_TRUE(call_plugin(plugin, app, "notify", {{"title", "Again"}, {"id", 7}}).ok);
  ASSERT_TRUE(call_plugin(plugin, app, "cancel", {{"notifications", {7, 99}}}).ok);
  EXPECT_FALSE(call_plugin(plugin, app, "notify", {{"body", "no title"}}).ok);

  // Waits up to one second (50 times 20 ms) for the calls to arrive, as a reply to the page does
  // not prove that the service has recorded them.
  for (int i = 0; i < 50 && service.seen().size() < 3; i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The page's id 7 never reaches the service. It first stands for 42, which the second Notify
  // passes as the one to replace; the answer 43 takes its place, so the cancel closes 43. The
  // unknown id 99 causes no call.
  EXPECT_EQ(service.seen(),
            (std::vector<std::string>{
                "Notify('Quorvane', 0, '', 'Daily check-in', 'Open your routines.', [], {}, -1)",
                "Notify('Quorvane', 42, '', 'Again', '', [], {}, -1)",
                "CloseNotification(43,)",
            }));
}

TEST(Notifications, AClickOnTheDefaultActionTellsThePagesItsType) {
  testing::PrivateBus bus;
  ASSERT_TRUE(bus.ok());
  GDBusConnection* service_connection = bus.connect();
  GDBusConnection* app_connection = bus.connect();
  NotificationService service;
  ASSERT_TRUE(bus.on_server_context([&] { return service.serve(service_connection); }));
  auto app = std::make_shared<testing::TestApp>();
  auto plugin = shell::plugins::notification_plugin([app_connection] { return app_connection; });
  ASSERT_TRUE(call_plugin(plugin, app, "notify",
                          {{"title", "Check-in"}, {"actionTypeId", "quorv-daily-checkin"}})
                  .ok);
  for (int i = 0; i < 50 && service.seen().empty(); i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The action type itself is not sent. Its presence only adds the pair 'default' and 'Open', so
  // the plugin has to remember the type for the click.
  ASSERT_EQ(service.seen(), (std::vector<std::string>{"Notify('Quorvane', 0, '', 'Check-in', '', "
                                                      "['default', 'Open'], {}, -1)"}));

  // The null destination broadcasts the signal to each connection that listens for it.
  auto invoke = [&](guint32 id, const char* key) {
    g_dbus_connection_emit_signal(service_connection, nullptr, "/org/freedesktop/Notifications",
                                  "org.freedesktop.Notifications", "ActionInvoked",
                                  g_variant_new("(us)", id, key), nullptr);
  };
  invoke(99, "default");  // not ours
  invoke(42, "other");    // not the default action
  // Sent last on purpose: signals from one connection arrive in order, so once this one has
  // produced its event the two before it have been handled and ignored.
  invoke(42, "default");
  // The signal is delivered on the main loop, which this test turns by hand.
  for (int i = 0; i < 250 && app->events().empty(); i++) {
    // Handles everything that is ready without blocking, so the loop around it keeps its limit of
    // five seconds (250 times 20 ms).
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  auto events = app->events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "notification-action");
  EXPECT_EQ(events[0].payload, (Json{{"actionTypeId", "quorv-daily-checkin"}}));
}

TEST(Notifications, NoServiceIsAFailureThePageSees) {
  auto app = std::make_shared<testing::TestApp>();
  // The cast gives the lambda the return type GDBusConnection*; a bare nullptr would have a type
  // of its own.
  auto plugin =
      shell::plugins::notification_plugin([] { return static_cast<GDBusConnection*>(nullptr); });
  auto answer = call_plugin(plugin, app, "notify", {{"title", "t"}});
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.text, "notify: no session bus");
}

TEST(Opener, OnlyWebMailAndPhoneLinks) {
  for (const char* url :
       {"https://example.org/a?b", "http://localhost:3000", "mailto:me@example.org",
        "tel:+15551234567", "HTTPS://EXAMPLE.ORG", "sms:+15551234567?body=HOME"})
    EXPECT_TRUE(shell::plugins::allowed_url(url)) << url;
  // "example.org" is refused although it looks like a web address, because without a scheme there
  // is nothing to match against the list.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "smb://host/share",
                          "example.org", "", "x-scheme-handler:run"})
    EXPECT_FALSE(shell::plugins::allowed_url(url)) << url;
  EXPECT_EQ(shell::plugins::allowed_url("file:///etc/passwd").error(),
            "open_url: only http, https, mailto, tel and sms links can be opened, not file:");
}

using Autostart = TempHome;

TEST_F(Autostart, EnableWritesAnEntryThatStartsThisProgram) {
  // The space in the path forces quotes around the program, and the dollar sign must be escaped so
  // that it is not taken for a variable.
  auto plugin = shell::plugins::autostart_plugin("/opt/Quorvane $HOME/quorvane");
  EXPECT_EQ(call_plugin(plugin, app, "is_enabled", Json::object()).json(), false);
  ASSERT_TRUE(call_plugin(plugin, app, "enable", Json::object()).ok);
  EXPECT_EQ(call_plugin(plugin, app, "is_enabled", Json::object()).json(), true);
  std::ifstream entry(home / "config" / "autostart" / "Quorvane.desktop");
  std::string text((std::istreambuf_iterator<char>(entry)), {});
  EXPECT_NE(text.find("[Desktop Entry]\nType=Application\n"), std::string::npos);
  // The file holds two backslashes before the dollar sign: one escapes it inside the quotes, and
  // the desktop entry format doubles that backslash because it escapes backslashes in strings as
  // well.
  EXPECT_NE(text.find("\nExec=\"/opt/Quorvane \\\\$HOME/quorvane\"\n"), std::string::npos) << text;
  ASSERT_TRUE(call_plugin(plugin, app, "disable", Json::object()).ok);
  EXPECT_EQ(call_plugin(plugin, app, "is_enabled", Json::object()).json(), false);
  EXPECT_TRUE(call_plugin(plugin, app, "disable", Json::object()).ok);  // already off
}

using Folders = TempHome;

TEST_F(Folders, TheDatabaseIsCreatedAtStartInAPrivateConfigFolder) {
  auto plugin = shell::plugins::sql_plugin();
  shell::Context with_preload = context();
  // The part after "sqlite:" is the file name, placed in the config folder. Setup alone must
  // create the file, as no command is sent here.
  with_preload.sql_preload = {"sqlite:medical_data_default.db"};
  ASSERT_TRUE(plugin.setup(app, with_preload));
  fs::path folder = home / "config" / "com.plimbrook.quorvane";
  EXPECT_TRUE(fs::exists(folder / "medical_data_default.db"));
  EXPECT_EQ(mode_of(folder), 0700);
  // A database that is not SQLite makes setup fail, so a wrong entry shows at the start and not at
  // the first query.
  with_preload.sql_preload = {"postgres://elsewhere"};
  EXPECT_FALSE(shell::plugins::sql_plugin().setup(app, with_preload));
}

TEST_F(Folders, PrivateFoldersAreCreatedOrClosedToOthers) {
  // The parent "fresh" is missing too, so both levels have to be created.
  fs::path fresh = home / "fresh" / "com.plimbrook.quorvane";
  ASSERT_TRUE(shell::create_private_dir(fresh));
  EXPECT_EQ(mode_of(fresh), 0700);
  // Opened to others on purpose: calling create_private_dir on a folder that already exists must
  // close it again.
  fs::permissions(fresh, fs::perms(0755));
  ASSERT_TRUE(shell::create_private_dir(fresh));
  EXPECT_EQ(mode_of(fresh), 0700);
  // Creates an empty regular file, which cannot be turned into a folder, so the call must report
  // failure.
  std::ofstream(home / "file");
  EXPECT_FALSE(shell::create_private_dir(home / "file"));
}

TEST(Capabilities, ThePagesGetOnlyThePluginCommandsTheyUse) {
  auto context = shell::generate_context();
  ASSERT_TRUE(context);
  for (const char* granted :
       {"notification|notify", "notification|cancel", "dialog|save", "dialog|open",
        "fs|write_text_file", "fs|read_text_file", "opener|open_url", "autostart|enable"})
    EXPECT_TRUE(context->grants(granted)) << granted;
  // Grants go by command and not by plugin: "fs|write_text_file" is granted while "fs|remove" is
  // not. The sql commands are refused to the pages although the plugin itself opens a database at
  // setup.
  for (const char* refused : {"sql|select", "sql|execute", "sql|load", "http|fetch", "fs|remove",
                              "opener|open_path", "window|close"})
    EXPECT_FALSE(context->grants(refused)) << refused;
}

}  // namespace
}  // namespace quorv
