/*
 * Answers the web view's requests from the embedded table: a request path is resolved to an entry,
 * the entry's bytes are decompressed, and a MIME type and, for HTML, a content-security policy are
 * added. `serve_asset` runs these steps in order and returns the first failure as text. The table
 * is only read, so nothing is cached and each request decompresses its entry again.
 */
#include "shell/assets.h"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <utility>

#include "shell/csp.h"

namespace quorv::shell {

const AssetEntry* AssetTable::find(std::string_view path) const {
  // The binary search holds only while the entries are sorted bytewise by path. It yields the
  // first entry not less than `path`, which may be a different one, hence the equality test.
  auto found = std::lower_bound(entries.begin(), entries.end(), path,
                                [](const AssetEntry& e, std::string_view p) { return e.path < p; });
  if (found == entries.end() || found->path != path) return nullptr;
  return &*found;
}

const AssetEntry* resolve_asset(const AssetTable& table, std::string_view request_path) {
  std::string path(request_path);
  // After this line the path is not empty, which `back()` below needs. An empty request becomes
  // "/" and then "/index.html"; "docs/" becomes "/docs/index.html".
  if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
  if (path.back() == '/') path += "index.html";
  // The exact path wins: "/about" is tried first, then "/about.html", then "/about/index.html".
  for (const std::string& candidate : {path, path + ".html", path + "/index.html"}) {
    if (const AssetEntry* entry = table.find(candidate)) return entry;
  }
  // An unknown path gets the start page, so the result is null only when the table lacks that page
  // too.
  return table.find("/index.html");
}

std::string mime_type_for(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kTypes{{
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".txt", "text/plain; charset=utf-8"},
      {".map", "application/json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},
      {".webp", "image/webp"},
      {".avif", "image/avif"},
      {".ico", "image/x-icon"},
      {".woff", "font/woff"},
      {".woff2", "font/woff2"},
      {".ttf", "font/ttf"},
      {".otf", "font/otf"},
      {".wasm", "application/wasm"},
      {".webmanifest", "application/manifest+json"},
      {".xml", "application/xml"},
      {".pdf", "application/pdf"},
      {".bcmap", "application/octet-stream"},
  }};
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  // A dot counts only after the last slash: "/v1.2/readme" has no extension and falls through to
  // the general binary type.
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
    std::string ext(path.substr(dot));
    // Lower-casing lets "/A.PNG" match ".png". The lambda takes `unsigned char` because `tolower`
    // is undefined for negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const auto& [suffix, type] : kTypes) {
      if (suffix == ext) return std::string(type);
    }
  }
  return "application/octet-stream";
}

std::expected<std::vector<uint8_t>, std::string> asset_bytes(const AssetTable& table,
                                                             const AssetEntry& entry) {
  if (entry.offset + entry.compressed_size > table.blob.size())
    return std::unexpected("asset " + std::string(entry.path) + ": outside the embedded blob");
  std::vector<uint8_t> out(entry.size);
  // Goes in as the buffer's capacity and comes back as the number of bytes written, so output
  // shorter than the table's size is rejected below as well.
  size_t out_size = out.size();
  auto result = BrotliDecoderDecompress(entry.compressed_size, table.blob.data() + entry.offset,
                                        &out_size, out.data());
  if (result != BROTLI_DECODER_RESULT_SUCCESS || out_size != entry.size)
    return std::unexpected("asset " + std::string(entry.path) + ": corrupt brotli data");
  return out;
}

std::expected<ServedAsset, std::string> serve_asset(const AssetTable& table,
                                                    std::string_view request_path,
                                                    std::string_view nonce) {
  const AssetEntry* entry = resolve_asset(table, request_path);
  if (!entry) return std::unexpected(std::string("serve asset: the export has no /index.html"));
  auto body = asset_bytes(table, *entry);
  if (!body) return std::unexpected(body.error());
  // The type follows the entry that answered, not the request: "/about" served from "/about.html"
  // is sent as HTML.
  ServedAsset served{entry->path, mime_type_for(entry->path), std::move(*body), {}};
  if (served.path.ends_with(".html")) {
    // A view of the hashes in the table, not a copy. Other files skip this and keep an empty
    // `csp`.
    std::span<const char* const> hashes(entry->script_hashes, entry->script_hash_count);
    served.csp = content_security_policy(hashes, nonce);
  }
  return served;
}

}  // namespace quorv::shell
