// Answers the host's relayed AI tool calls while a profile is open.
import { invoke, listen } from "@/lib/host";
import { toast } from "@/lib/feedback/toast";
import { hasSessionKey, NO_KEY_DECRYPT } from "@/lib/session/crypto";
import { currentAiSession } from "./profileToken";
import { handleMcpRequest, LOCKED, LOCKED_WHILE_SAVING, type AddedEntry, type McpRequest } from "./tools";

export const REQUEST_EVENT = "quorv:mcp-request";
const ADDED_TOAST_MS = 6_000;

function showAdded({ date, subcategory }: AddedEntry): void {
  toast({
    title: "🤖 Your AI added an entry",
    description: `${subcategory} · ${date} (via AI Access). It's marked as AI-added.`,
    duration: ADDED_TOAST_MS,
  });
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

// A call cut short by a lock or a member switch gets the locked sentence, not
// the words of the store that lost its key under it.
function refusalOf(request: McpRequest, error: unknown): string {
  const message = messageOf(error);
  if (message === LOCKED_WHILE_SAVING) return message;
  const stillOpen = hasSessionKey() && request.session === currentAiSession();
  return stillOpen && message !== NO_KEY_DECRYPT ? message : LOCKED;
}

export async function answerMcpRequest(request: McpRequest): Promise<void> {
  try {
    // A call let in for another sign-in (another member, or before a lock) is not this profile's.
    if (request.session === undefined || request.session !== currentAiSession()) throw new Error(LOCKED);
    const result = await handleMcpRequest(request, showAdded);
    await invoke("mcp_respond", { id: request.id, ok: true, result });
  } catch (error) {
    await invoke("mcp_respond", { id: request.id, ok: false, result: refusalOf(request, error) }).catch(() => undefined);
  }
}

// Subscribes to the relayed calls; resolves with the function that stops.
export async function startMcpAnswerer(): Promise<() => void> {
  try {
    return await listen<McpRequest>(REQUEST_EVENT, (request) => void answerMcpRequest(request));
  } catch (error) {
    console.warn("AI access: could not listen for tool calls:", error);
    return () => {};
  }
}
