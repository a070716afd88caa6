import { describe, expect, it } from "vitest";
import * as respiratory from "./definitions/respiratory";
import { redFlagPanel } from "./definitions";
import { ASTHMA_FORM } from "./forms/respiratory";
import { changeValues, entryOfForm, newEditorForm } from "./forms/editorForm";
import type { FormState } from "./forms/schema";
import { asthmaRedFlagInput, respiratoryFigures, respiratoryRedFlagInput } from "./respiratory-log";

const ANAPHYLAXIS = "Possible ANAPHYLAXIS pattern — use EpiPen if available and call 911 IMMEDIATELY";
const EPIPEN = /^If you have an EpiPen, USE IT NOW/;
const panel = (input: Record<string, unknown>) => redFlagPanel(respiratory, input, { pastText: "" });

describe("the respiratory red-flag panels", () => {
  it.each<[string, Record<string, unknown>, string[], boolean]>([
    ["hives ticked with wheezing", respiratoryRedFlagInput({ episodeType: "general", hivesPresent: true, symptoms: ["Wheezing"] }), [ANAPHYLAXIS], true],
    ["hoarse voice alone", respiratoryRedFlagInput({ episodeType: "cough", symptoms: ["Hoarse Voice"] }), [ANAPHYLAXIS], false],
    ["hives without breathing trouble", respiratoryRedFlagInput({ episodeType: "general", hivesPresent: true }), [], true],
    ["SpO2 87 in the asthma dialog", asthmaRedFlagInput({ spo2Lowest: "87" }), ["SpO2 87% — call 911 (below 88% is hypoxia)"], false],
    ["a used inhaler that helped 2 of 5", asthmaRedFlagInput({ inhalerUsed: true, inhalerResponse: 2 }), ["Rescue inhaler not helping — call 911 / consider ER"], false],
    ["a response left from an unticked inhaler", asthmaRedFlagInput({ inhalerUsed: false, inhalerResponse: 1 }), [], false],
  ])("%s", (_, input, flags, epipen) => {
    expect(panel(input)?.flags ?? []).toEqual(flags);
    expect(respiratory.getImmediateActions(input).some((a) => EPIPEN.test(a))).toBe(epipen);
  });
});

describe("the asthma dialog", () => {
  it("stores no inhaler response once the inhaler box is unticked", () => {
    const open = newEditorForm(ASTHMA_FORM, { episodeType: "asthma-attack" }, undefined, "2024-05-01");
    let values: FormState = changeValues(ASTHMA_FORM, undefined, open.values, { inhalerUsed: true, inhalerResponse: 4 });
    values = changeValues(ASTHMA_FORM, undefined, values, { inhalerUsed: false });
    const entry = entryOfForm(ASTHMA_FORM, { ...open, values }, null, () => "1");
    expect(entry).toMatchObject({ episodeType: "asthma-attack", inhalerUsed: false, erVisitRequired: false });
    expect(entry).not.toHaveProperty("inhalerResponse");
  });
});

describe("the respiratory analytics", () => {
  it("counts red zones, EpiPen and ER, desaturations and the inhaler's mean response", () => {
    const at = (n: number, extra: Record<string, unknown>) => ({ id: String(n), date: "2024-05-09", timestamp: "2024-05-09T08:00:00.000Z", ...extra });
    const f = respiratoryFigures(
      [
        at(1, { peakFlowZone: "red", spo2Lowest: 90, peakFlowReading: 300, inhalerUsed: true, inhalerResponse: 2, epinephrineGiven: true, erVisitRequired: true }),
        at(2, { spo2Lowest: 95, inhalerUsed: false, inhalerResponse: 5 }),
      ],
      new Date("2024-05-10T12:00:00Z"),
    );
    expect(f).toMatchObject({ total: 2, lastWeek: 2, redZone: 1, epiOrEr: 2 });
    expect(f.measured).toEqual({ avgSpo2: 93, lowestSpo2: 90, avgPeakFlow: 300, lowestPeakFlow: 300, desats: 1, inhaler: 2 });
  });
});
