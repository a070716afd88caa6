// The toast store: module state with subscribers, so that any module (also a
// plain function outside components) can show a message. At most one toast is
// on screen; a new one replaces it, except that a toast of background work is
// shown beside an open one answering something the person did.
import type { ReactNode } from "react";

export const DEFAULT_TOAST_DURATION_MS = 5_000;
const REMOVE_DELAY_MS = 1_000_000;

export type ToastOptions = {
  title?: ReactNode;
  description?: ReactNode;
  action?: ReactNode;
  duration?: number;
  variant?: "default" | "destructive";
  // Tells of work the person did not ask for (a push merged from the inbox):
  // it never takes the place of an open toast answering what they did.
  background?: boolean;
};

export type ToastItem = ToastOptions & { id: string; open: boolean; onOpenChange: (open: boolean) => void };
export type ToastState = { toasts: ToastItem[] };
export type ToastHandle = { id: string; dismiss: () => void; update: (fields: ToastOptions) => void };

let counter = 0;
let state: ToastState = { toasts: [] };
const subscribers = new Set<(state: ToastState) => void>();
const removals = new Map<string, ReturnType<typeof setTimeout>>();

function nextId(): string {
  counter = (counter + 1) % Number.MAX_SAFE_INTEGER;
  return String(counter);
}

function publish(next: ToastState): void {
  state = next;
  for (const subscriber of subscribers) subscriber(state);
}

function scheduleRemoval(id: string): void {
  if (removals.has(id)) return;
  removals.set(
    id,
    setTimeout(() => {
      removals.delete(id);
      removeToast(id);
    }, REMOVE_DELAY_MS),
  );
}

export function removeToast(id?: string): void {
  publish({ toasts: id === undefined ? [] : state.toasts.filter((t) => t.id !== id) });
}

export function dismissToast(id?: string): void {
  for (const t of state.toasts) if (id === undefined || t.id === id) scheduleRemoval(t.id);
  publish({ toasts: state.toasts.map((t) => (id === undefined || t.id === id ? { ...t, open: false } : t)) });
}

export function toast(options: ToastOptions): ToastHandle {
  const id = nextId();
  const update = (fields: ToastOptions) =>
    publish({ toasts: state.toasts.map((t) => (t.id === id ? { ...t, ...fields } : t)) });
  const dismiss = () => dismissToast(id);
  const item: ToastItem = { ...options, id, open: true, onOpenChange: (open) => open || dismiss() };
  const answer = options.background ? state.toasts.filter((t) => t.open && !t.background).slice(0, 1) : [];
  publish({ toasts: [item, ...answer] });
  return { id, dismiss, update };
}

export function toastState(): ToastState {
  return state;
}

export function subscribeToasts(subscriber: (state: ToastState) => void): () => void {
  subscribers.add(subscriber);
  return () => {
    subscribers.delete(subscriber);
  };
}
