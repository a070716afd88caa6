// The generated application context: identity, the window to create, the
// capability set of the pages and the embedded front end.
#pragma once

#include <expected>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shell/assets.h"

namespace quorv::shell {

struct WindowConfig {
  std::string label;
  std::string page;  // loaded as quorv://localhost/ + page
  std::string title;
  double width;
  double height;
};

struct Context {
  std::string identifier;
  std::string product_name;
  std::string version;
  std::vector<WindowConfig> windows;
  std::vector<std::string> bundle_icons;
  std::vector<std::string> sql_preload;
  // Plugin commands the pages may call, as "plugin|command". The application's
  // own commands are open to the window and are not listed.
  std::set<std::string> capabilities;
  AssetTable assets;

  bool grants(const std::string& plugin_command) const {
    return capabilities.contains(plugin_command);
  }
};

inline constexpr const char* kUriScheme = "quorv";
inline constexpr const char* kOrigin = "quorv://localhost";

// True for the address of one of the app's own pages: kOrigin, then a path.
inline bool is_own_page(std::string_view uri) {
  const std::string_view origin = kOrigin;
  return uri.starts_with(origin) && uri.size() > origin.size() && uri[origin.size()] == '/';
}

// Builds the context from the tables compiled into this binary. Fails when the
// embedded export lacks its root page.
std::expected<Context, std::string> generate_context();

}  // namespace quorv::shell
