// Files that only this user may read, replaced whole so that a torn write
// never leaves half a file behind.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace quorv {

// Writes `text` to a fresh 0600 file beside `path` (named after it, a dot and
// six characters), flushes it and renames it over `path`. The error is the
// system's text of the failing step.
std::expected<void, std::string> replace_private_file(const std::filesystem::path& path,
                                                      const std::string& text);

// Removes the temporary files that a save of `path` cut short left behind.
void remove_stale_temporaries(const std::filesystem::path& path);

}  // namespace quorv
