// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { announceDataChanged } from "@/lib/store/changes";
import { EMPTY_PROVIDER_FIELDS } from "@/lib/records/providers/provider";
import { loadProviders, saveProvider } from "@/lib/records/providers/storage";
import ProvidersPage from "@/app/providers/page";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
  vi.spyOn(console, "log").mockImplementation(() => {});
});
afterEach(cleanup);

const field = (label: string) => screen.getByLabelText(label, { exact: false }) as HTMLInputElement | HTMLTextAreaElement;
const times = (text: string, words: string) => text.split(words).length - 1;

describe("the providers page with a provider's dialog open while a merge changes the provider", () => {
  it("shows the merged provider at once, keeps what is typed, and saves each device's words once", async () => {
    const stored = await saveProvider({ ...EMPTY_PROVIDER_FIELDS, name: "Dr. Ada", phone: "(555) 100-0001", notes: "Seen since May." });
    render(
      <MemoryRouter>
        <ProvidersPage />
      </MemoryRouter>,
    );
    const user = userEvent.setup();
    await user.click(await screen.findByRole("button", { name: "Edit Dr. Ada" }));
    await user.type(field("Notes"), "\nBring the scans.");

    // The other device's change, merged into this one's store.
    await saveProvider({ ...EMPTY_PROVIDER_FIELDS, ...stored, phone: "(555) 200-0002", notes: "Seen since May.\nCalls back the same day." }, stored);
    announceDataChanged();
    await waitFor(() => expect(field("Phone Number").value).toBe("(555) 200-0002"));
    const shown = field("Notes").value;
    for (const words of ["Seen since May.", "Bring the scans.", "Calls back the same day."]) expect(times(shown, words), shown).toBe(1);

    await user.type(field("Notes"), " Soon.");
    await user.click(screen.getByRole("button", { name: "Update Provider" }));
    await waitFor(() => expect(screen.queryByRole("button", { name: "Update Provider" })).toBeNull());
    const [saved] = await loadProviders();
    expect(saved.phone).toBe("(555) 200-0002");
    expect(saved.notes).toBe(shown + " Soon.");
  });
});
