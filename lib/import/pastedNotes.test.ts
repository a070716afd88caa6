import { describe, expect, it } from "vitest";
import { parsePastedNotes } from "./pastedNotes";
import { runReading, type PastedReading } from "./readingJobs";

const NOW = new Date(2026, 11, 17, 12, 0);
const TODAY = "2026-12-17";

describe("pasted notes read without the model", () => {
  it.each([
    // A short list: a year alone dates its item on the year's first day.
    ["Appendectomy 2015\nAsthma\nMRI brain 2021", [["Appendectomy 2015", "2015-01-01"], ["Asthma", TODAY], ["MRI brain 2021", "2021-01-01"]]],
    // Dates in the world's forms, day first where a day above 12 says so.
    [
      "Knee surgery 03.11.2025\nAsthma diagnosed 24/06/2025\nMRI brain 3 June 2025",
      [["Knee surgery 03.11.2025", "2025-11-03"], ["Asthma diagnosed 24/06/2025", "2025-06-24"], ["MRI brain 3 June 2025", "2025-06-03"]],
    ],
    [
      "Gallbladder removed 11-AUG-2024\nCT chest 2025-02-03\nFlu shot Jun 2, 2025",
      [["Gallbladder removed 11-AUG-2024", "2024-08-11"], ["CT chest 2025-02-03", "2025-02-03"], ["Flu shot Jun 2, 2025", "2025-06-02"]],
    ],
    // A date that reads either way is no year's 1 January.
    ["Knee surgery 03/04/2025\nFlu 13/04/2025\nCold 04/14/2025", [["Knee surgery 03/04/2025", TODAY], ["Flu 13/04/2025", "2025-04-13"], ["Cold 04/14/2025", "2025-04-14"]]],
    // A line of nothing but a date or a year is no event.
    ["Datum: 03.11.2025\nAppendectomy 2015\nAsthma\nDate: 2024", [["Appendectomy 2015", "2015-01-01"], ["Asthma", TODAY]]],
    ["Entnahme: 03.11.2025\nKnee surgery 2019\nAsthma\n24.06.2025", [["Knee surgery 2019", "2019-01-01"], ["Asthma", TODAY]]],
  ])("%j", (text, expected) => {
    expect(parsePastedNotes(text, NOW).map((event) => [event.title, event.date])).toEqual(expected);
  });
});

describe("the notes of a paste read as the importer reads them", () => {
  it.each([
    ["the user's day-first date format", "Knee surgery 03/04/2025\nAsthma\nMRI brain 2021", "international" as const, "2025-04-03"],
    ["the user's month-first date format", "Knee surgery 03/04/2025\nAsthma\nMRI brain 2021", "us" as const, "2025-03-04"],
    ["the order the paste's lab table writes its dates in", "Glucose 5.1 mmol/L 3.9-5.5\nCollected: 24/06/2025\n\nKnee surgery 03/04/2025", "us" as const, "2025-04-03"],
  ])("date an item by %s", async (_, text, dateOrder, date) => {
    const { noteEvents } = (await runReading({ kind: "pasted", text, dateOrder })) as PastedReading;
    expect(noteEvents.find((event) => event.title.startsWith("Knee surgery"))?.date).toBe(date);
  });
});
