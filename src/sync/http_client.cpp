/*
 * Runs one blocking POST through libcurl and gathers the answer in memory. http_post sets up the
 * handle, and libcurl calls back during curl_easy_perform: upload hands out a framed body,
 * look_at_header notes the coding, and collect appends the answer under a size cap. The callbacks
 * work on a Collected and an Upload on http_post's stack, which outlive the transfer. Decoding
 * waits until the transfer has ended, and a body that fails after its head arrived keeps the
 * status, with the cause in body_error.
 */
#include "sync/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "common/brotli_body.h"
#include "common/http_head.h"
#include "server/http_request.h"

namespace quorv {

namespace {

// Filled by the header and body callbacks during one transfer and read by http_post afterwards.
// The cap depends on `brotli`, which is settled by the time collect runs because the head comes
// before the body.
struct Collected {
  CURL* curl = nullptr;
  // As it came: decoded once it has all arrived.
  std::string body;
  // Set from the answer's head when the body comes brotli-coded.
  bool brotli = false;
  // Tells a transfer stopped by the cap from one that failed otherwise; libcurl reports the stop
  // only as a write error.
  bool too_large = false;
  bool reserved = false;

  // A coded body is held whole before it is decoded, so it is held to the
  // wire limit of a request; plain, it may be as large as a decoded one.
  size_t cap() const { return brotli ? kMaxBodyBytes : kMaxInflatedBodyBytes; }
};

// Room for an announced body is taken once, so that a snapshot-sized answer
// is not copied over and over as it grows.
void reserve_announced(Collected& collected) {
  // Set before the checks, so the length is asked for once even when no room is taken.
  collected.reserved = true;
  curl_off_t announced = -1;
  // An unknown (-1), zero or over-cap length reserves nothing, and collect still enforces the cap
  // as the body grows. Testing for <= 0 first keeps a negative length from turning huge in the
  // unsigned cast.
  if (curl_easy_getinfo(collected.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) !=
          CURLE_OK ||
      announced <= 0 || static_cast<uint64_t>(announced) > collected.cap())
    return;
  collected.body.reserve(static_cast<size_t>(announced));
}

std::string_view trim_line(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  // For " br\r\n" the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2,
  // giving "br". Text of blanks alone gives an empty view.
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// An answer head line "Content-Encoding: br" turns on decoding of the body.
size_t look_at_header(char* data, size_t size, size_t count, void* user) {
  auto* collected = static_cast<Collected*>(user);
  const size_t bytes = size * count;
  std::string_view line(data, bytes);
  // Lines without a colon, such as the status line and the blank line ending the head, pass
  // through untouched.
  const size_t colon = line.find(':');
  if (colon != std::string_view::npos &&
      ascii_lower(trim_line(line.substr(0, colon))) == "content-encoding" &&
      ascii_lower(trim_line(line.substr(colon + 1))) == kBrotliCoding)
    collected->brotli = true;
  // libcurl fails the transfer if a callback reports fewer bytes than it was given, so every line
  // counts as consumed.
  return bytes;
}

size_t collect(char* data, size_t size, size_t count, void* user) {
  auto* collected = static_cast<Collected*>(user);
  if (!collected->reserved) reserve_announced(*collected);
  const size_t bytes = size * count;
  // Tested before appending, so the held body stays within the cap: with a cap of 100 and 90 bytes
  // held, 10 more are taken but 11 end the transfer.
  if (collected->body.size() + bytes > collected->cap()) {
    collected->too_large = true;
    return 0;  // ends the transfer
  }
  collected->body.append(data, bytes);
  return bytes;
}

// The framed body handed to the client as it asks for it.
struct Upload {
  FramedMessage* message;
  std::string_view piece;
};

size_t upload(char* buffer, size_t size, size_t count, void* user) {
  auto* upload = static_cast<Upload*>(user);
  // A piece may be larger than libcurl's buffer, so its rest is kept for later calls. A 25-byte
  // piece and a 10-byte buffer give 10, 10 and 5 bytes before the next piece is fetched.
  if (upload->piece.empty()) upload->piece = upload->message->next();
  const size_t bytes = std::min(size * count, upload->piece.size());
  std::memcpy(buffer, upload->piece.data(), bytes);
  upload->piece.remove_prefix(bytes);
  return bytes;  // 0 once the message is done
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

std::expected<HttpAnswer, std::string> http_post(const HttpPost& request) {
  static std::once_flag initialised;
  // The global set-up has to precede the first handle and must happen once, even when several
  // threads post at the same time.
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return std::unexpected(std::string("could not create the HTTP client"));
  std::unique_ptr<curl_slist, ListDeleter> headers;
  // Appending returns the list's head, so ownership is released into the call and taken back from
  // its result.
  for (const std::string& header : request.headers)
    headers.reset(curl_slist_append(headers.release(), header.c_str()));
  // Never wait for a 100-continue before sending the body.
  headers.reset(curl_slist_append(headers.release(), "Expect:"));

  CURL* c = curl.get();
  Collected collected;
  collected.curl = c;
  // Starts empty, so that an untouched buffer later means libcurl left no detailed message and the
  // general text for the code is used.
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http");
  curl_easy_setopt(c, CURLOPT_PROXY, "");  // ignore proxies named in the environment
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps libcurl from using signals for its timeouts, which would be unsuitable in a process with
  // several threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, request.timeout_secs);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_POST, 1L);
  Upload framed{request.framed_body, {}};
  // Without POSTFIELDS, libcurl pulls the POST body from the read callback; the size given here
  // becomes the announced length.
  if (request.framed_body) {
    curl_easy_setopt(c, CURLOPT_READFUNCTION, upload);
    curl_easy_setopt(c, CURLOPT_READDATA, &framed);
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.framed_body->size()));
  } else {
    // libcurl keeps this pointer without copying, so the caller's bytes must stay valid through
    // the transfer. The view need not end in a null byte, hence the explicit size.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &collected);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, look_at_header);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &collected);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);

  CURLcode code = curl_easy_perform(c);
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  std::string cause = error[0] ? std::string(error) : std::string(curl_easy_strerror(code));
  // Status 0 means no head arrived, so there is no answer to return. A timeout halfway through a
  // 200 body passes on with status 200 and a body_error.
  if (code != CURLE_OK && status == 0) return std::unexpected(cause);

  HttpAnswer answer{status, std::move(collected.body), {}};
  // Tested before the code, because stopping at the cap also makes the code a failure, with a less
  // exact text.
  if (collected.too_large)
    answer.body_error = "answer body larger than " + std::to_string(collected.cap()) + " bytes";
  else if (code != CURLE_OK)
    answer.body_error = cause;
  else if (collected.brotli) {
    // On failure the body keeps its coded bytes, so callers must look at body_error before using
    // it.
    auto whole = brotli_decompress(answer.body, kMaxInflatedBodyBytes);
    if (whole)
      answer.body = std::move(*whole);
    else
      answer.body_error = whole.error();
  }
  return answer;
}

// Gives "404 Not Found" for 404, and "418 <unknown status code>" for a number outside the table.
std::string status_text(long status) {
  static constexpr std::pair<long, const char*> kPhrases[] = {
      {200, "OK"},
      {201, "Created"},
      {202, "Accepted"},
      {204, "No Content"},
      {301, "Moved Permanently"},
      {302, "Found"},
      {303, "See Other"},
      {304, "Not Modified"},
      {307, "Temporary Redirect"},
      {308, "Permanent Redirect"},
      {400, "Bad Request"},
      {401, "Unauthorized"},
      {403, "Forbidden"},
      {404, "Not Found"},
      {405, "Method Not Allowed"},
      {408, "Request Timeout"},
      {409, "Conflict"},
      {413, "Payload Too Large"},
      {429, "Too Many Requests"},
      {500, "Internal Server Error"},
      {501, "Not Implemented"},
      {502, "Bad Gateway"},
      {503, "Service Unavailable"},
      {504, "Gateway Timeout"},
  };
  for (const auto& [code, phrase] : kPhrases) {
    if (code == status) return std::to_string(status) + " " + phrase;
  }
  return std::to_string(status) + " <unknown status code>";
}

}  // namespace quorv
