/*
 * Fetches the model into a partial file and renames it into place once size and SHA-256 agree.
 * model_download admits one caller at a time; download_run hashes what an earlier attempt left,
 * chooses the offset and drives at most two Transfer exchanges. Within an exchange curl calls
 * on_header and on_body: head_received decides whether to append, start over or stop, and
 * body_received extends hash, file and count together. The callbacks can only tell curl to stop,
 * so they leave the reason in early_end_ or failure_, which run reads before curl's own code.
 */
#include "llm/download.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "common/crypto.h"
#include "common/os_error.h"
#include "llm/blocking_job.h"
#include "llm/http_reason.h"
#include "llm/model_files.h"

namespace quorv::llm {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kProgressInterval = std::chrono::milliseconds(250);
// 1 << 20 is 1,048,576 bytes, so a large partial file is hashed piece by piece rather than held in
// memory.
constexpr size_t kRehashChunk = 1 << 20;
constexpr long kMostRedirects = 5;

// A running SHA-256 that can be handed between threads and continued.
class Sha256Stream {
 public:
  Sha256Stream() : context_(EVP_MD_CTX_new()) {
    EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr);
  }
  void update(const void* data, size_t size) { EVP_DigestUpdate(context_.get(), data, size); }
  // Finalising ends the stream: it takes no further update, and a new Sha256Stream must replace it
  // before hashing starts again.
  std::string finish_hex() {
    Sha256Digest digest{};
    unsigned length = 0;
    EVP_DigestFinal_ex(context_.get(), digest.data(), &length);
    return hex_lower(digest);
  }

 private:
  struct Free {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
  };
  // Makes the stream movable but not copyable. A moved-from stream has no context and must be
  // assigned a new one before use.
  std::unique_ptr<EVP_MD_CTX, Free> context_;
};

