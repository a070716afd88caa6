// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import type { ReactElement } from "react";
import { getAllCategoryData, saveData } from "@/lib/daily-data";
import { unlockProfile } from "@/lib/session/crypto";
import { formatLocalDate } from "@/lib/store";
import { announceDataChanged } from "@/lib/store/changes";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { CustomTrackerList } from "./CustomTrackerList";
import { CustomTrackerPage } from "./CustomTrackerPage";
import { ForgePage } from "./ForgePage";

const toast = vi.hoisted(() => vi.fn());
vi.mock("@/components/feedback", async (original) => ({ ...(await original<object>()), toast, confirmDialog: async () => true }));
vi.mock("@/components/AppWrapper", () => ({ useUser: () => ({ userPin: "4321" }) }));
vi.mock("recharts", async (original) => ({ ...(await original<object>()), ResponsiveContainer: () => null }));

const at = (address: string, page: ReactElement) => render(<MemoryRouter initialEntries={[address]}>{page}</MemoryRouter>);

beforeEach(async () => {
  resetBrowserStorage();
  toast.mockClear();
  await unlockProfile("4321");
});
afterEach(cleanup);

describe("Forge", () => {
  it.each([
    ["no name", async () => {}],
    ["no field", async (user: ReturnType<typeof userEvent.setup>) => user.type(screen.getByPlaceholderText("e.g., Custom Pain Tracker"), "Knees")],
  ])("refuses to deploy with %s and saves nothing", async (_, fill) => {
    const user = userEvent.setup();
    at("/forge", <ForgePage />);
    await fill(user);
    await user.click(screen.getByRole("tab", { name: "Save & Deploy" }));
    await user.click(screen.getByRole("button", { name: "Deploy Tracker" }));
    expect(toast).toHaveBeenCalledWith({ title: "Cannot Deploy", description: "Please add a tracker name and at least one field!", variant: "destructive" });
    expect(await getAllCategoryData("user")).toEqual([]);
  });

  it("builds a tracker from a term and a made-up field and deploys it", async () => {
    const user = userEvent.setup();
    at("/forge", <ForgePage />);
    await user.type(screen.getByPlaceholderText("e.g., Custom Pain Tracker"), "Knees");
    await user.selectOptions(screen.getByRole("combobox", { name: "Add as" }), "number");
    await user.click(screen.getByRole("button", { name: "Add as Number", description: "Pain" }));
    await user.click(screen.getByRole("tab", { name: "Custom Field" }));
    await user.type(screen.getByPlaceholderText("e.g., Custom Symptom"), "Swelling");
    await user.click(screen.getByRole("radio", { name: /Yes\/No/ }));
    await user.click(screen.getByRole("button", { name: "Add Custom Field" }));
    await user.click(screen.getByRole("tab", { name: "Save & Deploy" }));
    await user.click(screen.getByRole("button", { name: "Deploy Tracker" }));
    await waitFor(() => expect(toast).toHaveBeenCalledWith({ title: "🚀 Tracker Deployed!", description: "Knees has been added to your CUSTOM section!" }));
    const [row] = await getAllCategoryData("user");
    const [tracker] = (row.content as { trackers: { fields: unknown[] }[] }).trackers;
    expect(tracker.fields).toMatchObject([
      { name: "Pain", type: "number", description: "Track pain", min: 0, max: 1000 },
      { name: "Swelling", type: "checkbox", description: "Custom checkbox field" },
    ]);
  });
});

