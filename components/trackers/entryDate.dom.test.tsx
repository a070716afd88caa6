// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { emptyDemographics } from "@/lib/records/demographics/demographics";
import { saveDemographics } from "@/lib/records/demographics/storage";
import { unlockProfile } from "@/lib/session/crypto";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { TRACKERS } from "@/lib/trackers/registry";
import type { TrackerEntry, TrackerStore } from "@/lib/trackers/storage";
import { TrackerDialog } from "./TrackerDialog";
import { useEntryEditor, type EditorMessages } from "./useEntryEditor";

vi.mock("@/components/AppWrapper/UserProvider", () => ({ useUser: () => ({ userPin: null }) }));

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
  vi.spyOn(console, "log").mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

const fail = { logLine: "fail:", title: "Save Error" };
const messages: EditorMessages = { saved: () => ({ title: "Saved" }), updated: { title: "Updated" }, deleted: { title: "Deleted" }, saveFailed: fail, updateFailed: fail, deleteFailed: fail };

function Page({ created, onOpen }: { created: TrackerEntry[]; onOpen: (open: () => void) => void }) {
  const store: TrackerStore = { loadDay: async () => [], listRange: async () => [], readRange: async () => ({ records: [], unreadable: 0 }), create: async (e) => void created.push(e), update: async () => undefined, remove: async () => undefined };
  const record = TRACKERS.seizure;
  const editor = useEntryEditor(record, { schema: record.entryForm!, newId: (now) => `seizure-${now.getTime()}`, messages, store, canWrite: () => true, reload: () => undefined });
  onOpen(() => editor.openNew());
  return <TrackerDialog editor={editor} schema={editor.dialog.schema} texts={{ title: "New entry", saveLabel: "Save", updateLabel: "Update" }} />;
}

describe("an entry's date in the dialog", () => {
  it("is refused before the stored birth date with the page's sentence, and saved once mended", async () => {
    await saveDemographics({ ...emptyDemographics(), dateOfBirth: "1980-05-02" });
    const created: TrackerEntry[] = [];
    let open = () => undefined as void;
    render(<Page created={created} onOpen={(o) => (open = o)} />);
    act(() => open());
    const date = screen.getByLabelText("Date");
    fireEvent.change(date, { target: { value: "1980-05-01" } });
    // The save waits for the birth date, read as the dialog opened.
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Save" })));
    await waitFor(() => expect(screen.getByRole("alert").textContent).toBe("Date cannot be before your date of birth (1980-05-02)."));
    expect(created).toEqual([]);
    fireEvent.change(date, { target: { value: "1980-05-02" } });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Save" })));
    await waitFor(() => expect(created).toMatchObject([{ date: "1980-05-02" }]));
  });
});