// The result of fclose is dropped here, so run closes the file by hand where a failed close has to
// be reported.
struct FileClose {
  void operator()(FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<FILE, FileClose>;

struct CurlFree {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct CurlListFree {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Returns the stream unfinished, so the caller can either take the digest of the file or go on
// feeding it downloaded bytes.
std::expected<Sha256Stream, std::string> file_sha256(const std::filesystem::path& path) {
  FileHandle file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::unexpected(os_error(errno));
  std::vector<char> buffer(kRehashChunk);
  Sha256Stream sha;
  for (;;) {
    const size_t read = std::fread(buffer.data(), 1, buffer.size(), file.get());
    if (read > 0) sha.update(buffer.data(), read);
    // A short read means end of file or an error, and ferror tells them apart. A file of exactly
    // one chunk takes a second read, which returns 0.
    if (read < buffer.size()) {
      if (std::ferror(file.get())) return std::unexpected(os_error(errno));
      return sha;
    }
  }
}

void emit_download_progress(shell::AppHandle& app, uint64_t downloaded, uint64_t total) {
  app.emit("llm-download-progress", shell::Json{{"downloaded", downloaded},
                                                {"total", total},
                                                {"pct", download_percent(downloaded, total)}});
}

std::expected<void, std::string> finalize(shell::AppHandle& app,
                                          const std::filesystem::path& partial,
                                          const std::filesystem::path& model, uint64_t total) {
  // The rename replaces a file already at the model path, such as one of the wrong size. The
  // closing event is sent only after it succeeds.
  std::error_code error;
  std::filesystem::rename(partial, model, error);
  if (error) return std::unexpected("finalize model file: " + error.message());
  emit_download_progress(app, total, total);
  return {};
}

// One HTTP exchange for the model file, writing its body to the partial file.
class Transfer {
 public:
  // Keeps references to app and source, so both must outlive the transfer. Unless verify_existing
  // is called, sha must have taken in exactly the first offset bytes of the partial file.
  Transfer(shell::AppHandle& app, const ModelSource& source, std::filesystem::path partial,
           uint64_t offset, Sha256Stream sha)
      : app_(app),
        source_(source),
        partial_(std::move(partial)),
        offset_(offset),
        sha_(std::move(sha)) {}

  // Set when the partial file already holds the whole model: the exchange then
  // only learns the declared digest and stops once `existing_digest` matches it.
  void verify_existing(std::string existing_digest) {
    // An empty digest stands for a file longer than the model. It never matches, because
    // head_received refuses an empty expected digest before comparing.
    existing_digest_ = std::move(existing_digest);
  }

  // Finished means only that the body was written and the file closed; the caller still has to
  // check its length and digest.
  enum class Outcome { Finished, RangeRefused, ExistingVerified };
  std::expected<Outcome, std::string> run();

  uint64_t byte_count() const { return count_; }
  const std::string& expected_digest() const { return digest_; }
  Sha256Stream& sha() { return sha_; }

 private:
  // Static because curl takes plain function pointers; self carries the Transfer.
  static size_t on_header(char* data, size_t size, size_t count, void* self);
  static size_t on_body(char* data, size_t size, size_t count, void* self);
  bool head_received(long status);
  bool body_received(const char* data, size_t size);

  shell::AppHandle& app_;
  const ModelSource& source_;
  std::filesystem::path partial_;
  uint64_t offset_;
  Sha256Stream sha_;
  std::optional<std::string> existing_digest_;

  long status_ = 0;
  bool redirecting_ = false;
  bool head_done_ = false;
  std::string declared_;  // the digest the hub declared, from any answer on the way
  std::string digest_;    // the digest the finished file must have
  // Set when stopping early is a result and not an error.
  std::optional<Outcome> early_end_;
  std::string failure_;  // why our own callback stopped the transfer
  FileHandle file_;
  uint64_t count_ = 0;
  Clock::time_point last_event_;
};

// Called for each header line, including those of redirects and interim answers. A status line
// starts a new answer, while declared_ carries over from one answer to the next.
size_t Transfer::on_header(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    transfer.redirecting_ = false;
    const auto space = line.find(' ');
    // From "HTTP/1.1 206 Partial Content" atol reads 206 and stops at the space.
    transfer.status_ = space == std::string_view::npos
                           ? 0
                           : std::atol(std::string(line.substr(space + 1)).c_str());
    return line.size();
  }
  const auto colon = line.find(':');
  if (colon != std::string_view::npos) {
    std::string name(line.substr(0, colon));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string_view value = line.substr(colon + 1);
    if (name == "x-linked-etag") {
      if (auto digest = declared_sha256(value); !digest.empty()) transfer.declared_ = digest;
    }
    // A 3xx answer without a Location header is not followed, so it reaches head_received and is
    // reported as an HTTP error.
    if (name == "location")
      transfer.redirecting_ = transfer.status_ >= 300 && transfer.status_ < 400;
    return line.size();
  }
  if (line == "\r\n" || line == "\n") {
    // The end of one answer's head; answers that curl follows or skips are not ours.
    if (transfer.redirecting_ || (transfer.status_ >= 100 && transfer.status_ < 200))
      return line.size();
    // Returning 0 for a line that is not empty makes curl abort the exchange.
    if (!transfer.head_received(transfer.status_)) return 0;
  }
  return line.size();
}

size_t Transfer::on_body(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  return transfer.body_received(data, size * count) ? size * count : 0;
}

// Judges the answer whose body is to be kept. When it returns true, file_ is open, and count_ and
// sha_ match what the file holds.
bool Transfer::head_received(long status) {
  head_done_ = true;
  // The server has nothing from that offset on. Without an offset no range was asked for, so a 416
  // then counts as an ordinary HTTP error.
  if (status == 416 && offset_ > 0) {
    early_end_ = Outcome::RangeRefused;
    return false;
  }
  if (status < 200 || status > 299) {
    failure_ = "model download failed: HTTP " + std::to_string(status) + " " +
               std::string(http_reason(status));
    return false;
  }
  // A pinned digest takes precedence over whatever the server declares.
  digest_ = !source_.sha256.empty() ? source_.sha256 : declared_;
  if (digest_.empty()) {
    failure_ =
        "model download request: the server declared no SHA-256 for the model file (X-Linked-Etag) "
        "and none is "
        "pinned";
    return false;
  }
  if (existing_digest_) {
    if (*existing_digest_ == digest_) {
      early_end_ = Outcome::ExistingVerified;
      return false;
    }
    // The complete partial file is not the model: start again from nothing.
    std::error_code ignored;
    std::filesystem::remove(partial_, ignored);
    // The old stream has taken in the rejected bytes and may already be finished. Setting the
    // status to 200 makes the open below truncate instead of append.
    sha_ = Sha256Stream();
    status = 200;
  }
  // Any success other than 206 is taken as the whole file. With 600 bytes on disk, a 206 appends
  // and counts from 600, while a 200 resets offset and hash and overwrites from 0.
  if (status != 206 && offset_ > 0) {
    offset_ = 0;
    sha_ = Sha256Stream();
  }
  file_.reset(std::fopen(partial_.c_str(), status == 206 ? "ab" : "wb"));
  if (!file_) {
    failure_ = "open part file: " + os_error(errno);
    return false;
  }
  count_ = offset_;
  last_event_ = Clock::now();
  return true;
}

bool Transfer::body_received(const char* data, size_t size) {
  // Bytes are accepted only after head_received has opened the file.
  if (!file_) return size == 0;
  // If the write below fails, the hash is ahead of the file, but the transfer ends there and the
  // next download hashes the partial file afresh.
  sha_.update(data, size);
  if (size > 0 && std::fwrite(data, 1, size, file_.get()) != size) {
    failure_ = "write model file: " + os_error(errno);
    return false;
  }
  count_ += size;
  if (Clock::now() - last_event_ >= kProgressInterval) {
    // The count includes resumed bytes and the total is the configured size, so progress carries
    // on from where the earlier attempt stopped.
    emit_download_progress(app_, count_, source_.bytes);
    last_event_ = Clock::now();
  }
  return true;
}

std::expected<Transfer::Outcome, std::string> Transfer::run() {
  std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
  if (!curl) return std::unexpected(std::string("model download request: curl could not start"));
  std::unique_ptr<curl_slist, CurlListFree> headers;
  // With 600 bytes held this asks for "bytes=600-", the first missing byte onwards. The list must
  // live until curl_easy_perform returns, as curl does not copy it.
  if (offset_ > 0 && !existing_digest_) {
    const std::string range = "Range: bytes=" + std::to_string(offset_) + "-";
    headers.reset(curl_slist_append(nullptr, range.c_str()));
  }
  const std::string scheme = source_.url.substr(0, source_.url.find(':'));
  char error[CURL_ERROR_SIZE] = "";
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, source_.url.c_str());
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  // Redirects stay on the scheme of the configured address; the digest check
  // guards what they deliver.
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, scheme.c_str());
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, scheme.c_str());
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(handle, CURLOPT_PROXY, "");
  // Keeps curl from using signals for its timeouts, which would affect the other threads of the
  // process.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT,
                   static_cast<long>(source_.connect_timeout.count()));
  // A transfer slower than the limit for this many seconds is aborted. No total time is set, so a
  // slow but steady download may take as long as it needs.
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(source_.stall_time.count()));
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, source_.stall_bytes_per_second);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &Transfer::on_header);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::on_body);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);

  const CURLcode code = curl_easy_perform(handle);
  // The order matters: a callback that stops the transfer makes curl report a write error, which
  // would otherwise hide the real result.
  if (early_end_) return *early_end_;
  if (!failure_.empty()) return std::unexpected(failure_);
  if (code != CURLE_OK) {
    const std::string cause = error[0] ? error : curl_easy_strerror(code);
    return std::unexpected((head_done_ ? "download stream: " : "model download request: ") + cause);
  }
  // Curl may succeed without on_header having judged a head. Judging the last status here makes
  // sure that file_ is open below or that the call ends with an error.
  if (!head_done_ && !head_received(status_)) {
    if (early_end_) return *early_end_;
    return std::unexpected(failure_);
  }
  // Buffered bytes may fail to reach the disk only now, for instance when it is full. release
  // keeps the deleter from closing the file a second time.
  if (std::fflush(file_.get()) != 0) return std::unexpected("flush model file: " + os_error(errno));
  if (std::fclose(file_.release()) != 0)
    return std::unexpected("flush model file: " + os_error(errno));
  return Outcome::Finished;
}

