#include "common/brotli_body.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <algorithm>
#include <memory>

namespace quorv {

namespace {

// Fast enough that compressing a snapshot costs less than sending it over a
// home network, and still a tenth or so of a JSON export's size.
constexpr int kQuality = 5;
// A 1 MiB window: the rows of an export repeat their keys and values within a
// few rows, so a larger window gains almost nothing, while the encoder holds
// twice the window and the decoder the window itself beside a snapshot.
constexpr int kWindowBits = 20;
constexpr size_t kOutputStep = 1 << 16;

struct EncoderDeleter {
  void operator()(BrotliEncoderState* encoder) const { BrotliEncoderDestroyInstance(encoder); }
};

struct DecoderDeleter {
  void operator()(BrotliDecoderState* decoder) const { BrotliDecoderDestroyInstance(decoder); }
};

}  // namespace

std::expected<std::string, std::string> brotli_compress(
    const std::function<std::string_view()>& next, size_t size_hint) {
  std::unique_ptr<BrotliEncoderState, EncoderDeleter> encoder(
      BrotliEncoderCreateInstance(nullptr, nullptr, nullptr));
  if (!encoder) return std::unexpected(std::string("brotli: out of memory"));
  BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_QUALITY, kQuality);
  BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_LGWIN, kWindowBits);
  BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_MODE, BROTLI_MODE_TEXT);
  BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_SIZE_HINT,
                            static_cast<uint32_t>(std::min<size_t>(size_hint, 1u << 30)));
  std::string out;
  std::string_view piece = next();
  bool input_done = piece.empty();
  for (;;) {
    const BrotliEncoderOperation op =
        input_done ? BROTLI_OPERATION_FINISH : BROTLI_OPERATION_PROCESS;
    size_t available_in = piece.size();
    auto* next_in = reinterpret_cast<const uint8_t*>(piece.data());
    const size_t used = out.size();
    out.resize(used + kOutputStep);
    size_t available_out = kOutputStep;
    auto* next_out = reinterpret_cast<uint8_t*>(out.data() + used);
    if (!BrotliEncoderCompressStream(encoder.get(), op, &available_in, &next_in, &available_out,
                                     &next_out, nullptr))
      return std::unexpected(std::string("brotli: compression failed"));
    out.resize(used + kOutputStep - available_out);
    piece.remove_prefix(piece.size() - available_in);
    if (input_done && BrotliEncoderIsFinished(encoder.get())) break;
    if (!input_done && piece.empty()) {
      piece = next();
      input_done = piece.empty();
    }
  }
  out.shrink_to_fit();
  return out;
}

namespace {

// Decodes the whole stream, handing its output to `take` a piece at a time;
// gives the output's size.
std::expected<size_t, std::string> decode(std::string_view bytes, size_t limit,
                                          const std::function<void(std::string_view)>& take) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::unexpected(std::string("brotli: out of memory"));
  auto* next_in = reinterpret_cast<const uint8_t*>(bytes.data());
  size_t available_in = bytes.size();
  size_t decoded = 0;
  for (;;) {
    // With no room given, the decoder keeps its output for BrotliDecoderTakeOutput.
    size_t available_out = 0;
    const BrotliDecoderResult result = BrotliDecoderDecompressStream(
        decoder.get(), &available_in, &next_in, &available_out, nullptr, nullptr);
    size_t produced = 0;
    const uint8_t* output = BrotliDecoderTakeOutput(decoder.get(), &produced);
    if (produced > limit - decoded)
      return std::unexpected("brotli: more than " + std::to_string(limit) + " bytes decoded");
    take({reinterpret_cast<const char*>(output), produced});
    decoded += produced;
    switch (result) {
      case BROTLI_DECODER_RESULT_ERROR:
        return std::unexpected(std::string("brotli: ") +
                               BrotliDecoderErrorString(BrotliDecoderGetErrorCode(decoder.get())));
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        return std::unexpected(std::string("brotli: the stream ended early"));
      case BROTLI_DECODER_RESULT_SUCCESS:
        if (available_in > 0)
          return std::unexpected(std::string("brotli: data after the end of the stream"));
        return decoded;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        break;
    }
  }
}

}  // namespace

std::expected<std::string, std::string> brotli_decompress(std::string_view bytes, size_t limit) {
  auto size = decode(bytes, limit, [](std::string_view) {});
  if (!size) return std::unexpected(size.error());
  std::string output;
  output.reserve(*size);
  if (auto decoded = decode(bytes, limit, [&](std::string_view piece) { output.append(piece); });
      !decoded)
    return std::unexpected(decoded.error());
  return output;
}

}  // namespace quorv
