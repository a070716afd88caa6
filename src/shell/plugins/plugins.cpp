/*
 * Registers the shell's plugins with the builder, giving the file-system and dialog plugins one
 * FsScope object so that both work on the same scope.
 */
#include "shell/plugins/plugins.h"

namespace quorv::shell::plugins {

Plugin http_plugin() { return make_plugin("http", {}); }

void add_shell_plugins(Builder& builder) {
  auto scope = std::make_shared<FsScope>();
  builder.plugin(http_plugin())
      .plugin(notification_plugin(session_bus))
      .plugin(log_plugin())
      .plugin(sql_plugin())
      .plugin(opener_plugin())
      .plugin(fs_plugin(scope))
      .plugin(dialog_plugin(scope));
}

}  // namespace quorv::shell::plugins
