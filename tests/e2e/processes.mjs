// The processes under one of ours, read from /proc, so a test can find the
// host a driver started and the helper processes the host started in turn.
import { readdirSync, readFileSync } from "node:fs";
import { basename } from "node:path";

// Each live process as { pid, ppid, name }, `name` being its program's file name.
function allProcesses() {
  return readdirSync("/proc")
    .filter((entry) => /^\d+$/.test(entry))
    .flatMap((pid) => {
      try {
        const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
        // The parent's id follows the state, after the ")" closing the short name.
        const ppid = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
        const name = basename(readFileSync(`/proc/${pid}/cmdline`, "utf8").split("\0")[0]);
        return [{ pid: Number(pid), ppid, name }];
      } catch {
        return []; // it ended while being read
      }
    });
}

// Every process below `root`: its children, theirs, and so on.
export function descendants(root) {
  const all = allProcesses();
  const below = (pid) => all.filter((p) => p.ppid === pid).flatMap((child) => [child, ...below(child.pid)]);
  return below(root);
}

export function isRunning(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
}

export function environmentOf(pid) {
  const entries = readFileSync(`/proc/${pid}/environ`, "utf8").split("\0").filter(Boolean);
  return Object.fromEntries(entries.map((entry) => [entry.slice(0, entry.indexOf("=")), entry.slice(entry.indexOf("=") + 1)]));
}
