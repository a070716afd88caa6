// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { getSpecificData, saveData } from "@/lib/daily-data";
import { unlockProfile } from "@/lib/session/crypto";
import { formatLocalDate } from "@/lib/store";
import { announceDataChanged } from "@/lib/store/changes";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { SelfCareCard } from "./SelfCareCard";

vi.mock("@/lib/celebrations", () => ({ fireListCelebration: () => {} }));

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
  vi.spyOn(console, "log").mockImplementation(() => {});
});
afterEach(cleanup);

const box = (label: string) => screen.getByRole("checkbox", { name: label }) as HTMLInputElement;
const storedItems = async () => ((await getSpecificData(formatLocalDate(), "tracker", "self-care"))?.content as { items: { id: string; checked: boolean }[] } | undefined)?.items;

describe("the self-care card while a merge changes the day's copy", () => {
  it("shows a paired device's ticks, and a tick here keeps what the merge brought", async () => {
    render(
      <MemoryRouter>
        <SelfCareCard folded={false} onToggle={() => {}} />
      </MemoryRouter>,
    );
    const user = userEvent.setup();
    await user.click(box("Brushed teeth"));
    await waitFor(async () => expect((await storedItems())?.find((r) => r.id === "teeth")?.checked).toBe(true));

    // The other device's copy, merged into this one's store: water ticked, and an item of its own.
    const items = (await storedItems())!.map((r) => (r.id === "water" ? { ...r, checked: true } : r));
    await saveData(formatLocalDate(), "tracker", "self-care", { items: [...items, { id: "stretch", label: "Stretched", checked: true }], completedCount: 3, totalCount: 8 });
    announceDataChanged();
    await waitFor(() => expect(box("Drank water").checked).toBe(true));

    await user.click(box("Took medications"));
    await waitFor(async () => expect((await storedItems())?.filter((r) => r.checked).map((r) => r.id)).toEqual(["teeth", "meds", "water", "stretch"]));
    const row = await getSpecificData(formatLocalDate(), "tracker", "self-care");
    expect(row?.content).toMatchObject({ completedCount: 4, totalCount: 8 });
  });
});
