// The tray icon: a left click (on release) or "Show Quorvane" brings the
// window back, "Quit" ends the application even in background mode.
#pragma once

#include <expected>
#include <memory>
#include <string>
#include <string_view>

#include "shell/app_handle.h"

namespace quorv {

inline constexpr int kQuitExitCode = 0;

// Builds the menu ("show", "quit") and the icon "main" with its handlers.
std::expected<void, std::string> build_tray(const std::shared_ptr<shell::AppHandle>& app);

void handle_tray_click(shell::AppHandle& app, const shell::TrayEvent& event);
void handle_tray_menu(shell::AppHandle& app, std::string_view item_id);

}  // namespace quorv
