/*
 * Joins the directives of the policy text, one per line, into a single header value, adding the
 * page's script hashes and nonce to script-src on the way.
 */
#include "shell/csp.h"

#include "shell/page_policy.h"

namespace quorv::shell {

std::string content_security_policy(std::span<const char* const> script_hashes,
                                    std::string_view nonce) {
  std::string policy;
  std::string_view rest = kPagePolicyText;
  while (!rest.empty()) {
    // A last line without a newline gives npos: substr then takes all that remains, and `rest`
    // becomes empty, which ends the loop.
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // Skipped before the separator is written, so blank and # lines leave no empty directive
    // behind.
    if (line.empty() || line.starts_with('#')) continue;
    if (!policy.empty()) policy += "; ";
    policy += line;
    // The trailing space keeps longer names such as script-src-elem from matching.
    if (!line.starts_with("script-src ")) continue;
    for (const char* hash : script_hashes) (policy += ' ') += hash;
    // An empty nonce adds no source at all; "abc" adds 'nonce-abc'. The quotes are written here,
    // whereas the hashes bring their own.
    if (!nonce.empty()) ((policy += " 'nonce-") += nonce) += '\'';
  }
  // Only a header can forbid framing; a meta tag cannot carry it.
  return policy + "; frame-ancestors 'none'";
}

}  // namespace quorv::shell
