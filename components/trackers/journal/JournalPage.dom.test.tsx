// @vitest-environment happy-dom
// The journal page against a small in-memory store: what is typed survives a
// reload, an emptied page stays empty, a kind switch writes the page at once,
// and so does leaving, hiding or locking it within the auto-save's pause.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import type { DailyDataRecord } from "@/lib/store/types";
import { announceDataChanged } from "@/lib/store/changes";
import { writesBeforeLock } from "@/lib/session/lockHolds";
import { todayDate } from "@/lib/trackers/when";
import { JournalPage } from "./JournalPage";

const store = vi.hoisted(() => ({ rows: [] as DailyDataRecord[], failRead: false, saved: [] as unknown[], reads: 0, onSave: [] as (() => void)[] }));
const files = vi.hoisted(() => ({ saved: [] as unknown[][] }));

vi.mock("@/lib/platform", () => ({ saveFileWithDialog: async (...args: unknown[]) => void files.saved.push(args) }));
vi.mock("@/lib/daily-data", () => ({
  getAllCategoryData: async (category: string) => store.rows.filter((r) => r.category === category),
  getSpecificData: async (date: string, category: string, subcategory: string) => {
    store.reads++;
    if (store.failRead) throw new Error("read failed");
    return store.rows.find((r) => r.date === date && r.category === category && r.subcategory === subcategory);
  },
  saveDataFrom: async (date: string, category: string, subcategory: string, next: (stored: unknown) => unknown) => {
    const same = (r: DailyDataRecord) => r.date === date && r.category === category && r.subcategory === subcategory;
    const content = next(store.rows.find(same)?.content);
    store.saved.push(content);
    store.rows = store.rows.filter((r) => !same(r));
    store.rows.push({ id: store.rows.length + 1, date, category, subcategory, content } as DailyDataRecord);
    store.onSave.splice(0).forEach((saved) => saved());
    return content;
  },
}));

const today = todayDate();
const page = (subcategory: string, content: string) => ({ id: 1, date: today, category: "journal", subcategory, content }) as DailyDataRecord;
const stored = (kind: string) => store.rows.find((r) => r.date === today && r.subcategory === kind)?.content;
const nextSave = () => new Promise<void>((saved) => store.onSave.push(saved));

// The window hidden, as when it is minimised or another tab comes to the front.
function hideWindow() {
  Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
  document.dispatchEvent(new Event("visibilitychange"));
  delete (document as { visibilityState?: unknown }).visibilityState;
}
const leaving = () => new Event("beforeunload", { cancelable: true });

async function openJournal() {
  render(<JournalPage />);
  const editor = screen.getByRole("textbox", { name: /journal,/ });
  await waitFor(() => expect(editor.getAttribute("contenteditable")).toBe("true"));
  return editor;
}

function type(editor: HTMLElement, html: string) {
  editor.innerHTML = html;
  fireEvent.input(editor);
}

beforeEach(() => {
  Object.assign(store, { rows: [], failRead: false, saved: [], reads: 0, onSave: [] });
  files.saved = [];
  vi.spyOn(console, "log").mockImplementation(() => {});
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  vi.useRealTimers();
  cleanup();
  vi.restoreAllMocks();
});

