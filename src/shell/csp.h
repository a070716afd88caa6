// The content-security policy sent with every page.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quorv::shell {

// The policy of page_policy.txt for one page: its inline-script hashes (CSP
// sources such as "'sha256-…'") and the nonce of the shell's own injected
// scripts join script-src, and framing is forbidden.
std::string content_security_policy(std::span<const char* const> script_hashes,
                                    std::string_view nonce);

}  // namespace quorv::shell
