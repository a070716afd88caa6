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
constexpr size_t kOutputStep = 1 << 16;

struct EncoderDeleter {
  void operator()(BrotliEncoderState* encoder) const { BrotliEncoderDestroyInstance(encoder); }
};

}  // namespace

std::expected<std::string, std::string> brotli_compress(
    const std::function<std::string_view()>& next, size_t size_hint) {
  std::unique_ptr<BrotliEncoderState, EncoderDeleter> encoder(
      BrotliEncoderCreateInstance(nullptr, nullptr, nullptr));
  if (!encoder) return std::unexpected(std::string("brotli: out of memory"));
  BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_QUALITY, kQuality);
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

BrotliInflater::BrotliInflater(size_t limit)
    : decoder_(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr)), limit_(limit) {}

BrotliInflater::~BrotliInflater() {
  if (decoder_) BrotliDecoderDestroyInstance(decoder_);
}

void BrotliInflater::expect_from(size_t coded_size) {
  // JSON exports shrink to a tenth or less; beyond the guess the output grows as usual.
  constexpr size_t kTypicalRatio = 16;
  output_.reserve(
      std::min(limit_, coded_size > limit_ / kTypicalRatio ? limit_ : coded_size * kTypicalRatio));
}

std::expected<void, std::string> BrotliInflater::feed(std::string_view bytes) {
  if (!decoder_) return std::unexpected(std::string("brotli: out of memory"));
  auto* next_in = reinterpret_cast<const uint8_t*>(bytes.data());
  size_t available_in = bytes.size();
  if (ended_ && available_in > 0)
    return std::unexpected(std::string("brotli: data after the end of the stream"));
  while (!ended_) {
    // With no room given, the decoder keeps its output for BrotliDecoderTakeOutput.
    size_t available_out = 0;
    const BrotliDecoderResult result = BrotliDecoderDecompressStream(
        decoder_, &available_in, &next_in, &available_out, nullptr, nullptr);
    size_t produced = 0;
    const uint8_t* output = BrotliDecoderTakeOutput(decoder_, &produced);
    if (output_.size() + produced > limit_)
      return std::unexpected("brotli: more than " + std::to_string(limit_) + " bytes decoded");
    output_.append(reinterpret_cast<const char*>(output), produced);
    if (result == BROTLI_DECODER_RESULT_ERROR)
      return std::unexpected(std::string("brotli: ") +
                             BrotliDecoderErrorString(BrotliDecoderGetErrorCode(decoder_)));
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) return {};
    if (result == BROTLI_DECODER_RESULT_SUCCESS) {
      ended_ = true;
      if (available_in > 0)
        return std::unexpected(std::string("brotli: data after the end of the stream"));
    }
  }
  return {};
}

std::expected<std::string, std::string> BrotliInflater::finish() {
  if (!ended_) return std::unexpected(std::string("brotli: the stream ended early"));
  return std::move(output_);
}

std::expected<std::string, std::string> brotli_decompress(std::string_view bytes, size_t limit) {
  BrotliInflater inflater(limit);
  inflater.expect_from(bytes.size());
  if (auto fed = inflater.feed(bytes); !fed) return std::unexpected(fed.error());
  return inflater.finish();
}

}  // namespace quorv
