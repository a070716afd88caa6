// Opens outside links in the desktop's default handler. Only web, mail, phone
// and text-message links: anything else could start a program the page names.
#include <gio/gio.h>

#include <algorithm>
#include <cctype>

#include "shell/plugins/plugins.h"

namespace quorv::shell::plugins {

namespace {

// Sends new-window and modified clicks on web, mail and phone links to the
// opener; other links navigate as usual.
constexpr const char* kLinkScript = R"JS(
(() => {
  const bridge = window.__QUORV__;
  if (!bridge || window.__QUORV_OPENER__) return;
  Object.defineProperty(window, "__QUORV_OPENER__", { value: true });
  const opened = /^(https?|mailto|tel|sms):$/;
  window.addEventListener("click", (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const link = event.composedPath().find((node) => node instanceof HTMLAnchorElement && node.href);
    if (!link || !(link.target === "_blank" || event.ctrlKey || event.shiftKey)) return;
    let url;
    try { url = new URL(link.href, window.location.href); } catch { return; }
    if (!opened.test(url.protocol)) return;
    event.preventDefault();
    bridge.invoke("plugin:opener|open_url", { url: url.href }).catch((e) => console.error("[opener]", e));
  });
})();
)JS";

}  // namespace

// Judges a link by its scheme alone; the rest of the address is not examined here.
std::expected<void, std::string> allowed_url(const std::string& url) {
  char* raw = g_uri_parse_scheme(url.c_str());
  // GLib returns null when the text has no valid scheme, and a string must not be built from null.
  // An empty scheme then matches nothing in the list and is refused.
  std::string scheme = raw ? raw : "";
  g_free(raw);
  // Schemes ignore case, so HTTPS: is accepted like https:. The parameter is an unsigned char
  // because tolower is undefined for negative values.
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "tel" ||
      scheme == "sms")
    return {};
  return std::unexpected(
      "open_url: only http, https, mailto, tel and sms links can be opened, not " +
      (scheme.empty() ? std::string("a link without a scheme") : scheme + ":"));
}

// The page script turns suitable clicks into open_url calls, and the command hands the address to
// the desktop. The accepted schemes are listed both in the script's pattern and in allowed_url, so
// a change to one needs the same change in the other.
Plugin opener_plugin() {
  return make_plugin(
      "opener",
      {sync_command("open_url",
                    [](const Call& call) -> Result {
                      auto url = call.string("url");
                      if (!url) return std::unexpected(url.error());
                      // The script's own test covers clicks only, while a page can also invoke the
                      // command directly, so the scheme is checked here before the launch.
                      if (auto allowed = allowed_url(*url); !allowed)
                        return std::unexpected(allowed.error());
                      GError* error = nullptr;
                      if (!g_app_info_launch_default_for_uri(url->c_str(), nullptr, &error))
                        return std::unexpected("open_url: " + gerror_text(error));
                      return nullptr;
                    })},
      {}, kLinkScript);
}

}  // namespace quorv::shell::plugins
