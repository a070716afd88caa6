// The one door to the native host. Outside the desktop app the bridge is
// absent: `isDesktopApp` is false, `invoke` rejects and `listen` does nothing.

// A long text kept as the pieces it was written or fetched in: joining a whole
// profile into one string holds the page while it runs. The bridge sends such
// a text a piece at a time, and hands the long texts of an answer back this
// way when asked to.
const PIECES = Symbol.for("quorv.text-in-pieces");
export type TextInPieces = { readonly [PIECES]: readonly string[] };
export type LongText = string | TextInPieces;

export const textInPieces = (pieces: readonly string[]): TextInPieces => ({ [PIECES]: pieces });
export const piecesOf = (text: LongText): readonly string[] => (typeof text === "string" ? [text] : text[PIECES]);
export const lengthOf = (text: LongText): number => piecesOf(text).reduce((sum, piece) => sum + piece.length, 0);
export const wholeText = (text: LongText): string => (typeof text === "string" ? text : text[PIECES].join(""));

// `longTextsInPieces`: the answer's long strings come back as TextInPieces.
export type InvokeOptions = { longTextsInPieces?: boolean };

type Bridge = {
  invoke(command: string, args: Record<string, unknown>, options?: InvokeOptions): Promise<unknown>;
  listen(event: string, handler: (payload: unknown) => void): () => void;
};

function bridge(): Bridge | undefined {
  return (globalThis as { __QUORV__?: Bridge }).__QUORV__;
}

export const NOT_DESKTOP = "This needs the Quorvane desktop app.";

export function isDesktopApp(): boolean {
  return bridge() !== undefined;
}

// Calls a host command. Resolves with its JSON answer; rejects with the host's
// error text (a plain string). A TextInPieces in `args` arrives as one string.
export function invoke<T = unknown>(command: string, args: Record<string, unknown> = {}, options?: InvokeOptions): Promise<T> {
  const host = bridge();
  if (!host) return Promise.reject(NOT_DESKTOP);
  return (options ? host.invoke(command, args, options) : host.invoke(command, args)) as Promise<T>;
}

// Listens to a host event; resolves with the function that stops listening.
export async function listen<T = unknown>(event: string, handler: (payload: T) => void): Promise<() => void> {
  const host = bridge();
  if (!host) return () => {};
  return host.listen(event, (payload) => handler(payload as T));
}

// What the host awaits before it closes the window or quits, at most a few
// seconds: the writes the page still has to make, so none is cut short by
// the end of its process.
export function beforeHostCloses(writes: () => Promise<unknown>): void {
  (globalThis as { __QUORV_BEFORE_CLOSE__?: () => Promise<unknown> }).__QUORV_BEFORE_CLOSE__ = writes;
}

// The reason codes the host puts in a sync outcome's `reason`. Some carry a
// cause after a colon ("unreachable:…", "bad_body:…"); `reasonCode` gives the code alone.
export type HostReason =
  | "ok"
  | "bad_auth"
  | "peer_not_found"
  | "bad_body"
  | "snapshot_missing"
  | "pin_mismatch"
  | "clock_skew"
  | "replayed_request"
  | "no_known_ip"
  | "local_pin_mismatch"
  | "unreachable"
  | "unreachable_cleared"
  | `http_${number}`;

export function reasonCode(reason: string | null | undefined): HostReason | undefined {
  if (!reason) return undefined;
  return reason.split(":", 1)[0] as HostReason;
}
