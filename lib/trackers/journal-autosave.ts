// The journal's auto-save: a page's text is written once typing has paused for
// a second. At most one save waits; a change on another page, or a flush when
// the day or kind changes or the page closes, writes the waiting text at once
// under the page it was typed on. Writes run one after another.
import { samePage, type PageKey } from "./journal-store";

export const AUTO_SAVE_DELAY_MS = 1000;

export type SaveStatus = "idle" | "saving" | "failed";

export type AutoSave = {
  /** A change typed on `page`: (re)starts the wait. */
  change: (page: PageKey, text: string) => void;
  /** Writes the waiting text now; resolves once every write so far has ended. */
  flush: () => Promise<void>;
};

type Options = {
  save: (page: PageKey, text: string) => Promise<void>;
  onStatus?: (status: SaveStatus) => void;
  delayMs?: number;
};

export function createAutoSave({ save, onStatus = () => {}, delayMs = AUTO_SAVE_DELAY_MS }: Options): AutoSave {
  let waiting: { page: PageKey; text: string } | null = null;
  let timer: ReturnType<typeof setTimeout> | undefined;
  let writes: Promise<void> = Promise.resolve();

  async function write(page: PageKey, text: string) {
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
      writes = writes.then(() => write(page, text));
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
  };
}
