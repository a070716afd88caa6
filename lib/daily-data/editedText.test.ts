import { describe, expect, it } from "vitest";
import { openEditedText, type Selection, type TextStore, type TextView } from "./editedText";

// A store holding one text that merges change under the page, and a view
// whose caret the test sets.
function memoryStore(text: string) {
  const held = { text, writes: 0 };
  const store: TextStore = {
    read: async () => held.text,
    write: async (next) => {
      held.text = next(held.text);
      held.writes++;
      return held.text;
    },
  };
  return { held, store };
}

function memoryView() {
  const shown = { text: null as string | null, selection: null as Selection | null };
  const view: TextView = {
    selection: () => shown.selection,
    show: (text, selection) => Object.assign(shown, { text, selection }),
  };
  return { shown, view };
}

// Typed one letter at a time, each with its caret, as the editor hands it over.
function typeInto(edited: { text(): string; edit(next: string, caret?: number): void }, at: number, typed: string) {
  for (let i = 0; i < typed.length; i++) {
    const now = edited.text();
    edited.edit(now.slice(0, at + i) + typed[i] + now.slice(at + i), at + i + 1);
  }
}

describe("an edited text", () => {
  it("saves what was typed into a text a merge changed since it was loaded, each line once", async () => {
    const { held, store } = memoryStore("Morning.");
    const edited = await openEditedText(store, memoryView().view);
    typeInto(edited, 8, "\nTyped on B.");
    held.text = "Morning.\nMerged from A.";
    await edited.save();
    expect(held.text).toBe("Morning.\nTyped on B.\nMerged from A.");
    expect(edited.text()).toBe(held.text);
    expect(edited.unsaved()).toBe(false);
  });

  it("shows a merge at once and keeps the caret after the letter it followed", async () => {
    const { held, store } = memoryStore("b line");
    const { shown, view } = memoryView();
    const edited = await openEditedText(store, view);
    typeInto(edited, 6, " typed");
    shown.selection = [12, 12];
    held.text = "a line\nb line\nc line";
    await edited.refresh();
    expect(shown.text).toBe("a line\nb line typed\nc line");
    expect(shown.selection).toEqual([19, 19]);
    expect(edited.unsaved()).toBe(true);
    await edited.save();
    expect(held.text).toBe("a line\nb line typed\nc line");
  });

  it("shows nothing when a refresh finds the text as it was", async () => {
    const { store } = memoryStore("same");
    const { shown, view } = memoryView();
    const edited = await openEditedText(store, view);
    await edited.refresh();
    expect(shown.text).toBeNull();
  });

  it("keeps its edits after a failed save, and the next save writes them once", async () => {
    const { held, store } = memoryStore("x");
    let failing = true;
    const flaky: TextStore = { read: store.read, write: (next) => (failing ? Promise.reject(new Error("disk full")) : store.write(next)) };
    const edited = await openEditedText(flaky, memoryView().view);
    typeInto(edited, 1, "yz");
    await expect(edited.save()).rejects.toThrow("disk full");
    expect(edited.unsaved()).toBe(true);
    failing = false;
    await edited.save();
    await edited.save();
    expect(held.text).toBe("xyz");
  });

  // Lines typed on the open page and lines merged into the store (added and
  // deleted at random places), with refreshes and saves between them in a
  // random order: afterwards every line's words stand exactly once, a deleted
  // line's not at all. (A line typed at the end of a line deleted meanwhile
  // may join the next one: the break it followed was deleted.)
  it.each(Array.from({ length: 40 }, (_, seed) => seed + 1))("keeps every line once through merges, refreshes and saves (seed %i)", async (seed) => {
    let state = seed;
    const random = () => (state = (state * 1103515245 + 12345) % 2 ** 31) / 2 ** 31;
    const pick = (n: number) => Math.floor(random() * n);
    const { held, store } = memoryStore("<start>");
    const { shown, view } = memoryView();
    const edited = await openEditedText(store, view);
    const living = new Set(["<start>"]);
    const lines = (text: string) => text.split("\n");
    for (let step = 0; step < 30; step++) {
      const act = pick(6);
      if (act === 0) {
        const typed = `<typed ${step}>`;
        const at = lines(edited.text());
        const before = pick(at.length + 1);
        const offset = at.slice(0, before).join("\n").length;
        typeInto(edited, offset, before === 0 ? typed + "\n" : "\n" + typed);
        shown.selection = null;
        living.add(typed);
      } else if (act === 1) {
        const merged = `<merged ${step}>`;
        const at = lines(held.text);
        at.splice(pick(at.length + 1), 0, merged);
        held.text = at.join("\n");
        living.add(merged);
      } else if (act === 2) {
        const at = lines(held.text);
        const [gone] = at.splice(pick(at.length), 1);
        held.text = at.join("\n");
        for (const words of gone.match(/<[^>]*>/g) ?? []) living.delete(words);
      } else if (act === 3) await edited.refresh();
      else await edited.save();
    }
    await edited.save();
    expect(edited.text()).toBe(held.text);
    expect((held.text.match(/<[^>]*>/g) ?? []).sort()).toEqual([...living].sort());
  });
});
