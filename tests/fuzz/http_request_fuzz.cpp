// libFuzzer target for the sync server's request reading: any bytes, arriving
// in pieces of any size, give one request or one of the connection's error
// texts, never a crash, and a request's body is exactly its declared length.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "server/http_request.h"

namespace {

// The first byte sets the size of each read, so the header end and the body
// fall across reads in every way.
class Chunks : public quorv::ByteSource {
 public:
  Chunks(std::string_view input, size_t piece) : input_(input), piece_(piece) {}
  std::expected<size_t, std::string> read(char* buffer, size_t size) override {
    size_t count = std::min({size, piece_, input_.size()});
    std::copy_n(input_.data(), count, buffer);
    input_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view input_;
  size_t piece_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  Chunks source(input, 1 + data[0] % 64);
  auto request = quorv::read_incoming_request(source);
  if (request) {
    const size_t head_end = input.find("\r\n\r\n");
    if (head_end == std::string_view::npos || request->method.empty() || request->path.empty())
      std::abort();
    uint64_t declared = 0;
    for (const auto& [name, value] : request->headers) {
      if (name == "content-length") declared = quorv::parse_content_length(value);
    }
    if (request->body != input.substr(head_end + 4, declared)) std::abort();
  } else if (request.error().empty()) {
    std::abort();
  }
  return 0;
}
