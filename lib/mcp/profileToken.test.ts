import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { installStandInHost, removeStandInHost } from "@/tests/support/standInHost";
import { clearNamespace, clearSessionKey, unlockProfile } from "@/lib/session/crypto";
import { setPref } from "@/lib/prefs";
import { answerMcpRequest } from "./answerer";
import { chooseAccessLevel, currentAiSession, readProfileToken, signInAiAccess, signOutAiAccess } from "./profileToken";
import { ACCESS_PREF, LOCKED } from "./tools";

// A stand-in for the host's token bookkeeping: the tokens it issued, the one
// session, and the answers the pages sent back.
function tokenHost() {
  const known = new Set<string>();
  const answers: unknown[] = [];
  let issued = 0;
  let sessions = 0;
  let session: { token: string; number: number } | undefined;
  const status = () => ({ enabled: known.size > 0, running: known.size > 0, port: 47320, url: null });
  const invoke = installStandInHost((command, args) => {
    switch (command) {
      case "mcp_issue_token": {
        if (typeof args.previous === "string") known.delete(args.previous);
        const token = `token-${++issued}`.padEnd(64, "0");
        known.add(token);
        session = { token, number: ++sessions };
        return { token, status: status() };
      }
      case "mcp_open_session":
        if (!known.has(args.token as string)) throw "AI access: this profile's token is not known on this computer";
        session = { token: args.token as string, number: ++sessions };
        return { session: session.number };
      case "mcp_close_session":
        session = undefined;
        return null;
      case "mcp_retire_token":
        known.delete(args.token as string);
        if (session?.token === args.token) session = undefined;
        return status();
      case "mcp_respond":
        answers.push(args);
        return null;
      default:
        return status();
    }
  });
  return { known, answers, invoke, session: () => session };
}

async function signIn(pin: string) {
  clearSessionKey();
  clearNamespace();
  await unlockProfile(pin);
}

let storage: Storage;
beforeEach(() => {
  storage = resetBrowserStorage();
});
afterEach(removeStandInHost);

const allStored = () => Array.from({ length: storage.length }, (_, i) => storage.getItem(storage.key(i)!) ?? "").join("\n");

describe("each profile's own AI-access token", () => {
  it("gives each member a token of their own, sealed so that no other member can read it", async () => {
    const host = tokenHost();
    await signIn("1111");
    const parent = (await chooseAccessLevel("readwrite")).token!;
    await signIn("2222");
    expect(await readProfileToken()).toBeUndefined();
    const teen = (await chooseAccessLevel("read")).token!;
    expect(teen).not.toBe(parent);
    expect(host.known).toEqual(new Set([parent, teen]));
    expect(allStored()).not.toContain(parent);
    expect(allStored()).not.toContain(teen);
    await signIn("1111");
    expect(await readProfileToken()).toBe(parent);
  });

  it("answers a relayed call only in the session it was let in for", async () => {
    const host = tokenHost();
    await signIn("1111");
    await chooseAccessLevel("read");
    const mine = currentAiSession();
    await answerMcpRequest({ id: 1, tool: "quorv_today", session: mine });
    await answerMcpRequest({ id: 2, tool: "quorv_today", session: (mine ?? 0) + 1 });
    await answerMcpRequest({ id: 3, tool: "quorv_today" });
    await signOutAiAccess();
    await answerMcpRequest({ id: 4, tool: "quorv_today", session: mine });
    expect(host.answers).toEqual([
      expect.objectContaining({ id: 1, ok: true }),
      { id: 2, ok: false, result: LOCKED },
      { id: 3, ok: false, result: LOCKED },
      { id: 4, ok: false, result: LOCKED },
    ]);
    expect(host.session()).toBeUndefined();
  });

  it("signs in with the profile's token, and gives a new one where the host does not know it", async () => {
    const host = tokenHost();
    await signIn("1111");
    const first = (await chooseAccessLevel("read")).token!;
    await signOutAiAccess();
    await signInAiAccess();
    expect(host.session()?.token).toBe(first);
    host.known.clear(); // the host's tokens file was lost
    await signOutAiAccess();
    await signInAiAccess();
    const renewed = await readProfileToken();
    expect(renewed).not.toBe(first);
    expect(host.session()?.token).toBe(renewed);
  });

  it("turned on before tokens were per profile: the first sign-in makes this profile's token", async () => {
    const host = tokenHost();
    await signIn("1111");
    setPref(ACCESS_PREF, "readwrite");
    await signInAiAccess();
    expect(host.known.size).toBe(1);
    expect(host.session()?.token).toBe(await readProfileToken());
  });

  it("off retires the token on the host and here, and a profile with access off signs nobody in", async () => {
    const host = tokenHost();
    await signIn("1111");
    const token = (await chooseAccessLevel("read")).token!;
    await chooseAccessLevel("off");
    expect(host.known.has(token)).toBe(false);
    expect(await readProfileToken()).toBeUndefined();
    expect(currentAiSession()).toBeUndefined();
    host.invoke.mockClear();
    await signInAiAccess();
    expect(host.invoke).not.toHaveBeenCalled();
  });
});
