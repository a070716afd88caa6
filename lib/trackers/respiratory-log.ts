// The respiratory log's own rules: what each dialog's red-flag panel reads and
// the figures of its analytics tab.
import { countTrue, countWhere, meanOf, numbersOf } from "./entry-log";
import type { FormState } from "./forms/schema";
import type { TrackerEntry } from "./storage";

/** The general dialog's values the rules read. */
export function respiratoryRedFlagInput(form: FormState): Record<string, unknown> {
  const { episodeType, severity, spo2Lowest, symptoms, swelling, hivesPresent, throatTightness } = form;
  return { episodeType, severity, spo2Lowest, symptoms, swelling, hivesPresent, throatTightness };
}

/** The asthma dialog's values; the inhaler's response counts only while the inhaler box is ticked. */
export function asthmaRedFlagInput(form: FormState): Record<string, unknown> {
  const { severity, spo2Lowest, peakFlowZone, symptoms } = form;
  return { episodeType: "asthma-attack", severity, spo2Lowest, peakFlowZone, symptoms, ...(form.inhalerUsed === true ? { inhalerResponse: form.inhalerResponse } : {}) };
}

const rounded = (values: number[]) => (values.length ? Math.round(values.reduce((a, b) => a + b, 0) / values.length) : null);

export function respiratoryFigures(entries: readonly TrackerEntry[], now: Date = new Date()) {
  const spo2 = numbersOf(entries, "spo2Lowest");
  const peakFlow = numbersOf(entries, "peakFlowReading");
  return {
    total: entries.length,
    lastWeek: countWhere(entries, (e) => now.getTime() - Date.parse(String(e.timestamp)) <= 7 * 86_400_000),
    redZone: countWhere(entries, (e) => e.peakFlowZone === "red"),
    epiOrEr: countTrue(entries, "epinephrineGiven") + countTrue(entries, "erVisitRequired"),
    measured:
      spo2.length || peakFlow.length
        ? {
            avgSpo2: rounded(spo2),
            lowestSpo2: spo2.length ? Math.min(...spo2) : null,
            avgPeakFlow: rounded(peakFlow),
            lowestPeakFlow: peakFlow.length ? Math.min(...peakFlow) : null,
            desats: spo2.filter((v) => v < 92).length,
            inhaler: meanOf(numbersOf(entries.filter((e) => e.inhalerUsed === true), "inhalerResponse")),
          }
        : null,
  };
}
