// Where the model file comes from and what it must be once downloaded. These
// are the only download settings; tests build an LlmState with their own.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace quorv::llm {

inline constexpr const char* kModelFileName = "medgemma-4b-it-Q3_K_M.gguf";
inline constexpr uint64_t kExpectedModelBytes = 2'098'460'480;
inline constexpr const char* kModelHubUrl =
    "https://huggingface.co/unsloth/medgemma-4b-it-GGUF/resolve/main/medgemma-4b-it-Q3_K_M.gguf";
// The SHA-256 of the published file, 64 lower-case hex characters. While it is
// empty the download trusts the digest the hub declares for the file.
inline constexpr const char* kPinnedModelSha256 = "";

struct ModelSource {
  std::string url = kModelHubUrl;
  uint64_t bytes = kExpectedModelBytes;
  std::string sha256 = kPinnedModelSha256;
  // A transfer that cannot connect, or that moves fewer than `stall_bytes_per_second`
  // for `stall_time`, ends; the partial file stays for the next resume.
  std::chrono::seconds connect_timeout{30};
  std::chrono::seconds stall_time{60};
  long stall_bytes_per_second = 1024;
};

}  // namespace quorv::llm
