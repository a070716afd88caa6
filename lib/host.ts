// The one door to the native host. Outside the desktop app the bridge is
// absent: `isDesktopApp` is false, `invoke` rejects and `listen` does nothing.

type Bridge = {
  invoke(command: string, args: Record<string, unknown>): Promise<unknown>;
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
// error text (a plain string).
export function invoke<T = unknown>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  const host = bridge();
  if (!host) return Promise.reject(NOT_DESKTOP);
  return host.invoke(command, args) as Promise<T>;
}

// Listens to a host event; resolves with the function that stops listening.
export async function listen<T = unknown>(event: string, handler: (payload: T) => void): Promise<() => void> {
  const host = bridge();
  if (!host) return () => {};
  return host.listen(event, (payload) => handler(payload as T));
}