std::expected<void, std::string> download_run(shell::AppHandle& app, const ModelSource& source) {
  auto model = model_path(app);
  if (!model) return std::unexpected(model.error());
  // A model already in place is recognised by its size alone; its content is not hashed here.
  if (file_size_of(*model) == source.bytes) {
    emit_download_progress(app, source.bytes, source.bytes);
    return {};
  }
  std::error_code error;
  std::filesystem::create_directories(model->parent_path(), error);
  if (error) return std::unexpected("create models dir: " + error.message());

  const std::filesystem::path partial = partial_path(*model);
  // A partial file that cannot be resumed is discarded and the transfer starts
  // again from nothing, once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Read again on each attempt, so that a removed partial file gives offset 0 the second time.
    const uint64_t offset = file_size_of(partial).value_or(0);
    Sha256Stream sha;
    if (offset > 0) {
      // The digest covers the whole file, so the bytes kept from earlier must be hashed before new
      // ones are added.
      auto rehashed = run_blocking<Sha256Stream>(app.runtime(), "hash task",
                                                 [partial] { return file_sha256(partial); });
      if (!rehashed) return std::unexpected(rehashed.error());
      sha = std::move(*rehashed);
    }
    // A partial file that already holds the whole model, or more, cannot be
    // resumed: it is the model or it is discarded.
    std::optional<std::string> complete_digest;
    if (offset >= source.bytes) {
      // For a model of 1000 bytes, a partial file of 1000 gets its digest, one of 1200 gets an
      // empty digest, and one of 400 skips this block and is resumed.
      complete_digest = offset == source.bytes ? sha.finish_hex() : std::string();
      if (!source.sha256.empty()) {
        // With a pinned digest the complete file is settled without asking the server.
        if (*complete_digest == source.sha256) return finalize(app, partial, *model, source.bytes);
        std::filesystem::remove(partial, error);
        continue;
      }
    }

    Transfer transfer(app, source, partial, complete_digest ? 0 : offset, std::move(sha));
    if (complete_digest) transfer.verify_existing(*complete_digest);
    auto outcome = transfer.run();
    // Leaves what has been written in the partial file, for a later call to resume.
    if (!outcome) return std::unexpected(outcome.error());
    if (*outcome == Transfer::Outcome::ExistingVerified)
      return finalize(app, partial, *model, source.bytes);
    if (*outcome == Transfer::Outcome::RangeRefused) {
      std::filesystem::remove(partial, error);
      continue;
    }

    // Length comes before digest: a short file is kept to be resumed, whereas one with the wrong
    // digest is removed below, since resuming would keep its bad bytes.
    if (transfer.byte_count() != source.bytes)
      return std::unexpected("download incomplete: " + std::to_string(transfer.byte_count()) +
                             " of " + std::to_string(source.bytes) +
                             " bytes \u2014 will resume on retry");
    const std::string got = transfer.sha().finish_hex();
    if (got != transfer.expected_digest()) {
      std::filesystem::remove(partial, error);
      return std::unexpected("model checksum mismatch (got " + got +
                             ") \u2014 file discarded, please retry");
    }
    return finalize(app, partial, *model, source.bytes);
  }
  // Reached when both attempts ended in continue, as when the partial file could not be removed.
  return std::unexpected("model download request: could not restart the download of " +
                         partial.string());
}

}  // namespace

