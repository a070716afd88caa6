#include "shell/context.h"

#include "common/version.h"

namespace quorv::shell {

namespace {

// The plugin commands the pages call: notifications, the open and save dialogs
// and message box, reading and writing the files picked there, opening outside
// links, and launch at login. The HTTP client and SQL plugins grant nothing:
// no page uses them.
std::set<std::string> page_capabilities() {
  return {
      "autostart|enable",
      "autostart|disable",
      "autostart|is_enabled",
      "dialog|open",
      "dialog|save",
      "dialog|message",
      "fs|read_file",
      "fs|read_text_file",
      "fs|write_file",
      "fs|write_text_file",
      "fs|exists",
      "notification|is_permission_granted",
      "notification|request_permission",
      "notification|create_channel",
      "notification|notify",
      "notification|cancel",
      "opener|open_url",
  };
}

}  // namespace

std::expected<Context, std::string> generate_context() {
  Context context{
      .identifier = "com.plimbrook.quorvane",
      .product_name = "Quorvane",
      .version = kAppVersion,
      .windows = {{.label = "main",
                   .page = "index.html",
                   .title = "Quorvane",
                   .width = 800.0,
                   .height = 600.0}},
      .bundle_icons = {"icons/128x128.png", "icons/128x128@2x.png"},
      .sql_preload = {"sqlite:medical_data_default.db"},
      .capabilities = page_capabilities(),
      .assets = {embedded_assets(), embedded_blob()},
  };
  if (!context.assets.find("/index.html"))
    return std::unexpected(std::string("asset table: the embedded export has no /index.html"));
  return context;
}

}  // namespace quorv::shell
