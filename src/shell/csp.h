// The content-security policy sent with every page.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quorv::shell {

// Origins the pages may reach beyond their own: where the language model is
// downloaded from, and the site that answers the update check.
inline constexpr std::string_view kModelHubOrigins =
    "https://huggingface.co https://*.huggingface.co https://*.hf.co";
inline constexpr std::string_view kUpdateSiteOrigin = "https://quorvane.app";

// The policy for one page: its inline-script hashes (CSP sources such as
// "'sha256-…'") and the nonce of the shell's own injected scripts join script-src.
std::string content_security_policy(std::span<const char* const> script_hashes,
                                    std::string_view nonce);

}  // namespace quorv::shell
