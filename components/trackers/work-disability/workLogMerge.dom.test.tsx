// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { saveData } from "@/lib/daily-data";
import { unlockProfile } from "@/lib/session/crypto";
import { announceDataChanged } from "@/lib/store/changes";
import { readWork } from "@/lib/trackers/work-log";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { WorkDisabilityTracker } from "./WorkDisabilityTracker";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
  vi.spyOn(console, "log").mockImplementation(() => {});
});
afterEach(cleanup);

const notes = () => screen.getByLabelText("Notes (optional)") as HTMLTextAreaElement;
const times = (text: string, words: string) => text.split(words).length - 1;
const KEY = ["2024-06-03", "user", "missed-work-missed-1"] as const;
const day = { id: "missed-1", date: "2024-06-03", duration: "full", impactLevel: "moderate", workType: "paid job", reason: "flare", notes: "Stayed in bed." };

describe("the work log with a record's form open while a merge changes it", () => {
  it("shows the merged record at once, keeps what is typed, and saves each device's words once", async () => {
    await saveData(...KEY, JSON.stringify(day), []);
    render(
      <MemoryRouter>
        <WorkDisabilityTracker />
      </MemoryRouter>,
    );
    const user = userEvent.setup();
    await user.click(await screen.findByRole("button", { name: "Edit: missed work entry for 2024-06-03" }));
    await user.type(notes(), " Called in sick.");

    // The other device's change, merged into this one's store.
    await saveData(...KEY, JSON.stringify({ ...day, impactLevel: "severe", notes: "Stayed in bed. Fever 38.5." }), []);
    announceDataChanged();
    await waitFor(() => expect(notes().value).toContain("Fever 38.5."));
    const shown = notes().value;
    for (const words of ["Stayed in bed.", "Called in sick.", "Fever 38.5."]) expect(times(shown, words), shown).toBe(1);

    await user.click(screen.getByRole("button", { name: "Update Day" }));
    await waitFor(() => expect(screen.queryByRole("button", { name: "Update Day" })).toBeNull());
    const { records } = await readWork();
    expect(records.map((r) => r.record)).toEqual([expect.objectContaining({ impactLevel: "severe", reason: "flare", notes: shown })]);
  });
});
