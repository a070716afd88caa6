// The window-shell plugins the pages reach as "plugin:<name>|<command>", each a
// small layer over a desktop facility. The capability set (context.cpp) says
// which of their commands the pages may call.
#pragma once

#include <gio/gio.h>

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "shell/plugins/fs_scope.h"
#include "shell/plugins/plugin_command.h"
#include "shell/shell.h"

struct sqlite3;

namespace quorv::shell::plugins {

// Adds, in this order: HTTP client, notification, log, SQL, opener, file
// system, dialog. Launch at login is added on its own, after the language
// model's state.
void add_shell_plugins(Builder& builder);

// Registered for completeness; the pages make no requests through it.
Plugin http_plugin();
Plugin notification_plugin(std::function<GDBusConnection*()> bus);
Plugin log_plugin();
Plugin sql_plugin();
Plugin opener_plugin();
// The app's data and configuration folders join `scope` at start.
Plugin fs_plugin(std::shared_ptr<FsScope> scope);
Plugin dialog_plugin(std::shared_ptr<FsScope> scope);
// `program` is what the login session starts; empty means this executable.
Plugin autostart_plugin(std::string program = {});

// The session bus shared by the tray and the notifications, or null without one.
GDBusConnection* session_bus();
// Whether the opener opens `url` (http, https, mailto, tel and sms only).
std::expected<void, std::string> allowed_url(const std::string& url);
std::expected<sqlite3*, std::string> open_database(const std::filesystem::path& path);

}  // namespace quorv::shell::plugins
