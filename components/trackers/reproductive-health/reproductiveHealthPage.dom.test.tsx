// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { getSpecificData, saveData } from "@/lib/daily-data";
import { unlockProfile } from "@/lib/session/crypto";
import { formatLocalDate } from "@/lib/store";
import { announceDataChanged } from "@/lib/store/changes";
import { NEW_DAY } from "@/lib/trackers/definitions/reproductive-health";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { ReproductiveHealthTracker } from "./ReproductiveHealthTracker";

const toast = vi.hoisted(() => vi.fn());
vi.mock("@/components/feedback", async (original) => ({ ...(await original<object>()), toast, confirmDialog: async () => true }));
vi.mock("@/components/AppWrapper/UserProvider", () => ({ useUser: () => ({ userPin: "4321" }) }));
vi.mock("recharts", async (original) => ({ ...(await original<object>()), ResponsiveContainer: () => null }));

beforeEach(async () => {
  resetBrowserStorage();
  toast.mockClear();
  await unlockProfile("4321");
});
afterEach(cleanup);

const notes = () => screen.getByLabelText("Notes") as HTMLTextAreaElement;
const times = (text: string, words: string) => text.split(words).length - 1;

describe("the cycle log open while a merge changes the day", () => {
  it("shows the merged day at once, keeps what is typed, and saves each device's words once", async () => {
    const today = formatLocalDate();
    const day = { ...NEW_DAY, flow: "light", notes: "Cramps." };
    await saveData(today, "tracker", "reproductive-health", day);
    render(
      <MemoryRouter>
        <ReproductiveHealthTracker />
      </MemoryRouter>,
    );
    await waitFor(() => expect(notes().value).toBe("Cramps."));
    const user = userEvent.setup();
    await user.type(notes(), " Tired.");

    // The other device's change, merged into this one's store.
    await saveData(today, "tracker", "reproductive-health", { ...day, pain: 4, notes: "Cramps. Took ibuprofen." });
    announceDataChanged();
    await waitFor(() => expect(notes().value).toContain("Took ibuprofen."));
    const shown = notes().value;
    for (const words of ["Cramps.", "Tired.", "Took ibuprofen."]) expect(times(shown, words), shown).toBe(1);

    await user.click(screen.getByRole("button", { name: "💾 Save Menstrual Entry" }));
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: "🌙 Reproductive Health Entry Saved!" })));
    const row = await getSpecificData(today, "tracker", "reproductive-health");
    expect(row?.content).toMatchObject({ flow: "light", pain: 4, notes: shown });
  });
});
