// Turns the page export into data compiled into the host: every file
// brotli-compressed into one blob, a sorted path table, and for each HTML page
// the CSP hashes of its inline scripts in document order.
//
// usage: node scripts/embed-assets.mjs <export dir> <output dir> [--late-script <page>]
// --late-script appends an inline script to that page after its hashes were
// taken; the automation build uses it to prove such a script is refused.
import { createHash } from "node:crypto";
import { mkdirSync, readdirSync, readFileSync, writeFileSync, existsSync } from "node:fs";
import { join, relative, sep } from "node:path";
import { brotliCompressSync, constants } from "node:zlib";

export const LATE_SCRIPT = "<script>window.__quorvLateScriptRan = true;</script>";

// The text of every inline <script> element (no src attribute), in order.
export function inlineScripts(html) {
  const scripts = [];
  const pattern = /<script\b([^>]*)>([\s\S]*?)<\/script\s*>/gi;
  for (const match of html.matchAll(pattern)) {
    if (/\ssrc\s*=/i.test(` ${match[1]}`)) continue;
    scripts.push(match[2]);
  }
  return scripts;
}

export function cspHash(scriptText) {
  return `'sha256-${createHash("sha256").update(scriptText, "utf8").digest("base64")}'`;
}

function listFiles(root, dir = root) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const full = join(dir, entry.name);
    if (entry.isDirectory()) return listFiles(root, full);
    return entry.isFile() ? ["/" + relative(root, full).split(sep).join("/")] : [];
  });
}

function compress(bytes, path) {
  // Images and fonts are already compressed: a light setting saves build time.
  const dense = /\.(png|jpe?g|gif|webp|avif|woff2?|ico)$/i.test(path);
  return brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: dense ? 4 : 11,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  });
}

const cString = (text) => JSON.stringify(text).replace(/\?/g, "\\?");

function writeIfChanged(path, content) {
  if (existsSync(path) && readFileSync(path).equals(Buffer.from(content))) return;
  writeFileSync(path, content);
}

function main(argv) {
  const [exportDir, outDir, ...rest] = argv;
  if (!exportDir || !outDir) throw new Error("usage: embed-assets.mjs <export dir> <output dir> [--late-script <page>]");
  const lateIndex = rest.indexOf("--late-script");
  const latePage = lateIndex >= 0 ? rest[lateIndex + 1] : undefined;
  mkdirSync(outDir, { recursive: true });

  const paths = listFiles(exportDir).sort((a, b) => (Buffer.from(a) < Buffer.from(b) ? -1 : 1));
  if (!paths.includes("/index.html")) throw new Error(`${exportDir} has no index.html`);
  const chunks = [];
  const entries = [];
  let offset = 0;
  for (const path of paths) {
    let bytes = readFileSync(join(exportDir, path.slice(1)));
    let hashes = [];
    if (path.endsWith(".html")) {
      const html = bytes.toString("utf8");
      hashes = inlineScripts(html).map(cspHash);
      if (path === latePage) bytes = Buffer.from(html.replace("</body>", `${LATE_SCRIPT}</body>`), "utf8");
    }
    const packed = compress(bytes, path);
    entries.push({ path, offset, packed: packed.length, size: bytes.length, hashes });
    chunks.push(packed);
    offset += packed.length;
  }

  writeIfChanged(join(outDir, "assets.bin"), Buffer.concat(chunks));
  const lines = [
    "// Generated from the page export. Do not edit.",
    '#include "shell/assets.h"',
    "",
    'extern "C" const uint8_t quorv_asset_blob[];',
    'extern "C" const uint8_t quorv_asset_blob_end[];',
    "",
    "namespace quorv::shell {",
    "namespace {",
  ];
  entries.forEach((entry, i) => {
    if (entry.hashes.length)
      lines.push(`const char* const kHashes${i}[] = {${entry.hashes.map(cString).join(", ")}};`);
  });
  lines.push("const AssetEntry kEntries[] = {");
  entries.forEach((entry, i) => {
    const hashes = entry.hashes.length ? `kHashes${i}, ${entry.hashes.length}` : "nullptr, 0";
    lines.push(`    {${cString(entry.path)}, ${entry.offset}, ${entry.packed}, ${entry.size}, ${hashes}},`);
  });
  lines.push(
    "};",
    "}  // namespace",
    "",
    "std::span<const AssetEntry> embedded_assets() { return kEntries; }",
    "std::span<const uint8_t> embedded_blob() {",
    "  return {quorv_asset_blob, static_cast<size_t>(quorv_asset_blob_end - quorv_asset_blob)};",
    "}",
    "",
    "}  // namespace quorv::shell",
    "",
  );
  writeIfChanged(join(outDir, "assets_table.cpp"), lines.join("\n"));
  const blobPath = join(outDir, "assets.bin").replace(/\\/g, "/");
  writeIfChanged(
    join(outDir, "assets_blob.S"),
    [
      '.section .rodata',
      '.global quorv_asset_blob',
      '.global quorv_asset_blob_end',
      '.balign 16',
      'quorv_asset_blob:',
      `.incbin "${blobPath}"`,
      'quorv_asset_blob_end:',
      '.byte 0',
      '.section .note.GNU-stack,"",@progbits',
      '',
    ].join("\n"),
  );
  console.log(`embedded ${entries.length} files, ${offset} compressed bytes`);
}

if (import.meta.url === `file://${process.argv[1]}`) main(process.argv.slice(2));
