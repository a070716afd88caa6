/*
 * Checks how a request path becomes a served page: the lookup in the asset table, the unpacking,
 * the MIME type and the content security policy. Most tests build a small table with FixtureTable
 * or call a single function with literal input. The last one walks the table compiled into the
 * host and compares the policy sent with each page to the one written inside it.
 */
#include "shell/assets.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include "shell/context.h"
#include "shell/csp.h"

namespace quorv::shell {
namespace {

// A small table built the way the embed step builds the real one.
class FixtureTable {
 public:
  // Packs the files one after another into a single blob and records for each its offset, packed
  // size and unpacked size.
  FixtureTable(std::initializer_list<std::pair<std::string, std::string>> files) {
    std::vector<std::pair<std::string, std::string>> sorted(files);
    std::sort(sorted.begin(), sorted.end());
    for (auto& [path, text] : sorted) {
      std::vector<uint8_t> packed(BrotliEncoderMaxCompressedSize(text.size()) + 16);
      // Holds the buffer's capacity going in and the number of bytes written coming out; only that
      // many are appended to the blob.
      size_t packed_size = packed.size();
      BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                            reinterpret_cast<const uint8_t*>(text.data()), &packed_size,
                            packed.data());
      paths_.push_back(path);
      // The offset is the blob's size before this file is appended, so the entry must be added
      // before the insert. The path stays null for now, because paths_ may still grow and move its
      // strings. An HTML file gets both script hashes, any other file a count of 0.
      entries_.push_back({nullptr, blob_.size(), packed_size, text.size(), hashes_,
                          path.ends_with(".html") ? 2u : 0u});
      blob_.insert(blob_.end(), packed.begin(), packed.begin() + packed_size);
    }
    // paths_ no longer changes, so pointers into its strings now stay valid. The entries point
    // into this object, so it must outlive the tables it gives out.
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i].path = paths_[i].c_str();
  }
  AssetTable table() const { return {entries_, blob_}; }

 private:
  static constexpr const char* hashes_[] = {"'sha256-first'", "'sha256-second'"};
  std::vector<std::string> paths_;
  std::vector<AssetEntry> entries_;
  std::vector<uint8_t> blob_;
};

TEST(Assets, ResolvesPathsInOrder) {
  FixtureTable fixture({{"/index.html", "root"},
                        {"/settings/index.html", "settings"},
                        {"/about.html", "about"},
                        {"/app.js", "js"},
                        {"/docs/index.html", "docs"}});
  auto table = fixture.table();
  // The rows cover the root, a folder with and without its slash, a page named without .html, and
  // an exact file. The last two match nothing and fall back to the root page, even for a name
  // ending in .js.
  struct Row {
    const char* request;
    const char* served;
  } rows[] = {
      {"/", "/index.html"},
      {"/settings", "/settings/index.html"},
      {"/settings/", "/settings/index.html"},
      {"/about", "/about.html"},
      {"/app.js", "/app.js"},
      {"/docs/", "/docs/index.html"},
      {"/no/such/route", "/index.html"},
      {"/missing.js", "/index.html"},
  };
  for (const Row& row : rows) {
    const AssetEntry* entry = resolve_asset(table, row.request);
    ASSERT_NE(entry, nullptr) << row.request;
    EXPECT_STREQ(entry->path, row.served) << row.request;
  }
}

TEST(Assets, ServesDecompressedBodyTypeAndPolicy) {
  FixtureTable fixture({{"/index.html", "<html>root</html>"}, {"/app.js", "console.log(1)"}});
  // The fixture has no settings page, so this request falls back to the root page and must get
  // that page's type and policy.
  auto page = serve_asset(fixture.table(), "/settings", "abc123");
  ASSERT_TRUE(page) << page.error();
  EXPECT_EQ(std::string(page->body.begin(), page->body.end()), "<html>root</html>");
  EXPECT_EQ(page->mime_type, "text/html; charset=utf-8");
  EXPECT_NE(page->csp.find("script-src 'self' 'sha256-first' 'sha256-second' 'nonce-abc123';"),
            std::string::npos)
      << page->csp;

  auto script = serve_asset(fixture.table(), "/app.js", "abc123");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->mime_type, "text/javascript; charset=utf-8");
  // Only the HTML page carries a policy; a script is served with an empty one.
  EXPECT_TRUE(script->csp.empty());
}

TEST(Assets, CorruptBlobIsAnErrorNotACrash) {
  FixtureTable fixture({{"/index.html", "root page"}});
  AssetTable table = fixture.table();
  // The garbage has the same size as the real blob, so the entry's offset and packed size stay in
  // range and only the decoding can fail.
  std::vector<uint8_t> garbage(table.blob.size(), 0xff);
  AssetTable broken{table.entries, garbage};
  auto served = serve_asset(broken, "/", "n");
  ASSERT_FALSE(served);
  EXPECT_EQ(served.error(), "asset /index.html: corrupt brotli data");
}