describe("the journal page", () => {
  it("keeps two typed lines across a reload", async () => {
    type(await openJournal(), "first line<div>second line</div>");
    cleanup();
    await waitFor(() => expect(stored("main")).toBe("first line\nsecond line"));
    const editor = await openJournal();
    expect(editor.textContent).toBe("first line\nsecond line");
  });

  it("stores an emptied page as empty, so the old text does not come back", async () => {
    store.rows = [page("main", "old text")];
    const editor = await openJournal();
    expect(editor.textContent).toBe("old text");
    type(editor, "<br>");
    cleanup();
    await waitFor(() => expect(stored("main")).toBe(""));
    expect((await openJournal()).textContent).toBe("");
  });

  it("writes the page at once under its own kind when the kind changes within the second", async () => {
    store.rows = [page("therapy", "therapy notes")];
    type(await openJournal(), "typed on main");
    fireEvent.click(screen.getByRole("button", { name: "Therapy" }));
    await waitFor(() => expect(stored("main")).toBe("typed on main"));
    const editor = screen.getByRole("textbox", { name: /Therapy journal/ });
    await waitFor(() => expect(editor.textContent).toBe("therapy notes"));
    expect(stored("therapy")).toBe("therapy notes");
  });

  it.each([
    ["the window is hidden", hideWindow],
    ["the page is about to be left", () => window.dispatchEvent(leaving())],
    ["the page is being unloaded", () => window.dispatchEvent(new Event("pagehide"))],
    ["the profile locks", () => expect(writesBeforeLock()).toHaveLength(1)],
  ])("writes what was typed within the second under its own page at once when %s", async (_, leave) => {
    store.rows = [page("main", "Morning.")];
    const editor = await openJournal();
    // The auto-save's own timer never runs out here: only leaving can write.
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    type(editor, "Morning.<div>Last words</div>");
    const saved = nextSave();
    leave();
    await saved;
    expect(stored("main")).toBe("Morning.\nLast words");
    expect(store.saved).toHaveLength(1);
  });

  it("asks before the page is left while its words are being written, and not once they are stored", async () => {
    type(await openJournal(), "Last words");
    const saved = nextSave();
    const first = leaving();
    window.dispatchEvent(first);
    expect(first.defaultPrevented).toBe(true);
    await saved;
    await vi.waitFor(() => {
      const again = leaving();
      window.dispatchEvent(again);
      expect(again.defaultPrevented).toBe(false);
    });
    expect(writesBeforeLock()).toEqual([]);
  });

  it("shows a page a merge changed while it is open, and saves what is typed next into it", async () => {
    store.rows = [page("main", "Morning.")];
    const editor = await openJournal();
    type(editor, "Morning.\nTyped here.");
    // The merge lands before the typing was saved: the other device's line went in after "Morning.".
    store.rows = [page("main", "Morning.\nFrom the laptop.")];
    act(() => announceDataChanged());
    await waitFor(() => expect(editor.textContent).toBe("Morning.\nTyped here.\nFrom the laptop."));
    type(editor, "Morning.\nTyped here.\nFrom the laptop.\nMore.");
    cleanup();
    await waitFor(() => expect(stored("main")).toBe("Morning.\nTyped here.\nFrom the laptop.\nMore."));
  });

  it("holds a merge back while a word is being composed, and shows it once the word is written", async () => {
    store.rows = [page("main", "Morning.")];
    const editor = await openJournal();
    fireEvent.compositionStart(editor);
    type(editor, "Morning. Compo");
    store.rows = [page("main", "Morning.\nFrom the laptop.")];
    const reads = store.reads;
    await act(async () => announceDataChanged());
    // Not even read yet: nothing can reach the editor.
    expect(store.reads).toBe(reads);
    expect(editor.textContent).toBe("Morning. Compo");
    type(editor, "Morning. Composed");
    fireEvent.compositionEnd(editor);
    await waitFor(() => expect(editor.textContent).toBe("Morning. Composed\nFrom the laptop."));
  });

  it("after a failed load keeps the page read-only and writes nothing", async () => {
    store.failRead = true;
    render(<JournalPage />);
    expect(await screen.findByRole("alert")).toHaveProperty("textContent", expect.stringContaining("could not be loaded"));
    expect((await screen.findByRole("textbox", { name: /journal,/ })).getAttribute("contenteditable")).toBe("false");
    expect(store.saved).toEqual([]);
  });

  it("exports through the file dialog, or says there is nothing to export", async () => {
    const alert = vi.fn();
    window.alert = alert;
    await openJournal();
    await act(() => fireEvent.click(screen.getByRole("button", { name: "Export" })));
    await waitFor(() => expect(alert).toHaveBeenCalledWith("No journal entries to export."));
    store.rows = [page("main", "a day")];
    fireEvent.click(screen.getByRole("button", { name: "Export" }));
    await waitFor(() => expect(files.saved).toHaveLength(1));
    const [name, text, filters] = files.saved[0] as [string, string, unknown];
    expect(name).toBe(`journal-export-${today}.md`);
    expect(text).toContain("### Main Journal\n\na day\n");
    expect(filters).toEqual([{ name: "Markdown", extensions: ["md"] }]);
  });
});
