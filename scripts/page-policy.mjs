// Writes the pages' content-security policy (src/shell/page_policy.txt) into
// the exported index.html as a meta tag, with the hashes of the page's inline
// scripts, so the plain web build is held to the policy the host sends. A meta
// tag applies only to what follows it: it goes first in the head.
//
// usage: node scripts/page-policy.mjs <export dir>
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { cspHash, inlineScripts } from "./embed-assets.mjs";

const POLICY_FILE = new URL("../src/shell/page_policy.txt", import.meta.url);

export function pagePolicy(scriptHashes) {
  return readFileSync(POLICY_FILE, "utf8")
    .split("\n")
    .filter((line) => line !== "" && !line.startsWith("#"))
    .map((line) => (line.startsWith("script-src ") ? [line, ...scriptHashes].join(" ") : line))
    .join("; ");
}

function main([exportDir]) {
  if (!exportDir) throw new Error("usage: page-policy.mjs <export dir>");
  const path = join(exportDir, "index.html");
  const html = readFileSync(path, "utf8");
  if (html.includes('http-equiv="Content-Security-Policy"')) throw new Error(`${path} already has a policy`);
  const policy = pagePolicy(inlineScripts(html).map(cspHash));
  const meta = `<meta http-equiv="Content-Security-Policy" content="${policy}" />`;
  const withPolicy = html.replace(/<head>/i, (head) => `${head}\n    ${meta}`);
  if (withPolicy === html) throw new Error(`${path} has no <head>`);
  writeFileSync(path, withPolicy);
}

if (import.meta.url === `file://${process.argv[1]}`) main(process.argv.slice(2));
