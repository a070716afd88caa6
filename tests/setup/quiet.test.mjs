// The set-up's own words on screen, the package manager's in a log: with every
// package missing, a stand-in apt-get that talks as the real one does prints
// nothing of its own, and when it fails its last lines and the log are named.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { chmodSync, copyFileSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const root = new URL("../..", import.meta.url).pathname;

function stub(dir, name, body) {
  writeFileSync(join(dir, name), `#!/bin/sh\n${body}\n`);
  chmodSync(join(dir, name), 0o755);
}

// A project folder with the set-up script, nothing installed as far as dpkg
// knows, and an apt-get that ends with the given exit code.
function project(aptExit) {
  const dir = mkdtempSync(join(tmpdir(), "quorv-setup-"));
  mkdirSync(join(dir, "scripts", "setup.d"), { recursive: true });
  mkdirSync(join(dir, "bin"));
  mkdirSync(join(dir, "node_modules"));
  for (const file of ["setup.sh", "quietly.sh"]) copyFileSync(join(root, "scripts", file), join(dir, "scripts", file));
  writeFileSync(join(dir, "scripts", "node.sh"), "exit 0\n");
  writeFileSync(join(dir, "package-lock.json"), "{}");
  writeFileSync(join(dir, "node_modules", ".package-lock.json"), "{}");
  stub(join(dir, "bin"), "dpkg-query", "exit 1");
  stub(join(dir, "bin"), "sudo", 'exec "$@"');
  stub(join(dir, "bin"), "id", "echo 0");
  stub(
    join(dir, "bin"),
    "apt-get",
    `for n in 1 2 3 4 5 6 7 8 9 10; do echo "Preparing to unpack .../lib$n.deb ..."; echo "Setting up lib$n ..."; done\n[ "$1" = install ] && echo "E: Unable to fetch some archives" >&2 && exit ${aptExit}\nexit 0`,
  );
  return dir;
}

const setup = (dir) =>
  spawnSync("bash", [join(dir, "scripts", "setup.sh")], {
    encoding: "utf8",
    env: { ...process.env, PATH: `${join(dir, "bin")}:${process.env.PATH}` },
  });

test("the package manager's lines go to the log the set-up names", () => {
  const dir = project(0);
  const run = setup(dir);
  assert.equal(run.status, 0, run.stdout + run.stderr);
  const log = join(dir, ".deps", "logs", "apt.log");
  assert.match(run.stdout, /setup: installing \d+ Debian packages/);
  assert.ok(run.stdout.includes(log), run.stdout);
  assert.doesNotMatch(run.stdout + run.stderr, /Setting up|Preparing to unpack/);
  assert.match(readFileSync(log, "utf8"), /Setting up lib10/);
});

test("a failing step shows its last lines and where the rest is", () => {
  const dir = project(100);
  const run = setup(dir);
  assert.notEqual(run.status, 0);
  assert.match(run.stderr, /setup: this step failed \(exit code 100\)/);
  assert.match(run.stderr, /E: Unable to fetch some archives/);
  assert.ok(run.stderr.includes(join(dir, ".deps", "logs", "apt.log")), run.stderr);
});
