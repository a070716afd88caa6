// The web view's local storage at rest. WebKitGTK keeps each origin's local
// storage in an SQLite file with a write-ahead log; a value overwritten by the
// pages (sealed after an earlier version stored it in clear) stays readable in
// the log and in the file's freed space until SQLite reuses them.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace quorv::shell {

// The web view's data folder under the app data folder. It never changes:
// moving it loses every profile.
inline constexpr const char* kWebViewDataDir = "webview";

// Rewrites every local-storage file under `web_view_data` (VACUUM) and empties
// its write-ahead log into it (a truncating checkpoint), so that no earlier
// value stays in either. Only before the web view has opened them: a write of
// the web view's own that meets the rewrite is refused and lost. Returns the
// number of files compacted; a folder without local storage has none.
std::expected<int, std::string> compact_local_storage(const std::filesystem::path& web_view_data);

// Marks `data_dir` as used by this process for the rest of its life, beside any
// other copy of the app using it. True when no other copy was using it, so that
// its files may be rewritten before this one opens them.
bool claim_data_dir(const std::filesystem::path& data_dir);

}  // namespace quorv::shell
