#include "lib/tray.h"

namespace quorv {

namespace {

// Showing or focusing may fail (the window is gone); nothing else is to be done then.
void show_main_window(shell::AppHandle& app) {
  auto window = app.window("main");
  if (!window) return;
  (void)window->show();
  (void)window->set_focus();
}

}  // namespace

void handle_tray_click(shell::AppHandle& app, const shell::TrayEvent& event) {
  using shell::TrayEvent;
  if (event.kind != TrayEvent::Kind::Click || event.button != TrayEvent::Button::Left ||
      event.state != TrayEvent::ButtonState::Up)
    return;
  show_main_window(app);
}

void handle_tray_menu(shell::AppHandle& app, std::string_view item_id) {
  if (item_id == "show") {
    show_main_window(app);
  } else if (item_id == "quit") {
    app.exit(kQuitExitCode);
  }
}

std::expected<void, std::string> build_tray(const std::shared_ptr<shell::AppHandle>& app) {
  // The shell owns the tray, so its handlers hold the application weakly.
  std::weak_ptr<shell::AppHandle> weak = app;
  shell::TraySpec spec{
      .id = "main",
      .icon_png = shell::default_window_icon_png(),
      .tooltip = "Quorvane",
      .menu = {{"show", "Show Quorvane"}, {"quit", "Quit"}},
      .on_menu =
          [weak](const std::string& id) {
            if (auto app = weak.lock()) handle_tray_menu(*app, id);
          },
      .on_event =
          [weak](const shell::TrayEvent& event) {
            if (auto app = weak.lock()) handle_tray_click(*app, event);
          },
  };
  return app->add_tray(std::move(spec));
}

}  // namespace quorv
