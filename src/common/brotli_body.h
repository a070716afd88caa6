// Brotli for message bodies that both ends of a connection are this program:
// one whole compression of a body given a piece at a time, and a decoding of a
// whole body that refuses to grow its output past a limit.
#pragma once

#include <cstddef>
#include <expected>
#include <functional>
#include <string>
#include <string_view>

namespace quorv {

// The content coding's name in Content-Encoding and Accept-Encoding.
inline constexpr std::string_view kBrotliCoding = "br";

// The brotli stream of the pieces that `next` gives until it gives an empty one;
// `size_hint` is the whole input's size when known. Fails only when memory runs out.
std::expected<std::string, std::string> brotli_compress(
    const std::function<std::string_view()>& next, size_t size_hint);

// The whole output of one complete brotli stream of at most `limit` bytes. The
// stream is decoded twice, first to learn the output's size and then into room
// of exactly that size, so that a large output is never copied over as it grows
// nor held with room to spare.
std::expected<std::string, std::string> brotli_decompress(std::string_view bytes, size_t limit);

}  // namespace quorv
