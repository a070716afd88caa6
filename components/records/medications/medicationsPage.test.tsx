// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { announceDataChanged } from "@/lib/store/changes";
import { addMedication, updateMedication } from "@/lib/records/medications/actions";
import { formFrom } from "@/lib/records/medications/form";
import { loadMedications } from "@/lib/records/medications";
import MedicationsPage from "@/app/medications/page";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
  vi.spyOn(console, "log").mockImplementation(() => {});
});
afterEach(cleanup);

const field = (label: RegExp) => screen.getByLabelText(label) as HTMLInputElement | HTMLTextAreaElement;
const times = (text: string, words: string) => text.split(words).length - 1;

describe("the medications page with a medication's dialog open while a merge changes it", () => {
  it("shows the merged medication at once, keeps what is typed, and saves each device's words once", async () => {
    const med = await addMedication({ ...formFrom(), brandName: "Probex", dose: "500mg", notes: "Take with water." });
    render(
      <MemoryRouter>
        <MedicationsPage />
      </MemoryRouter>,
    );
    const user = userEvent.setup();
    await user.click(await screen.findByRole("button", { name: "Edit medication" }));
    await user.type(field(/^Notes/), " Not after six.");

    // The other device's change, merged into this one's store.
    await updateMedication([med], med.id, { dose: "250mg", notes: "Take with water. Refill on Friday." });
    announceDataChanged();
    await waitFor(() => expect(field(/^Dose/).value).toBe("250mg"));
    const shown = field(/^Notes/).value;
    for (const words of ["Take with water.", "Not after six.", "Refill on Friday."]) expect(times(shown, words), shown).toBe(1);

    await user.click(screen.getByRole("button", { name: "✏️ Update Medication" }));
    await waitFor(() => expect(screen.queryByRole("button", { name: "✏️ Update Medication" })).toBeNull());
    const [saved] = await loadMedications();
    expect(saved).toMatchObject({ dose: "250mg", notes: shown });
  });
});