describe("custom tracker pages", () => {
  const fields = [
    { id: "f-ache", name: "Ache", type: "severity", max: 5 },
    { id: "f-note", name: "Note", type: "text" },
  ];
  const define = (category: string) =>
    saveData("2024-01-01", "user", "custom-trackers", { trackers: [{ id: "custom-1-a", name: "Knees", category, fields }, { id: "custom-2-b", name: "Spoons", fields: [] }] });

  it("groups the list by section and hides a tracker without touching its rows", async () => {
    const user = userEvent.setup();
    await define("mind");
    at("/custom", <CustomTrackerList />);
    expect(await screen.findByRole("heading", { name: "Mind Trackers (1)" })).toBeTruthy();
    expect(await screen.findByRole("heading", { name: "General Trackers (1)" })).toBeTruthy();
    await user.click(screen.getByRole("button", { name: "Hide Spoons" }));
    await waitFor(() => expect(screen.queryByRole("heading", { name: /General Trackers/ })).toBeNull());
    await user.click(screen.getByRole("button", { name: "Hide Knees" }));
    expect(await screen.findByText("All custom trackers are hidden")).toBeTruthy();
    expect(await getAllCategoryData("user")).toHaveLength(1);
  });

  it("saves today's values under the tracker's category, shows them in History, and edits a past day", async () => {
    const user = userEvent.setup();
    await define("mind");
    await saveData("2024-02-01", "mind", "custom-custom-1-a", { trackerId: "custom-1-a", trackerName: "Knees", values: { "f-ache": 0 }, savedAt: "2024-02-01T10:00:00Z" });
    at("/custom-tracker?id=custom-1-a", <CustomTrackerPage />);
    await user.click(await screen.findByRole("radio", { name: /^3/ }));
    await user.type(screen.getByPlaceholderText("Enter Note..."), "stairs");
    await user.click(screen.getByRole("button", { name: "Save Today's Data" }));
    const today = formatLocalDate();
    await waitFor(() => expect(toast).toHaveBeenCalledWith({ title: "Saved!", description: `Knees data saved for ${today}.` }));

    await user.click(screen.getByRole("tab", { name: "History" }));
    const panel = screen.getByRole("tabpanel");
    expect(await within(panel).findByText("3/5")).toBeTruthy();
    expect(within(panel).getByText("None (didn't bother me)")).toBeTruthy();

    await user.click(within(panel).getAllByRole("button", { name: "Edit this entry" })[1]);
    expect(screen.getByText("Editing entry for 2024-02-01")).toBeTruthy();
    await user.type(screen.getByPlaceholderText("Enter Note..."), "old");
    await user.click(screen.getByRole("button", { name: "Save for 2024-02-01" }));
    await waitFor(async () => {
      const rows = await getAllCategoryData("mind");
      expect(rows.map((r) => [r.date, (r.content as { values: object }).values])).toEqual(
        expect.arrayContaining([
          ["2024-02-01", { "f-ache": 0, "f-note": "old" }],
          [today, { "f-ache": 3, "f-note": "stairs" }],
        ]),
      );
    });
  });

  it("shows what a merge brought into the shown day at once, keeps what is being typed, and saves both", async () => {
    const user = userEvent.setup();
    await define("mind");
    const today = formatLocalDate();
    const day = (values: object) => saveData(today, "mind", "custom-custom-1-a", { trackerId: "custom-1-a", trackerName: "Knees", values, savedAt: `${today}T08:00:00Z` });
    await day({ "f-ache": 2, "f-note": "Woke stiff." });
    at("/custom-tracker?id=custom-1-a", <CustomTrackerPage />);
    const note = (await screen.findByPlaceholderText("Enter Note...")) as HTMLInputElement;
    await waitFor(() => expect(note.value).toBe("Woke stiff."));
    await user.type(note, " Stairs hurt.");

    // A paired device's version of the day, merged in while the page is open.
    await day({ "f-ache": 4, "f-note": "Woke stiff.\nEased by noon." });
    announceDataChanged();
    await waitFor(() => expect(note.value).toBe("Woke stiff. Stairs hurt.\nEased by noon."));
    expect(screen.getByRole("radio", { name: /^4/ }).getAttribute("aria-checked")).toBe("true");
    await user.type(note, "!");
    await user.click(screen.getByRole("button", { name: "Save Today's Data" }));
    await waitFor(async () =>
      expect((await getAllCategoryData("mind")).map((r) => (r.content as { values: object }).values)).toEqual([{ "f-ache": 4, "f-note": "Woke stiff. Stairs hurt.\nEased by noon.!" }]),
    );
  });

  it("carries minutes past 59 into the hours instead of cutting them to 59", async () => {
    const user = userEvent.setup();
    await saveData("2024-01-01", "user", "custom-trackers", { trackers: [{ id: "custom-1-a", name: "Rest", fields: [{ id: "f-nap", name: "Nap", type: "duration" }] }] });
    at("/custom-tracker?id=custom-1-a", <CustomTrackerPage />);
    const nap = await screen.findByRole("group", { name: "Nap" });
    const [hours, minutes] = within(nap).getAllByRole("textbox") as HTMLInputElement[];
    await user.type(hours, "1");
    await user.type(minutes, "{Backspace}75");
    expect([hours.value, minutes.value]).toEqual(["2", "15"]);
    await user.click(screen.getByRole("button", { name: "Save Today's Data" }));
    await waitFor(async () => expect((await getAllCategoryData("custom")).map((r) => (r.content as { values: object }).values)).toEqual([{ "f-nap": 135 }]));
  });
});
