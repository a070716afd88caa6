// SQLite: the databases of the preload list are created if missing and opened
// at start in the app's configuration folder, and stay open for the run.
#include <sqlite3.h>

#include "shell/plugins/plugins.h"

namespace quorv::shell::plugins {

namespace {

// Owns the connections. The setup lambda holds it by shared_ptr, so they close when the last copy
// of that lambda goes.
struct OpenDatabases {
  std::vector<sqlite3*> handles;
  ~OpenDatabases() {
    for (sqlite3* db : handles) sqlite3_close_v2(db);
  }
};

}  // namespace

std::expected<sqlite3*, std::string> open_database(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  int code =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite normally hands back a handle even when opening fails, so the message is read from it
  // before it is closed. Without a handle the text comes from the code alone, and closing null
  // does nothing.
  if (code != SQLITE_OK) {
    std::string cause = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    sqlite3_close_v2(db);
    return std::unexpected("sql: open " + path.string() + ": " + cause);
  }
  return db;
}

Plugin sql_plugin() {
  auto open = std::make_shared<OpenDatabases>();
  return make_plugin("sql", {},
                     [open](const std::shared_ptr<AppHandle>&,
                            const Context& context) -> std::expected<void, std::string> {
                       auto config = xdg_config_home();
                       if (!config) return std::unexpected("sql: " + config.error());
                       std::filesystem::path folder = *config / context.identifier;
                       // SQLite creates a missing database file but not its folder, so the folder
                       // has to exist first.
                       if (auto made = create_private_dir(folder); !made)
                         return std::unexpected("sql: " + made.error());
                       constexpr std::string_view kScheme = "sqlite:";
                       for (const std::string& entry : context.sql_preload) {
                         if (!entry.starts_with(kScheme))
                           return std::unexpected("sql: unknown database address " + entry);
                         // With the prefix cut off, "sqlite:notes.db" opens "notes.db" inside the
                         // folder.
                         auto db = open_database(folder / entry.substr(kScheme.size()));
                         if (!db) return std::unexpected(db.error());
                         // Stored at once, so a failure on a later entry still leaves this handle
                         // with an owner that closes it.
                         open->handles.push_back(*db);
                       }
                       return {};
                     });
}

}  // namespace quorv::shell::plugins
