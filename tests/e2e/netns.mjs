// Two network namespaces, one for each of two desktop hosts: joined by a link
// of their own on which each is the other's default route, so each host finds
// its own address there as on a home network; and each reachable from here by
// a link of its own, on which its WebDriver answers. Needs root: where
// namespaces cannot be made, gives null.
import { execFileSync } from "node:child_process";

const ip = (...args) => execFileSync("ip", args, { stdio: "ignore" });

export function twoNamespaces() {
  const id = String(process.pid % 100_000);
  const subnet = 1 + (process.pid % 250);
  const names = [`qv${id}a`, `qv${id}b`];
  const remove = () => {
    for (const name of names) {
      try {
        ip("netns", "del", name);
      } catch {
        // not made
      }
    }
  };
  try {
    for (const name of names) ip("netns", "add", name);
    const [a, b] = names;
    ip("link", "add", `${a}x`, "type", "veth", "peer", "name", `${b}x`);
    for (const [i, name] of names.entries()) {
      const shared = `${name}x`;
      const toHere = `${name}h`;
      ip("link", "set", shared, "netns", name);
      ip("-n", name, "link", "set", "lo", "up");
      ip("-n", name, "addr", "add", `10.79.${subnet}.${i + 1}/24`, "dev", shared);
      ip("-n", name, "link", "set", shared, "up");
      ip("link", "add", `${name}r`, "type", "veth", "peer", "name", toHere);
      ip("link", "set", toHere, "netns", name);
      ip("addr", "add", `10.80.${subnet}.${4 * i + 1}/30`, "dev", `${name}r`);
      ip("link", "set", `${name}r`, "up");
      ip("-n", name, "addr", "add", `10.80.${subnet}.${4 * i + 2}/30`, "dev", toHere);
      ip("-n", name, "link", "set", toHere, "up");
    }
    ip("-n", a, "route", "add", "default", "via", `10.79.${subnet}.2`);
    ip("-n", b, "route", "add", "default", "via", `10.79.${subnet}.1`);
  } catch {
    remove();
    return null;
  }
  return {
    devices: names.map((name, i) => ({ name, address: `10.80.${subnet}.${4 * i + 2}` })),
    remove,
  };
}
