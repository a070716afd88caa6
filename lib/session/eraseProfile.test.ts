import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { installStandInHost, removeStandInHost } from "@/tests/support/standInHost";
import { PREF_KEYS } from "@/lib/prefKeys";
import { TOKEN_PREF } from "@/lib/mcp/profileToken";
import { setPref } from "@/lib/prefs";
import { db } from "@/lib/store";
import { saveRow } from "@/lib/store/rows";
import { clearNamespace, clearSessionKey, encryptValue, NAMESPACE_KEY, unlockProfile } from "./crypto";
import { firstRunScreen, markWelcomeSeen } from "./firstRun";
import { eraseOpenProfile, LOGIN_KEYS } from "./eraseProfile";

const PARENT = "1111";
const TEEN = "2222";

async function signIn(pin: string): Promise<string> {
  clearSessionKey();
  clearNamespace();
  return unlockProfile(pin);
}

// One key of every kind the pages keep under a profile's namespace, by the key table.
function profileKeys(namespace: string): string[] {
  return PREF_KEYS.filter((entry) => entry.scope === "profile" && entry.naming !== "global").map(({ key, naming }) => {
    if (naming === "pref") return `quorv-pref:${namespace}:${key}`;
    if (naming === "perDay") return `${key}${namespace}-2026-03-04`;
    return `${key}${namespace}`;
  });
}

const deviceKeys = () => PREF_KEYS.filter((entry) => entry.scope === "device").map(({ key }) => key);

// A profile with a row, a sealed AI token and one key of every kind.
async function fill(pin: string, token: string): Promise<string> {
  const namespace = await signIn(pin);
  await saveRow({ date: "2026-03-04", category: "tracker", subcategory: "pain" }, { entries: [{ id: pin }] });
  setPref(TOKEN_PREF, await encryptValue(token));
  for (const key of profileKeys(namespace)) if (localStorage.getItem(key) === null) localStorage.setItem(key, pin);
  markWelcomeSeen();
  return namespace;
}

let storage: Storage;
let calls: [string, Record<string, unknown>][];
beforeEach(() => {
  storage = resetBrowserStorage();
  calls = [];
  installStandInHost((command, args) => {
    calls.push([command, args]);
    if (command === "sync_list_peers") return args.pin === PARENT ? [{ peer_id: "parent-laptop" }] : [{ peer_id: "teen-phone" }];
    if (command === "mcp_retire_token") return { enabled: true, running: true, port: 47320, url: null };
    return null;
  });
});
afterEach(removeStandInHost);

const allKeys = () => Array.from({ length: storage.length }, (_, i) => storage.key(i)!).sort();

describe("deleting a profile", () => {
  it("removes every key under its namespace and nothing of another profile or of the device", async () => {
    const teen = await fill(TEEN, "teen-token");
    for (const key of [...deviceKeys(), ...LOGIN_KEYS]) storage.setItem(key, "device");
    const parent = await fill(PARENT, "parent-token");
    const before = allKeys();
    const parentKeys = before.filter((key) => key.includes(parent));
    expect(parentKeys.length).toBeGreaterThan(profileKeys(parent).length); // its salt and flags too

    await eraseOpenProfile(PARENT);

    // Gone: the parent's keys, and who logged in last.
    const loginKeys = [...LOGIN_KEYS, NAMESPACE_KEY];
    expect(allKeys()).toEqual(before.filter((key) => !key.includes(parent) && !loginKeys.includes(key)));
    expect(allKeys().filter((key) => key.includes(teen)).length).toBe(before.filter((key) => key.includes(teen)).length);
    expect(calls).toContainEqual(["mcp_retire_token", { token: "parent-token" }]);
    expect(calls).toContainEqual(["sync_remove_peer", { peerId: "parent-laptop", pin: PARENT }]);
    expect(calls.filter(([command, args]) => command === "sync_remove_peer" && args.peerId === "teen-phone")).toEqual([]);
    expect(calls.at(-1)).toEqual(["sync_withdraw_snapshot", { pin: PARENT }]);
  });

  it("leaves the other profile's records, and signing in with the erased PIN is a first visit", async () => {
    await fill(TEEN, "teen-token");
    await fill(PARENT, "parent-token");
    await eraseOpenProfile(PARENT);

    await signIn(TEEN);
    expect(await db.daily_data.count()).toBe(1);
    await signIn(PARENT);
    expect(await db.daily_data.count()).toBe(0);
    expect(await firstRunScreen()).toBe("welcome");
    expect(storage.getItem(`quorv-pref:${await signIn(PARENT)}:quorv-mcp-profile-allowed`)).toBeNull();
  });

  it("stops before erasing anything of the profile's data when the host refuses a step", async () => {
    const parent = await fill(PARENT, "parent-token");
    installStandInHost((command) => {
      if (command === "sync_list_peers") throw "peer store unreadable";
      return { enabled: true, running: true, port: 47320, url: null };
    });
    await expect(eraseOpenProfile(PARENT)).rejects.toBe("peer store unreadable");
    expect(await db.daily_data.count()).toBe(1);
    expect(storage.getItem(`qv.salt.${parent}`)).not.toBeNull();
  });
});
