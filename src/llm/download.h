// Fetching the model file: resumable from the partial file, verified by size
// and SHA-256 before it is moved into place, with progress events.
#pragma once

#include <cstdint>
#include <expected>
#include <string>

#include "llm/llm_state.h"
#include "shell/app_handle.h"

namespace quorv::llm {

// One download at a time ("download already in progress" otherwise). Emits
// "llm-download-progress" at most every 250 ms and once at the end.
std::expected<void, std::string> model_download(shell::AppHandle& app, LlmState& state);

// floor(downloaded / total × 100), saturated to 0..255.
uint8_t download_percent(uint64_t downloaded, uint64_t total);

// The SHA-256 that an X-Linked-Etag header value declares ("<64 hex>", maybe
// quoted or weak), in lower case; empty when it declares none.
std::string declared_sha256(std::string_view header_value);

}  // namespace quorv::llm
