/*
 * Wraps OpenSSL calls so callers work with spans, vectors and digests instead of its handles. The
 * one-shot hmac_sha256 runs through the same streaming class that callers can feed piece by piece:
 * the constructor sets the key, update adds data in order, and finish gives the digest. Random
 * bytes and hex decoding report failure as text in the result.
 */
#include "common/crypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

namespace quorv {

namespace {

// Takes the oldest entry off this thread's OpenSSL error queue, so a second call reports the next
// one. A code of 0 means the queue was empty.
std::string openssl_error() {
  unsigned long code = ERR_get_error();
  if (code == 0) return "unknown OpenSSL failure";
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return text;
}

// Gives 0 to 15, or -1 for any other character, so callers can test the sign.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::expected<std::vector<uint8_t>, std::string> random_bytes(size_t count) {
  std::vector<uint8_t> bytes(count);
  if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
    return std::unexpected("random: " + openssl_error());
  return bytes;
}

Sha256Digest sha256(std::span<const uint8_t> data) {
  Sha256Digest digest{};
  unsigned int size = 0;
  EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha256(), nullptr);
  return digest;
}

Sha256Digest sha256(std::string_view data) { return sha256(bytes_of(data)); }

Sha256Digest hmac_sha256(std::span<const uint8_t> key, std::span<const uint8_t> data) {
  HmacSha256 mac(key);
  mac.update(data);
  return mac.finish();
}

HmacSha256::HmacSha256(std::span<const uint8_t> key) {
  EVP_MAC* hmac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
  context_ = EVP_MAC_CTX_new(hmac);
  EVP_MAC_free(hmac);  // the context holds its own reference
  // The parameter constructor takes a non-const char pointer, hence an array and not a literal;
  // the size 0 makes OpenSSL measure the text itself.
  char digest[] = "SHA256";
  const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string("digest", digest, 0),
                               OSSL_PARAM_construct_end()};
  // An empty key is still a key: a null pointer would leave none set.
  static constexpr uint8_t kNoBytes = 0;
  EVP_MAC_init(context_, key.empty() ? &kNoBytes : key.data(), key.size(), params);
}

HmacSha256::~HmacSha256() { EVP_MAC_CTX_free(context_); }

void HmacSha256::update(std::span<const uint8_t> data) {
  EVP_MAC_update(context_, data.data(), data.size());
}

// The context is not initialised again afterwards, so one object serves one message.
Sha256Digest HmacSha256::finish() {
  Sha256Digest digest{};
  size_t size = 0;
  EVP_MAC_final(context_, digest.data(), &size, digest.size());
  return digest;
}

std::string hex_lower(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t byte : bytes) {
    // The high four bits come first: 0xaf gives "a", then "f".
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0f]);
  }
  return text;
}

std::expected<std::vector<uint8_t>, std::string> hex_decode(std::string_view text) {
  if (text.size() % 2 != 0) return std::unexpected(std::string("hex: odd length"));
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    int high = hex_value(text[i]);
    int low = hex_value(text[i + 1]);
    // The position is that of the first bad character: "0g" fails at 1, "g0" at 0.
    if (high < 0 || low < 0)
      return std::unexpected("hex: invalid character at " + std::to_string(high < 0 ? i : i + 1));
    bytes.push_back(static_cast<uint8_t>(high << 4 | low));
  }
  return bytes;
}

bool constant_time_equal(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads a.size() bytes from both texts, so unequal lengths must be turned away
  // before it.
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace quorv
