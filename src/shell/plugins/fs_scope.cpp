/*
 * Keeps a set of single files and a list of folders, and decides whether a requested path is one
 * of those files or lies in one of those folders. Additions and requests go through the same
 * resolving step, so different spellings of one file compare equal. One mutex guards both
 * collections, so additions and checks may come from different threads. Entries are only added,
 * which means a permission lasts as long as the object.
 */
#include "shell/plugins/fs_scope.h"

#include <algorithm>

namespace quorv::shell::plugins {

namespace {

// Symbolic links and ".." resolved, so a path cannot step out of what it names.
std::filesystem::path resolved(const std::filesystem::path& path) {
  std::error_code ignored;
  // The weak form accepts a path whose last parts do not exist yet, as with a new file to be
  // saved. On an error it returns an empty path, and the fallback then tidies the text without
  // consulting the disk.
  auto real = std::filesystem::weakly_canonical(path, ignored);
  return real.empty() ? path.lexically_normal() : real;
}

bool inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  // Compares whole path components, not characters: /data/app holds /data/app/x but not
  // /data/apple. The folder itself also counts as inside.
  auto [end, _] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end();
}

}  // namespace

void FsScope::allow_file(const std::filesystem::path& picked) {
  std::lock_guard<std::mutex> held(mutex_);
  files_.insert(resolved(picked));
}

void FsScope::allow_folder(const std::filesystem::path& folder) {
  std::lock_guard<std::mutex> held(mutex_);
  folders_.push_back(resolved(folder));
}

std::expected<std::filesystem::path, std::string> FsScope::check(
    const std::string& requested) const {
  std::filesystem::path path(requested);
  // A relative path would depend on the process's working directory, so it is refused before being
  // resolved.
  if (requested.empty() || !path.is_absolute())
    return std::unexpected("path not allowed: " + requested + " is not an absolute path");
  // Resolving reads the disk, so it is done before the lock is taken.
  auto real = resolved(path);
  std::lock_guard<std::mutex> held(mutex_);
  if (files_.contains(real)) return real;
  for (const auto& folder : folders_) {
    if (inside(real, folder)) return real;
  }
  return std::unexpected("path not allowed: " + requested +
                         " was not chosen in a file dialog and is outside the app's folders");
}

}  // namespace quorv::shell::plugins
