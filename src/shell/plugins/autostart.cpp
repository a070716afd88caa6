// Launch at login as an XDG autostart entry that starts this executable.
#include <unistd.h>

#include <fstream>

#include "shell/plugins/plugins.h"

namespace quorv::shell::plugins {

namespace {

// Enable, disable and is_enabled all take the path from here, so they act on the same file. It
// fails only when the config home cannot be determined.
std::expected<std::filesystem::path, std::string> entry_path() {
  auto config = xdg_config_home();
  if (!config) return std::unexpected(config.error());
  return *config / "autostart" / "Quorvane.desktop";
}

// The executable as an Exec value: quoted, with the characters that quoting
// reserves escaped, then escaped again as a desktop-entry string.
std::string exec_value(const std::string& program) {
  // For example, /opt/a$b comes out as "/opt/a\\$b", with the surrounding quotes and two
  // backslashes in the file.
  std::string quoted = "\"";
  for (char c : program) {
    if (c == '\\') {
      // One backslash becomes four in the file: quoting doubles it, and the desktop-entry string
      // level doubles each of those.
      quoted += "\\\\\\\\";
      continue;
    }
    if (c == '"' || c == '`' || c == '$') quoted += "\\\\";
    // Exec treats a percent sign as the start of a field code, so a literal one is doubled: 50%off
    // becomes 50%%off.
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted + "\"";
}

Result enable(const std::string& program) {
  auto path = entry_path();
  if (!path) return std::unexpected("autostart: " + path.error());
  std::error_code error;
  // A folder that already exists is not an error here, so enabling twice works and simply rewrites
  // the entry.
  std::filesystem::create_directories(path->parent_path(), error);
  if (error)
    return std::unexpected("autostart: create " + path->parent_path().string() + ": " +
                           error.message());
  std::ofstream out(*path, std::ios::trunc);
  out << "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Quorvane\nComment=Quorvane startup "
         "script\n"
      << "Exec=" << exec_value(program) << "\nStartupNotify=false\nTerminal=false\n";
  // Closing flushes the buffer, so the check below catches a late write error as well as a failed
  // open, which stays recorded in the stream state.
  out.close();
  if (!out) return std::unexpected("autostart: write " + path->string() + " failed");
  return nullptr;
}

}  // namespace

Plugin autostart_plugin(std::string program) {
  // With no program given, the link to the running executable is read once here, and the enable
  // command keeps the result.
  if (program.empty()) {
    std::error_code ignored;
    program = std::filesystem::read_symlink("/proc/self/exe", ignored).string();
  }
  return make_plugin(
      "autostart",
      {
          sync_command("enable", [program](const Call&) { return enable(program); }),
          sync_command("disable",
                       [](const Call&) -> Result {
                         auto path = entry_path();
                         if (!path) return std::unexpected("autostart: " + path.error());
                         std::error_code error;
                         // Removing a file that is not there sets no error, so disabling twice
                         // succeeds.
                         std::filesystem::remove(*path, error);
                         if (error) return std::unexpected("autostart: remove: " + error.message());
                         return nullptr;
                       }),
          sync_command("is_enabled",
                       [](const Call&) -> Result {
                         auto path = entry_path();
                         std::error_code ignored;
                         // An unknown config home or a failed lookup answers false instead of an
                         // error.
                         return path && std::filesystem::exists(*path, ignored);
                       }),
      });
}

}  // namespace quorv::shell::plugins
