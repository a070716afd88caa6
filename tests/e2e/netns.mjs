// Network namespaces for desktop hosts, each reachable from here by a link of
// its own on which its WebDriver answers, and each finding its own address on
// a network it shares with the others, as on a home network. Needs root: where
// namespaces cannot be made, they give null.
import { execFileSync } from "node:child_process";

const ip = (...args) => execFileSync("ip", args, { stdio: "ignore" });

// Makes a namespace of each of `names`, linked to here, and what `join` adds
// (in `others`, namespaces without a link to here), or nothing when a step
// fails. `subnet` numbers the addresses of this test process's namespaces.
function makeNamespaces(names, subnet, join, others = []) {
  const remove = () => {
    for (const name of [...names, ...others]) {
      try {
        ip("netns", "del", name);
      } catch {
        // not made
      }
    }
  };
  try {
    for (const [i, name] of names.entries()) {
      ip("netns", "add", name);
      ip("-n", name, "link", "set", "lo", "up");
      const toHere = `${name}h`;
      ip("link", "add", `${name}r`, "type", "veth", "peer", "name", toHere);
      ip("link", "set", toHere, "netns", name);
      ip("addr", "add", `10.80.${subnet}.${4 * i + 1}/30`, "dev", `${name}r`);
      ip("link", "set", `${name}r`, "up");
      ip("-n", name, "addr", "add", `10.80.${subnet}.${4 * i + 2}/30`, "dev", toHere);
      ip("-n", name, "link", "set", toHere, "up");
    }
    join();
  } catch {
    remove();
    return null;
  }
  return { devices: names.map((name, i) => ({ name, address: `10.80.${subnet}.${4 * i + 2}` })), remove };
}

const place = () => ({ id: String(process.pid % 100_000), subnet: 1 + (process.pid % 250) });

// Two devices joined by a link of their own on which each is the other's default route.
export function twoNamespaces() {
  const { id, subnet } = place();
  const [a, b] = [`qv${id}a`, `qv${id}b`];
  return makeNamespaces([a, b], subnet, () => {
    ip("link", "add", `${a}x`, "type", "veth", "peer", "name", `${b}x`);
    for (const [i, name] of [a, b].entries()) {
      ip("link", "set", `${name}x`, "netns", name);
      ip("-n", name, "addr", "add", `10.79.${subnet}.${i + 1}/24`, "dev", `${name}x`);
      ip("-n", name, "link", "set", `${name}x`, "up");
    }
    ip("-n", a, "route", "add", "default", "via", `10.79.${subnet}.2`);
    ip("-n", b, "route", "add", "default", "via", `10.79.${subnet}.1`);
  });
}

// `count` devices on one network: a bridge in a namespace of its own, the
// devices' default route.
export function namespacesOnOneNetwork(count) {
  const { id, subnet } = place();
  const hub = `qv${id}n`;
  const names = Array.from({ length: count }, (_, i) => `qv${id}${String.fromCharCode(97 + i)}`);
  return makeNamespaces(names, subnet, () => {
    ip("netns", "add", hub);
    ip("-n", hub, "link", "add", "hub", "type", "bridge");
    ip("-n", hub, "addr", "add", `10.79.${subnet}.254/24`, "dev", "hub");
    ip("-n", hub, "link", "set", "hub", "up");
    for (const [i, name] of names.entries()) {
      ip("link", "add", `${name}x`, "type", "veth", "peer", "name", `${name}p`);
      ip("link", "set", `${name}x`, "netns", name);
      ip("link", "set", `${name}p`, "netns", hub);
      ip("-n", hub, "link", "set", `${name}p`, "master", "hub");
      ip("-n", hub, "link", "set", `${name}p`, "up");
      ip("-n", name, "addr", "add", `10.79.${subnet}.${i + 1}/24`, "dev", `${name}x`);
      ip("-n", name, "link", "set", `${name}x`, "up");
      ip("-n", name, "route", "add", "default", "via", `10.79.${subnet}.254`);
    }
  }, [hub]);
}
