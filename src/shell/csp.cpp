#include "shell/csp.h"

namespace quorv::shell {

std::string content_security_policy(std::span<const char* const> script_hashes,
                                    std::string_view nonce) {
  // Scripts run only from our own embedded files or when their hash was taken at
  // build time: nothing fetched at run time can execute.
  std::string script_src = "'self'";
  for (const char* hash : script_hashes) (script_src += ' ') += hash;
  if (!nonce.empty()) ((script_src += " 'nonce-") += nonce) += '\'';

  std::string policy;
  auto directive = [&policy](std::string_view name, std::string_view sources) {
    if (!policy.empty()) policy += "; ";
    ((policy += name) += ' ') += sources;
  };
  directive("default-src", "'self'");
  directive("script-src", script_src);
  directive("worker-src", "'self' blob:");
  directive("style-src", "'self' 'unsafe-inline'");
  directive("font-src", "'self'");
  directive("img-src", "'self' data: blob: https:");
  directive("connect-src",
            "'self' http://localhost:* http://127.0.0.1:* " + std::string(kModelHubOrigins) +
                " ws://localhost:* ws://127.0.0.1:* " + std::string(kUpdateSiteOrigin));
  directive("media-src", "'self' blob:");
  directive("frame-src", "'self' blob:");
  directive("object-src", "'none'");
  directive("base-uri", "'self'");
  directive("form-action", "'self'");
  directive("frame-ancestors", "'none'");
  return policy;
}

}  // namespace quorv::shell
