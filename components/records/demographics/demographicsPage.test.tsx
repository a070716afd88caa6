// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { announceDataChanged } from "@/lib/store/changes";
import { emptyDemographics } from "@/lib/records/demographics/demographics";
import { loadDemographics, saveDemographics } from "@/lib/records/demographics/storage";
import DemographicsPage from "@/app/demographics/page";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
  vi.spyOn(console, "log").mockImplementation(() => {});
});
afterEach(cleanup);

const field = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
const YESTERDAY = new Date(Date.now() - 86_400_000);

describe("the demographics page open while a merge changes the record", () => {
  it("shows the merged record at once, keeps what is typed, and saves both devices' changes", async () => {
    const stored = { ...emptyDemographics(), id: "1", legalName: "Sam Reyes", phone: "555 0100", address: { street: "1 Elm St", city: "Leeds", state: "", zipCode: "" } };
    await saveDemographics(stored, YESTERDAY);
    render(
      <MemoryRouter>
        <DemographicsPage />
      </MemoryRouter>,
    );
    const user = userEvent.setup();
    await waitFor(() => expect(field("Legal Name *").value).toBe("Sam Reyes"));
    await user.clear(field("City"));
    await user.type(field("City"), "York");

    // The other device's change, merged into this one's store: a new phone and street.
    await saveDemographics({ ...stored, phone: "555 0199", address: { ...stored.address, street: "2 Oak Rd" } }, YESTERDAY);
    announceDataChanged();
    await waitFor(() => expect(field("Phone Number").value).toBe("555 0199"));
    expect([field("Street Address").value, field("City").value]).toEqual(["2 Oak Rd", "York"]);

    await user.click(screen.getByRole("button", { name: /Save/ }));
    await waitFor(async () => expect(await loadDemographics()).toMatchObject({ legalName: "Sam Reyes", phone: "555 0199", address: { street: "2 Oak Rd", city: "York" } }));
  });
});
