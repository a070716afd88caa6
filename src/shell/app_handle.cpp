/*
 * Works out the user's data and configuration folders from the environment and creates folders
 * that only the user can enter. The path functions touch no disk; `create_private_dir` does, and
 * reports failures as text naming the folder.
 */
#include "shell/app_handle.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace quorv::shell {

namespace {

// An XDG base directory: the variable when it holds an absolute path, else the
// default under $HOME.
std::expected<std::filesystem::path, std::string> xdg_base(const char* variable,
                                                           const char* fallback) {
  const char* value = std::getenv(variable);
  if (value && *value == '/') return std::filesystem::path(value);
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset; otherwise the result would be a relative path, resolved against
  // the working directory.
  if (!home || !*home)
    return std::unexpected("neither " + std::string(variable) + " nor HOME is set");
  return std::filesystem::path(home) / fallback;
}

}  // namespace

std::expected<std::filesystem::path, std::string> xdg_app_data_dir(std::string_view identifier) {
  auto base = xdg_base("XDG_DATA_HOME", ".local/share");
  if (!base) return base;
  return *base / identifier;
}

std::expected<std::filesystem::path, std::string> xdg_config_home() {
  return xdg_base("XDG_CONFIG_HOME", ".config");
}

std::expected<void, std::string> create_private_dir(const std::filesystem::path& dir) {
  std::error_code error;
  // Missing parents get the default permissions; only the last folder is made private. A bare name
  // has no parent, and `error` then stays clear.
  if (dir.has_parent_path()) std::filesystem::create_directories(dir.parent_path(), error);
  if (error)
    return std::unexpected("create " + dir.parent_path().string() + ": " + error.message());
  // The mode is given at creation, so a new folder is never open to others, even briefly.
  if (mkdir(dir.c_str(), 0700) == 0) return {};
  if (errno != EEXIST)
    return std::unexpected("create " + dir.string() + ": " + std::strerror(errno));
  // `stat` follows links, so a link to a folder is accepted. For a mode of 0755, the mask 077
  // leaves 055, and the folder is restricted to 0700.
  struct stat info {};
  if (stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return std::unexpected("create " + dir.string() + ": exists and is not a folder");
  // A folder left open to others by an older version is closed again.
  if ((info.st_mode & 077) != 0 && chmod(dir.c_str(), 0700) != 0)
    return std::unexpected("restrict " + dir.string() + ": " + std::strerror(errno));
  return {};
}

}  // namespace quorv::shell
