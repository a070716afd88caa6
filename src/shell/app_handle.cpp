#include "shell/app_handle.h"

#include <cstdlib>

namespace quorv::shell {

std::expected<std::filesystem::path, std::string> xdg_app_data_dir(std::string_view identifier) {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && *data_home == '/') return std::filesystem::path(data_home) / identifier;
  const char* home = std::getenv("HOME");
  if (!home || !*home) return std::unexpected(std::string("neither XDG_DATA_HOME nor HOME is set"));
  return std::filesystem::path(home) / ".local" / "share" / identifier;
}

}  // namespace quorv::shell
