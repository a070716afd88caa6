// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { TRACKERS } from "@/lib/trackers/registry";
import type { TrackerEntry, TrackerStore } from "@/lib/trackers/storage";
import { TrackerDialog } from "./TrackerDialog";
import { useEntryEditor, type EditorMessages } from "./useEntryEditor";
import { announceDataChanged } from "@/lib/store/changes";

vi.mock("@/components/AppWrapper/UserProvider", () => ({ useUser: () => ({ userPin: null }) }));

afterEach(cleanup);

const fail = { logLine: "fail:", title: "Save Error" };
const messages: EditorMessages = { saved: () => ({ title: "Saved" }), updated: { title: "Updated" }, deleted: { title: "Deleted" }, saveFailed: fail, updateFailed: fail, deleteFailed: fail };

function storeOf(created: TrackerEntry[]): TrackerStore {
  return { loadDay: async () => [], listRange: async () => [], readRange: async () => ({ records: [], unreadable: 0 }), create: async (e) => void created.push(e), update: async () => undefined, remove: async () => undefined };
}

type Id = "seizure" | "dysautonomia";

function Page({ id, store, onOpen, edit }: { id: Id; store: TrackerStore; onOpen: (open: () => void) => void; edit?: TrackerEntry }) {
  const record = TRACKERS[id];
  const schema = id === "dysautonomia" ? record.otherForms!.find((f) => f.fields.some((x) => x.name === "lowestSpO2"))! : record.entryForm!;
  const editor = useEntryEditor(record, { schema, newId: (now) => `${id}-${now.getTime()}`, messages, store, canWrite: () => true, reload: () => undefined });
  onOpen(() => (edit ? editor.openEdit(edit) : editor.openNew()));
  return <TrackerDialog editor={editor} schema={editor.dialog.schema} texts={{ title: "New entry", saveLabel: "Save", updateLabel: "Update" }} />;
}

describe("a value out of its bounds in a folded section", () => {
  it.each<[Id, string, RegExp, string, string]>([
    ["seizure", "Duration", /Exact duration in minutes/, "-3", "Exact duration in minutes must be between 0 and 63,072,000 minutes; -3 is outside that range."],
    ["dysautonomia", "SpO2 Measurements", /Lowest SpO2/, "150", "Lowest SpO2 must be between 1 and 100 %; 150 is outside that range."],
    ["dysautonomia", "SpO2 Measurements", /Lowest SpO2/, "0x10", "Lowest SpO2 must be a number; “0x10” is not one."],
    ["seizure", "Duration", /Exact duration in minutes/, "2,5", "Exact duration in minutes is written with a decimal point here (for example 70.5); “2,5” has a comma."],
  ])("stops the %s save with the page's sentence and keeps what was typed", async (id, section, label, typed, sentence) => {
    const created: TrackerEntry[] = [];
    let open = () => undefined as void;
    render(<Page id={id} store={storeOf(created)} onOpen={(o) => (open = o)} />);
    act(() => open());
    fireEvent.click(screen.getByRole("button", { name: section }));
    fireEvent.change(screen.getByLabelText(label), { target: { value: typed } });
    // Folded again: the box is no longer on the page, its value still in the form.
    fireEvent.click(screen.getByRole("button", { name: section }));
    expect(screen.queryByLabelText(label)).toBeNull();
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Save" })));
    expect(screen.getByRole("alert").textContent).toBe(sentence);
    expect(created).toEqual([]);
    fireEvent.click(screen.getByRole("button", { name: section }));
    expect((screen.getByLabelText(label) as HTMLInputElement).value).toBe(typed);
    // Mended, the sentence goes and the save goes through.
    fireEvent.change(screen.getByLabelText(label), { target: { value: id === "seizure" ? "3" : "52" } });
    expect(screen.getByRole("alert").textContent).toBe("");
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Save" })));
    expect(created).toHaveLength(1);
  });
});

describe("a number typed with thousands separators as the browser's locale writes them", () => {
  afterEach(() => vi.unstubAllGlobals());

  it.each([
    ["de-DE", "1.234", "Exact duration in minutes: “1.234” could mean 1234 or 1,234; write it as one of these.", "1.234,5"],
    ["fr-FR", "1.234", "Exact duration in minutes: “1.234” could mean 1234 or 1,234; write it as one of these.", "1\u202F234,5"],
    ["en-US", "1,234", "Exact duration in minutes: “1,234” could mean 1234 or 1.234; write it as one of these.", "1,234.5"],
  ])("in %s, refuses %j as unclear and saves %j as 1234.5", async (locale, unclear, sentence, grouped) => {
    vi.stubGlobal("navigator", { language: locale, languages: [locale] });
    const created: TrackerEntry[] = [];
    let open = () => undefined as void;
    render(<Page id="seizure" store={storeOf(created)} onOpen={(o) => (open = o)} />);
    act(() => open());
    fireEvent.click(screen.getByRole("button", { name: "Duration" }));
    const box = () => screen.getByLabelText(/Exact duration in minutes/);
    fireEvent.change(box(), { target: { value: unclear } });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Save" })));
    expect(screen.getByRole("alert").textContent).toBe(sentence);
    expect(created).toEqual([]);
    fireEvent.change(box(), { target: { value: grouped } });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Save" })));
    expect(created).toHaveLength(1);
    expect(created[0]).toMatchObject({ durationMinutes: 1234.5 });
  });
});

describe("an entry being edited while a merge changes it", () => {
  it("shows the merged entry at once, keeps what was typed, and saves the change onto the merged entry", async () => {
    const loaded = { id: "s1", date: "2024-03-01", timestamp: "2024-03-01T10:00:00.000Z", notes: "Felt dizzy.", location: "kitchen", tags: [] } as TrackerEntry;
    let stored = loaded;
    const updates: TrackerEntry[][] = [];
    const store: TrackerStore = { ...storeOf([]), loadDay: async () => [stored], update: async (previous, next) => void updates.push([previous, next]) };
    let open = () => undefined as void;
    render(<Page id="seizure" store={store} edit={loaded} onOpen={(o) => (open = o)} />);
    act(() => open());
    for (const section of ["Notes (Optional)", "Safety / Injury (Optional)"]) fireEvent.click(screen.getByRole("button", { name: section }));
    fireEvent.change(screen.getByLabelText("Notes"), { target: { value: "Felt dizzy. Sat down." } });

    stored = { ...loaded, notes: "Felt dizzy. Took water.", location: "hallway" };
    await act(async () => announceDataChanged());
    expect((screen.getByLabelText("Notes") as HTMLTextAreaElement).value).toBe("Felt dizzy. Sat down. Took water.");
    expect((screen.getByLabelText("Where were you?") as HTMLInputElement).value).toBe("hallway");

    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Update" })));
    expect(updates).toHaveLength(1);
    expect(updates[0][0]).toEqual(stored);
    expect(updates[0][1]).toMatchObject({ id: "s1", notes: "Felt dizzy. Sat down. Took water.", location: "hallway" });
  });
});