uint8_t download_percent(uint64_t downloaded, uint64_t total) {
  const double pct =
      std::floor(static_cast<double>(downloaded) / static_cast<double>(total) * 100.0);
  // Converting a double outside the range of uint8_t is undefined, so the limits come first: 0 of
  // 0 is NaN and gives 0, 5 of 0 is infinite and gives 255, 1 of 3 gives 33.
  if (std::isnan(pct) || pct < 0) return 0;
  if (pct > 255) return 255;
  return static_cast<uint8_t>(pct);
}

std::string declared_sha256(std::string_view value) {
  auto trim = [&] {
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
      value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r' ||
                              value.back() == '\n'))
      value.remove_suffix(1);
  };
  // on_header passes everything after the colon, including the leading space and the line ending.
  // The weak mark goes before the quotes because it stands outside them.
  trim();
  if (value.starts_with("W/")) value.remove_prefix(2);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  // SHA-256 is 32 bytes, hence 64 hex digits. For an ETag of another length the result is empty,
  // and on_header keeps the digest it already had.
  if (value.size() != 64) return {};
  std::string digest;
  for (char c : value) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!std::isxdigit(static_cast<unsigned char>(lower))) return {};
    // Lower case matches hex_lower, so digests can be compared as plain strings.
    digest += lower;
  }
  return digest;
}

std::expected<void, std::string> model_download(shell::AppHandle& app, LlmState& state) {
  // exchange tests and sets in one step, so of two simultaneous callers only one sees false and
  // goes on.
  if (state.downloading.exchange(true))
    return std::unexpected(std::string("download already in progress"));
  std::expected<void, std::string> outcome;
  try {
    outcome = download_run(app, state.source);
  } catch (const std::exception& e) {
    // Turning the exception into an error text lets control reach the store below; a flag left set
    // would refuse all later downloads.
    outcome = std::unexpected(std::string("model download: ") + e.what());
  }
  state.downloading.store(false);
  return outcome;
}

}  // namespace quorv::llm
