// Reading the small files in which the host keeps its settings and memories.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorv {

// The whole of `path` as UTF-8 text, or none when nothing is there. The error
// says why it cannot be read: the system's text ("Is a directory",
// "Permission denied", "Too many levels of symbolic links"), "not a regular
// file", or "stream did not contain valid UTF-8".
std::expected<std::optional<std::string>, std::string> read_text_file(
    const std::filesystem::path& path);

// For a file the host can start without: one that cannot be read counts as
// absent, and a line under `tag` on standard error says why.
std::optional<std::string> read_text_file_or_absent(const std::filesystem::path& path,
                                                    std::string_view tag);

// The line that says a file was counted as absent.
void report_unreadable(std::string_view tag, const std::filesystem::path& path,
                       std::string_view cause, std::string_view taken_as = "counted as absent");

}  // namespace quorv