TEST(Assets, OwnPagesAreThoseOfTheAppsOrigin) {
  for (const char* own : {"quorv://localhost/", "quorv://localhost/sync?x=1"})
    EXPECT_TRUE(is_own_page(own)) << own;
  // The host must be localhost exactly and be followed by a slash: a missing slash, a longer host
  // name, a port or another scheme is refused.
  for (const char* other : {"", "quorv://localhost", "quorv://localhost.example/",
                            "quorv://localhost:8080/", "http://localhost/", "about:blank"})
    EXPECT_FALSE(is_own_page(other)) << other;
}

TEST(Assets, MimeTypesByExtension) {
  EXPECT_EQ(mime_type_for("/pdf.worker.min.mjs"), "text/javascript; charset=utf-8");
  // The extension is matched whatever its case.
  EXPECT_EQ(mime_type_for("/fonts/Inter.WOFF2"), "font/woff2");
  EXPECT_EQ(mime_type_for("/familiars/owl.png"), "image/png");
  // The dot belongs to the folder name, so the file has no extension and gets the general binary
  // type.
  EXPECT_EQ(mime_type_for("/styles.d/README"), "application/octet-stream");
}

TEST(Policy, AllowsOnlyLoopbackModelHubAndUpdateSite) {
  std::string csp = content_security_policy({}, "n0");
  EXPECT_NE(csp.find("default-src 'self'"), std::string::npos);
  EXPECT_NE(csp.find("script-src 'self' 'nonce-n0';"), std::string::npos) << csp;
  EXPECT_EQ(csp.find("unsafe-eval"), std::string::npos);
  EXPECT_NE(csp.find("connect-src 'self' http://localhost:* http://127.0.0.1:* "),
            std::string::npos);
  EXPECT_NE(csp.find("ws://127.0.0.1:*"), std::string::npos);
  // The spaces at both ends make the search match whole sources, not the beginning of a longer
  // one.
  EXPECT_NE(csp.find(" https://huggingface.co https://*.huggingface.co https://*.hf.co "),
            std::string::npos);
  EXPECT_NE(csp.find(" https://quorvane.app;"), std::string::npos);
  // Images only from the app itself: an address in a record cannot reach out.
  EXPECT_NE(csp.find("img-src 'self' data: blob:;"), std::string::npos) << csp;
  // The embedded page test below cuts this directive off the end by its length, so it has to stay
  // last.
  EXPECT_TRUE(csp.ends_with("; frame-ancestors 'none'")) << csp;
}

// The table compiled into the host from the real export.
TEST(EmbeddedPages, RoutesAndHashesOfTheExport) {
  auto context = generate_context();
  ASSERT_TRUE(context) << context.error();
  EXPECT_EQ(context->identifier, "com.plimbrook.quorvane");
  EXPECT_EQ(context->version, "1.0.8");
  ASSERT_EQ(context->windows.size(), 1u);
  EXPECT_EQ(context->windows[0].label, "main");
  EXPECT_EQ(context->windows[0].width, 800.0);
  EXPECT_EQ(context->sql_preload, std::vector<std::string>{"sqlite:medical_data_default.db"});

  const AssetTable& table = context->assets;
  EXPECT_STREQ(resolve_asset(table, "/settings")->path, "/settings/index.html");
  EXPECT_STREQ(resolve_asset(table, "/definitely/not/a/route")->path, "/index.html");
  // Every entry is unpacked, so a damaged one of any type shows up; the policy checks that follow
  // are for HTML only.
  for (const AssetEntry& entry : table.entries) {
    auto body = asset_bytes(table, entry);
    ASSERT_TRUE(body) << body.error();
    if (!std::string_view(entry.path).ends_with(".html")) continue;
    auto page = serve_asset(table, entry.path, "n");
    ASSERT_TRUE(page);
    for (size_t i = 0; i < entry.script_hash_count; ++i)
      EXPECT_NE(page->csp.find(entry.script_hashes[i]), std::string::npos) << entry.path;
    // The page carries the same policy, less what only a header can say.
    std::span<const char* const> hashes(entry.script_hashes, entry.script_hash_count);
    // The nonce is left empty because serve_asset takes one per call, while the text inside the
    // page is fixed.
    std::string in_page = content_security_policy(hashes, "");
    // Browsers ignore frame-ancestors in a meta tag, so the page's copy is expected without it.
    in_page.resize(in_page.size() - std::string_view("; frame-ancestors 'none'").size());
    // The closing quote right after the policy makes the match exact: an extra directive at the
    // end of the page's copy would fail.
    const std::string meta =
        "<meta http-equiv=\"Content-Security-Policy\" content=\"" + in_page + "\"";
    EXPECT_NE(std::string(body->begin(), body->end()).find(meta), std::string::npos) << entry.path;
  }
}

}  // namespace
}  // namespace quorv::shell
