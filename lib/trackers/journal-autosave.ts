// The journal's auto-save: a page's text is written once typing has paused for
// a second. At most one save waits; a change on another page, or a flush when
// the day or kind changes, the page closes or is hidden, or the profile locks,
// writes the waiting text at once under the page it was typed on. Writes run
// one after another. What waits is the page's text, or the editor's model of
// it (which knows what it loaded).
import { samePage, type PageKey } from "./journal-store";

export const AUTO_SAVE_DELAY_MS = 1000;

export type SaveStatus = "idle" | "saving" | "failed";

export type AutoSave<T = string> = {
  /** A change typed on `page`: (re)starts the wait. */
  change: (page: PageKey, text: T) => void;
  /** Writes the waiting text now; resolves once every write so far has ended. */
  flush: () => Promise<void>;
  /** True while a text waits or is being written. */
  pending: () => boolean;
};

type Options<T> = {
  save: (page: PageKey, text: T) => Promise<void>;
  onStatus?: (status: SaveStatus) => void;
  delayMs?: number;
};

export function createAutoSave<T = string>({ save, onStatus = () => {}, delayMs = AUTO_SAVE_DELAY_MS }: Options<T>): AutoSave<T> {
  let waiting: { page: PageKey; text: T } | null = null;
  let timer: ReturnType<typeof setTimeout> | undefined;
  let writes: Promise<void> = Promise.resolve();
  let running = 0;

  async function write(page: PageKey, text: T) {
    onStatus("saving");
    try {
      await save(page, text);
      console.log("📝 Auto-saved: " + page.date + "/journal/" + page.kind);
      onStatus("idle");
    } catch (error) {
      console.error("Auto-save failed:", error);
      onStatus("failed");
    }
  }

  function flush(): Promise<void> {
    clearTimeout(timer);
    if (waiting) {
      const { page, text } = waiting;
      waiting = null;
      running++;
      writes = writes.then(() => write(page, text)).finally(() => running--);
    }
    return writes;
  }

  return {
    change(page, text) {
      if (waiting && !samePage(waiting.page, page)) void flush();
      clearTimeout(timer);
      waiting = { page, text };
      timer = setTimeout(() => void flush(), delayMs);
    },
    flush,
    pending: () => waiting !== null || running > 0,
  };
}
