// @vitest-environment happy-dom
import { afterEach, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { saveWork } from "@/lib/trackers/work-log";
import { WorkDisabilityTracker } from "./WorkDisabilityTracker";

vi.mock("@/lib/trackers/work-log", async (original) => ({
  ...(await original<typeof import("@/lib/trackers/work-log")>()),
  readWork: async () => ({ records: [], unreadable: 0 }),
  saveWork: vi.fn(async () => undefined),
}));

afterEach(cleanup);

it("refuses hours missed past a day with the page's sentence, keeps the form, and saves once mended", async () => {
  render(
    <MemoryRouter>
      <WorkDisabilityTracker />
    </MemoryRouter>,
  );
  fireEvent.click(await screen.findByRole("button", { name: "Log Missed Work Day" }));
  fireEvent.click(screen.getByRole("radio", { name: "Partial Day" }));
  fireEvent.change(screen.getByLabelText("Why did you miss work?"), { target: { value: "flare" } });
  fireEvent.change(screen.getByLabelText("Hours missed"), { target: { value: "30" } });
  await act(async () => fireEvent.click(screen.getByRole("button", { name: "Log Day" })));
  expect(screen.getByRole("alert").textContent).toBe("Hours missed must be between 0 and 24; 30 is outside that range.");
  expect(saveWork).not.toHaveBeenCalled();
  expect((screen.getByLabelText("Why did you miss work?") as HTMLInputElement).value).toBe("flare");
  fireEvent.change(screen.getByLabelText("Hours missed"), { target: { value: "4" } });
  expect(screen.getByRole("alert").textContent).toBe("");
  await act(async () => fireEvent.click(screen.getByRole("button", { name: "Log Day" })));
  expect(saveWork).toHaveBeenCalledTimes(1);
});
