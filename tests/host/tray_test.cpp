/*
 * Checks the tray in two layers: first the set-up and its click and menu handlers against an
 * in-memory application, then the StatusNotifierItem backend over a private D-Bus. In the first
 * layer the application keeps the tray description instead of showing it, so the tests fire its
 * callbacks by hand and read the effects from the recorded window steps and exit code. In the
 * second, bus calls play the tray host, and the callbacks log what reached them in one list whose
 * order is compared at the end.
 */
#include "lib/tray.h"

#include <gtest/gtest.h>

#include <future>

#include "lib/app.h"
#include "private_bus.h"
#include "shell/sni_tray.h"
#include "test_app.h"

namespace quorv {
namespace {

using shell::TrayEvent;

class RecordingWindow : public shell::Window {
 public:
  // Has to equal the label the handlers look up, since TestApp::window returns null for any other
  // label and no step would be recorded.
  std::string label() const override { return "main"; }
  std::expected<void, std::string> show() override {
    steps.push_back("show");
    return {};
  }
  std::expected<void, std::string> hide() override {
    steps.push_back("hide");
    return {};
  }
  std::expected<void, std::string> set_focus() override {
    steps.push_back("focus");
    return {};
  }
  // Calls in the order they arrived, so a test can tell show-then-focus from the reverse.
  std::vector<std::string> steps;
};

struct TrayFixture : ::testing::Test {
  // The process id keeps parallel test processes apart; tests within one process share the path,
  // which TearDown empties between them.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("quorv-tray-" + std::to_string(getpid()));
  std::shared_ptr<testing::TestApp> app = std::make_shared<testing::TestApp>(dir);
  std::shared_ptr<RecordingWindow> window = std::make_shared<RecordingWindow>();
  void SetUp() override { app->set_window(window); }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(TrayFixture, SetupBuildsTheMainIconWithShowAndQuit) {
  ASSERT_TRUE(setup_app(app));
  auto tray = app->tray();
  ASSERT_TRUE(tray);
  EXPECT_EQ(tray->id, "main");
  EXPECT_EQ(tray->tooltip, "Quorvane");
  ASSERT_EQ(tray->menu.size(), 2u);
  EXPECT_EQ(tray->menu[0].id, "show");
  EXPECT_EQ(tray->menu[0].text, "Show Quorvane");
  EXPECT_EQ(tray->menu[1].id, "quit");
  EXPECT_EQ(tray->menu[1].text, "Quit");
  // Compares addresses, not bytes: the spec must point at the shared icon data rather than at a
  // copy.
  EXPECT_EQ(tray->icon_png.data(), shell::default_window_icon_png().data());

  tray->on_event(TrayEvent{});  // left button released
  EXPECT_EQ(window->steps, (std::vector<std::string>{"show", "focus"}));
  tray->on_menu("quit");
  EXPECT_EQ(app->exit_code(), 0);
}

TEST_F(TrayFixture, OnlyALeftReleaseShowsTheWindow) {
  // The first row is the one accepted combination; each other row changes just one of its fields,
  // so a failure points to the condition that broke.
  struct Case {
    TrayEvent event;
    bool shows;
  } cases[] = {
      {{TrayEvent::Kind::Click, TrayEvent::Button::Left, TrayEvent::ButtonState::Up}, true},
      {{TrayEvent::Kind::Click, TrayEvent::Button::Left, TrayEvent::ButtonState::Down}, false},
      {{TrayEvent::Kind::Click, TrayEvent::Button::Right, TrayEvent::ButtonState::Up}, false},
      {{TrayEvent::Kind::Click, TrayEvent::Button::Middle, TrayEvent::ButtonState::Up}, false},
      {{TrayEvent::Kind::DoubleClick, TrayEvent::Button::Left, TrayEvent::ButtonState::Up}, false},
      {{TrayEvent::Kind::Enter, TrayEvent::Button::Left, TrayEvent::ButtonState::Up}, false},
      {{TrayEvent::Kind::Move, TrayEvent::Button::Left, TrayEvent::ButtonState::Up}, false},
      {{TrayEvent::Kind::Leave, TrayEvent::Button::Left, TrayEvent::ButtonState::Up}, false},
  };
  for (const Case& c : cases) {
    // Steps pile up across rows, so without this the first row's show would make the later rows
    // look as if they had shown the window.
    window->steps.clear();
    handle_tray_click(*app, c.event);
    EXPECT_EQ(!window->steps.empty(), c.shows)
        << "kind " << static_cast<int>(c.event.kind) << " button "
        << static_cast<int>(c.event.button) << " state " << static_cast<int>(c.event.state);
  }
}

TEST_F(TrayFixture, MenuShowsQuitsOrIgnores) {
  handle_tray_menu(*app, "show");
  EXPECT_EQ(window->steps, (std::vector<std::string>{"show", "focus"}));
  // Neither id is known: "hide" has no entry, and "Quit" differs from "quit" in case. The exit
  // code is checked before the real quit, because it stays set afterwards.
  handle_tray_menu(*app, "hide");
  handle_tray_menu(*app, "Quit");
  EXPECT_EQ(app->exit_code(), std::nullopt);
  handle_tray_menu(*app, "quit");
  EXPECT_EQ(app->exit_code(), 0);
}

TEST_F(TrayFixture, NoWindowMeansNothingHappens) {
  // Only the application lets go of the window; the fixture still holds it, so its steps can be
  // read below.
  app->set_window(nullptr);
  handle_tray_click(*app, TrayEvent{});
  handle_tray_menu(*app, "show");
  EXPECT_TRUE(window->steps.empty());
}

// The StatusNotifierItem backend, driven over a private bus as a tray host would.
TEST(SniTray, DeliversClicksAndMenuChoicesFromTheBus) {
  testing::PrivateBus bus;
  ASSERT_TRUE(bus.ok());
  GDBusConnection* service = bus.connect();
  GDBusConnection* host = bus.connect();
  ASSERT_TRUE(service && host);

  // Declared before the tray because the callbacks capture both by reference: locals are destroyed
  // in reverse order, so the tray goes first.
  std::mutex mutex;
  std::vector<std::string> seen;
  shell::TraySpec spec{
      .id = "main",
      .icon_png = shell::default_window_icon_png(),
      .tooltip = "Quorvane",
      .menu = {{"show", "Show Quorvane"}, {"quit", "Quit"}},
      .on_menu =
          [&](const std::string& id) {
            std::lock_guard<std::mutex> held(mutex);
            seen.push_back("menu:" + id);
          },
      .on_event =
          [&](const TrayEvent& event) {
            std::lock_guard<std::mutex> held(mutex);
            seen.push_back("button:" + std::to_string(static_cast<int>(event.button)) + "/" +
                           std::to_string(static_cast<int>(event.state)));
          },
  };
  auto tray =
      bus.on_server_context([&] { return shell::SniTray::create(service, std::move(spec)); });
  ASSERT_TRUE(tray) << tray.error();
  const char* name = (*tray)->bus_name().c_str();
  EXPECT_TRUE(std::string(name).starts_with("org.kde.StatusNotifierItem-"));

  // ASSERT_TRUE returns from this lambda only, so after a failed call the test still goes on to
  // the next one.
  auto item = [&](const char* method) {
    GVariant* answer = bus.call(host, name, shell::kSniItemPath, "org.kde.StatusNotifierItem",
                                method, g_variant_new("(ii)", 10, 10));
    ASSERT_TRUE(answer) << method;
    g_variant_unref(answer);
  };
  item("Activate");
  item("ContextMenu");

  // Parent 0 is the menu's root, depth -1 asks for all levels, and the empty name list asks for
  // all properties.
  GVariant* layout =
      bus.call(host, name, shell::kSniMenuPath, "com.canonical.dbusmenu", "GetLayout",
               g_variant_new("(ii@as)", 0, -1, g_variant_new_strv(nullptr, 0)));
  ASSERT_TRUE(layout);
  // FALSE leaves out type annotations, which the expected text below relies on.
  gchar* printed = g_variant_print(layout, FALSE);
  EXPECT_NE(std::string(printed).find("(1, {'label': <'Show Quorvane'>"), std::string::npos)
      << printed;
  EXPECT_NE(std::string(printed).find("(2, {'label': <'Quit'>"), std::string::npos) << printed;
  g_free(printed);
  g_variant_unref(layout);

  // Item ids count from 1 in menu order, so 2 is the second entry and is logged as "menu:quit".
  GVariant* clicked = bus.call(host, name, shell::kSniMenuPath, "com.canonical.dbusmenu", "Event",
                               g_variant_new("(isvu)", 2, "clicked", g_variant_new_int32(0), 0u));
  ASSERT_TRUE(clicked);
  g_variant_unref(clicked);
  // No item has id 9, so the call yields no answer and puts the error text in failure.
  std::string failure;
  EXPECT_FALSE(bus.call(host, name, shell::kSniMenuPath, "com.canonical.dbusmenu", "GetLayout",
                        g_variant_new("(ii@as)", 9, -1, g_variant_new_strv(nullptr, 0)), &failure));
  EXPECT_NE(failure.find("no such item"), std::string::npos) << failure;

  GVariant* tooltip =
      bus.call(host, name, shell::kSniItemPath, "org.freedesktop.DBus.Properties", "Get",
               g_variant_new("(ss)", "org.kde.StatusNotifierItem", "ToolTip"));
  ASSERT_TRUE(tooltip);
  printed = g_variant_print(tooltip, FALSE);
  EXPECT_NE(std::string(printed).find("'Quorvane'"), std::string::npos) << printed;
  g_free(printed);
  g_variant_unref(tooltip);

  std::lock_guard<std::mutex> held(mutex);
  // Activate gives button 0 and ContextMenu button 1, both with state 0; the layout and tooltip
  // queries add nothing.
  EXPECT_EQ(seen, (std::vector<std::string>{"button:0/0", "button:1/0", "menu:quit"}));
}

}  // namespace
}  // namespace quorv
