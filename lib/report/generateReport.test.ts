// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { toastState } from "@/lib/feedback/toast";
import { unlockProfile } from "@/lib/session/crypto";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { installStandInHost, removeStandInHost } from "@/tests/support/standInHost";
import { generateReport } from "./generateReport";
import { initialChoices } from "./wizard/choices";

const choices = initialChoices("2026-01-01", "2026-03-31");
const lastToast = () => toastState().toasts[0];

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("8642");
});
afterEach(removeStandInHost);

describe("saving a generated report", () => {
  it("says the location you chose only when the file went to the place picked in the dialog", async () => {
    const invoke = installStandInHost((command) => (command === "plugin:dialog|save" ? "/home/sam/visit.pdf" : null));
    expect(await generateReport(choices)).toBe("saved");
    expect(invoke).toHaveBeenCalledWith("plugin:fs|write_file", expect.anything());
    expect(lastToast()).toMatchObject({ title: "Report saved", description: "Saved to the location you chose." });
  });

  it("says the browser downloaded the file, and under which name, when no place was chosen", async () => {
    expect(await generateReport(choices)).toBe("saved");
    expect(lastToast()).toMatchObject({
      title: "Report saved",
      description: "Downloaded by your browser as medical-report-export-2026-03-31.pdf, into its downloads folder.",
    });
  });
});
