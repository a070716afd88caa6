// This profile's own AI-access token. The host knows tokens by their digest
// only; the page keeps the token sealed with the profile's key in its
// preferences, so another member on this computer can neither read it nor
// use it. While the profile is open the host holds its session: a tool call is
// answered only in the session it was let in for.
import { invoke } from "@/lib/host";
import { getPref, removePref, setPref } from "@/lib/prefs";
import { currentNamespace, decryptValue, encryptValue } from "@/lib/session/crypto";
import { parseMcpStatus, setMcpAccessLevel, type McpStatus } from "./status";
import { getMcpAccessLevel, type AccessLevel } from "./tools";

export const TOKEN_PREF = "quorv-mcp-token";

type OpenLevel = Exclude<AccessLevel, "off">;

let session: { namespace: string; number: number } | undefined;

// The session of the profile open now, or none while locked or switched off.
export function currentAiSession(): number | undefined {
  return session && session.namespace === currentNamespace() ? session.number : undefined;
}

export async function readProfileToken(): Promise<string | undefined> {
  const sealed = getPref(TOKEN_PREF);
  if (!sealed) return undefined;
  const token = await decryptValue(sealed);
  return typeof token === "string" && token !== "" ? token : undefined;
}

async function openSession(token: string, level: OpenLevel): Promise<void> {
  const namespace = currentNamespace();
  const { session: number } = await invoke<{ session: number }>("mcp_open_session", { token, level });
  if (namespace) session = { namespace, number };
}

// A new token for this profile in place of its old one, which stops working at once.
export async function issueProfileToken(level: OpenLevel): Promise<{ token: string; status: McpStatus }> {
  const namespace = currentNamespace();
  const previous = (await readProfileToken()) ?? null;
  const answer = await invoke<{ token: string; status: unknown }>("mcp_issue_token", { previous, level });
  setPref(TOKEN_PREF, await encryptValue(answer.token, namespace));
  await openSession(answer.token, level);
  return { token: answer.token, status: parseMcpStatus(answer.status) };
}

// Turns access off for this profile: its token is forgotten by the host and here.
export async function retireProfileToken(): Promise<McpStatus> {
  setMcpAccessLevel("off");
  session = undefined;
  const token = await readProfileToken();
  const status = token ? await invoke("mcp_retire_token", { token }) : await invoke("mcp_get_status");
  removePref(TOKEN_PREF);
  return parseMcpStatus(status);
}

// Sets this profile's level; the first level that is not off makes its token.
// The choice is kept when the host refuses: the next sign-in tries again.
export async function chooseAccessLevel(level: AccessLevel): Promise<{ token?: string; status: McpStatus }> {
  if (level === "off") return { status: await retireProfileToken() };
  setMcpAccessLevel(level);
  const token = await readProfileToken();
  if (!token) return issueProfileToken(level);
  try {
    await openSession(token, level);
  } catch {
    return issueProfileToken(level);
  }
  return { token, status: parseMcpStatus(await invoke("mcp_set_enabled", { enabled: true })) };
}

// At sign-in: lets the host answer this profile's AI client while it is open.
// A profile whose access is on but whose token is missing or unknown to the
// host (turned on before each profile had its own) is given a new one.
export async function signInAiAccess(): Promise<void> {
  const level = getMcpAccessLevel();
  if (level === "off") return;
  const token = await readProfileToken();
  if (!token) {
    await issueProfileToken(level);
    return;
  }
  await openSession(token, level).catch(() => issueProfileToken(level));
}

// At lock and logout: the host answers this profile's client as locked.
export async function signOutAiAccess(): Promise<void> {
  session = undefined;
  await invoke("mcp_close_session").catch(() => undefined);
}
