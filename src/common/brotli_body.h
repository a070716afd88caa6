// Brotli for message bodies that both ends of a connection are this program:
// one whole compression of a body given a piece at a time, and a decoder fed
// as the bytes arrive that refuses to grow its output past a limit.
#pragma once

#include <cstddef>
#include <expected>
#include <functional>
#include <string>
#include <string_view>

struct BrotliDecoderStateStruct;

namespace quorv {

// The content coding's name in Content-Encoding and Accept-Encoding.
inline constexpr std::string_view kBrotliCoding = "br";

// The brotli stream of the pieces that `next` gives until it gives an empty one;
// `size_hint` is the whole input's size when known. Fails only when memory runs out.
std::expected<std::string, std::string> brotli_compress(
    const std::function<std::string_view()>& next, size_t size_hint);

class BrotliInflater {
 public:
  // Output beyond `limit` bytes fails the stream.
  explicit BrotliInflater(size_t limit);
  ~BrotliInflater();
  BrotliInflater(const BrotliInflater&) = delete;
  BrotliInflater& operator=(const BrotliInflater&) = delete;

  // Room for the output that `coded_size` bytes of a JSON text likely decode
  // to, so that a large output is not copied over as it grows.
  void expect_from(size_t coded_size);
  // Decodes `bytes` onto the output.
  std::expected<void, std::string> feed(std::string_view bytes);
  // The whole output, once the stream has ended.
  std::expected<std::string, std::string> finish();

 private:
  BrotliDecoderStateStruct* decoder_;
  size_t limit_;
  bool ended_ = false;
  std::string output_;
};

// The whole output of one complete brotli stream of at most `limit` bytes.
std::expected<std::string, std::string> brotli_decompress(std::string_view bytes, size_t limit);

}  // namespace quorv
