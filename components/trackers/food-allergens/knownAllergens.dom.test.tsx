// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { unlockProfile } from "@/lib/session/crypto";
import { announceDataChanged } from "@/lib/store/changes";
import { allergenFieldsOf, allergenForm } from "@/lib/trackers/forms/known-allergen";
import { addAllergen, changeRegistry, editAllergen, loadRegistry } from "@/lib/trackers/known-allergens";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { KnownAllergens } from "./KnownAllergens";
import { useAllergenRegistry } from "./useAllergenRegistry";

const toast = vi.hoisted(() => vi.fn());
vi.mock("@/components/feedback", async (original) => ({ ...(await original<object>()), toast }));

beforeEach(async () => {
  resetBrowserStorage();
  toast.mockClear();
  await unlockProfile("4321");
});
afterEach(cleanup);

function Page() {
  return <KnownAllergens registry={useAllergenRegistry()} />;
}

const field = (label: string) => screen.getByLabelText(label) as HTMLInputElement | HTMLTextAreaElement;
const times = (text: string, words: string) => text.split(words).length - 1;
const fields = (name: string, extra = {}) => allergenFieldsOf({ ...allergenForm(null), name, ...extra });

describe("the known allergens open while a merge changes the list", () => {
  it("show what the merge brought, in the open dialog too, and the save keeps it", async () => {
    await changeRegistry((list) => addAllergen(list, fields("Peanuts", { emergencyPlan: "Use the pen." }), new Date(2024, 4, 1)));
    render(<Page />);
    const user = userEvent.setup();
    await user.click(await screen.findByRole("button", { name: "Edit Peanuts" }));
    await user.type(field("Avoidance Notes"), "No satay.");

    // The other device's changes, merged into this one's store: the plan of this allergen, and one more allergen.
    await changeRegistry((list) => {
      const [peanuts] = list;
      const edited = editAllergen(list, peanuts, { loaded: allergenFieldsOf(allergenForm(peanuts)), saved: { ...allergenFieldsOf(allergenForm(peanuts)), emergencyPlan: "Use the pen. Call 112.", severity: "Severe" } });
      return addAllergen(edited, fields("Shrimp"), new Date(2024, 4, 2));
    });
    announceDataChanged();
    await waitFor(() => expect(field("Emergency Action Plan").value).toBe("Use the pen. Call 112."));
    expect(field("Avoidance Notes").value).toBe("No satay.");

    await user.type(field("Emergency Action Plan"), " Sit up.");
    await user.click(screen.getByRole("button", { name: "Update Allergen" }));
    await waitFor(() => expect(screen.queryByRole("button", { name: "Update Allergen" })).toBeNull());
    const { allergens } = await loadRegistry();
    expect(allergens.map((a) => a.name)).toEqual(["Peanuts", "Shrimp"]);
    expect(allergens[0]).toMatchObject({ severity: "Severe", avoidanceNotes: "No satay." });
    for (const words of ["Use the pen.", "Call 112.", "Sit up."]) expect(times(allergens[0].emergencyPlan, words), allergens[0].emergencyPlan).toBe(1);
    expect(screen.getByRole("list", { name: "Known allergens" }).textContent).toContain("Shrimp");
  });
});
