// The embedded front end: the brotli-compressed export of the pages, compiled
// into the executable, and the rules for answering the web view's requests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorv::shell {

struct AssetEntry {
  const char* path;  // "/", forward slashes, relative to the export root
  size_t offset;     // into the compressed blob
  size_t compressed_size;
  size_t size;                       // decompressed
  const char* const* script_hashes;  // HTML pages: CSP sources of the inline scripts, in order
  size_t script_hash_count;
};

// The table compiled into this binary, sorted by path.
std::span<const AssetEntry> embedded_assets();
std::span<const uint8_t> embedded_blob();

struct AssetTable {
  std::span<const AssetEntry> entries;  // sorted by path
  std::span<const uint8_t> blob;
  const AssetEntry* find(std::string_view path) const;
};

struct ServedAsset {
  std::string path;  // the table entry that answered
  std::string mime_type;
  std::vector<uint8_t> body;
  std::string csp;  // set for HTML pages only
};

// Resolves a request path: "/" appended by "index.html", then the path, the
// path + ".html", the path + "/index.html", and finally "/index.html".
const AssetEntry* resolve_asset(const AssetTable& table, std::string_view request_path);

std::string mime_type_for(std::string_view path);

// Decompresses one entry.
std::expected<std::vector<uint8_t>, std::string> asset_bytes(const AssetTable& table,
                                                             const AssetEntry& entry);

// Answers one request: resolution, decompression, MIME type and, for pages, the
// content-security policy with the page's hashes and `nonce`.
std::expected<ServedAsset, std::string> serve_asset(const AssetTable& table,
                                                    std::string_view request_path,
                                                    std::string_view nonce);

}  // namespace quorv::shell
