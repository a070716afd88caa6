// Which of this profile's pictures each paired device was last seen to hold,
// taken from the picture list of its latest snapshot merged here. A snapshot
// carries the bytes of the pictures some device lacks (pictures.ts); a device
// not heard from for a month is left out, as is one only ever seen as an old
// or plain peer (its list says nothing of bytes, so nothing is sent for it).
export const PICTURE_HOLDS_KEY = "quorv-picture-holds-";
const FORGET_AFTER_MS = 30 * 86_400_000;

type Seen = { at: number; keys: string[] };
type Holds = { [peerId: string]: Seen };

const isSeen = (value: unknown): value is Seen => {
  const seen = value as Partial<Seen> | null;
  return typeof seen === "object" && seen !== null && typeof seen.at === "number" && Array.isArray(seen.keys) && seen.keys.every((k) => typeof k === "string");
};

function read(namespace: string, now: number): Holds {
  try {
    const parsed: unknown = JSON.parse(localStorage.getItem(PICTURE_HOLDS_KEY + namespace) ?? "{}");
    if (typeof parsed !== "object" || parsed === null || Array.isArray(parsed)) return {};
    return Object.fromEntries(Object.entries(parsed).filter(([, seen]) => isSeen(seen) && now - seen.at < FORGET_AFTER_MS));
  } catch {
    return {};
  }
}

/** Notes the pictures a paired device holds, from the snapshot of it just merged. */
export function notePeerHolds(namespace: string, peerId: string, keys: readonly string[], now = Date.now()): void {
  try {
    localStorage.setItem(PICTURE_HOLDS_KEY + namespace, JSON.stringify({ ...read(namespace, now), [peerId]: { at: now, keys: [...new Set(keys)] } }));
  } catch {
    // Unnoted, the pictures are sent again: a cost, never a loss.
  }
}

/**
 * Whether a picture is wanted by a device this profile syncs with: one known
 * here that lacked it in its latest snapshot, or one of `syncingWith` that no
 * snapshot has been seen from yet.
 */
export function pictureWanted(namespace: string, syncingWith: readonly string[] = [], now = Date.now()): (key: string) => boolean {
  const holds = read(namespace, now);
  const held = Object.values(holds).map((seen) => new Set(seen.keys));
  const unknownPeer = syncingWith.some((peerId) => !(peerId in holds));
  return (key) => unknownPeer || held.some((keys) => !keys.has(key));
}
