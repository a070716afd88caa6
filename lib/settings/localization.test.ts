import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { chooseTemperature, chooseUnits, previewLines, readLocalization } from "./localization";

beforeEach(() => {
  resetBrowserStorage();
});

describe("localisation", () => {
  it("brings the temperature unit along with the measurement system, over a unit chosen by hand", () => {
    chooseTemperature("fahrenheit");
    chooseUnits("metric");
    expect(readLocalization().temperature).toBe("celsius");
    chooseUnits("freedom");
    expect(readLocalization()).toEqual({ units: "freedom", temperature: "fahrenheit", dateFormat: "us", sundayStart: true });
  });

  it("previews the other system's values", () => {
    chooseUnits("metric");
    expect(new Map(previewLines({ ...readLocalization(), dateFormat: "international", sundayStart: false }))).toEqual(
      new Map([
        ["Height", "168 cm"],
        ["Weight", "68 kg"],
        ["Water", "473 ml"],
        ["Temperature", "37°C"],
        ["Date", "05/07/2025"],
        ["Week", "Mon-Sun"],
      ]),
    );
  });
});
