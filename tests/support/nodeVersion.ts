// Vitest's global set-up: the tests run only on the Node.js that package.json
// names ("engines", ">=X.Y.Z"), the one every make target puts first on PATH.
// An older one fails sound tests as if the code were wrong: Node 20 decodes
// "windows-1252" as Latin-1, bytes 0x80 to 0x9F as control characters, so a
// text file that reads alike in Windows-1250 and -1252 is taken as surely 1250.
import { readFileSync } from "node:fs";

const parts = (version: string) => version.split(".").map(Number);

function isOlder(have: string, minimum: string): boolean {
  const [a, b] = [parts(have), parts(minimum)];
  const differing = a.findIndex((part, at) => part !== b[at]);
  return differing >= 0 && a[differing] < b[differing];
}

export default function refuseOlderNode(): void {
  const { engines } = JSON.parse(readFileSync(new URL("../../package.json", import.meta.url), "utf8")) as { engines: { node: string } };
  const minimum = engines.node.replace(/^>=/, "");
  const have = process.versions.node;
  if (isOlder(have, minimum))
    throw new Error(
      `The tests need Node.js ${minimum} or newer (package.json "engines"); this is Node.js ${have} at ${process.execPath}. ` +
        "Put .deps/node/bin first on PATH, as the Makefile does.",
    );
}
