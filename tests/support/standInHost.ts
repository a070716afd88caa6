// Test support: a stand-in for the desktop host's bridge, answering commands
// with the given function.
import { vi } from "vitest";

type Answer = (command: string, args: Record<string, unknown>) => unknown;

export function installStandInHost(answer: Answer) {
  const invoke = vi.fn(async (command: string, args: Record<string, unknown>) => answer(command, args));
  Object.assign(globalThis, { __QUORV__: { invoke, listen: () => () => {} } });
  return invoke;
}

export function removeStandInHost(): void {
  delete (globalThis as { __QUORV__?: unknown }).__QUORV__;
}
