import { describe, expect, it } from "vitest";
import { SESSION_FORM, SPOT_FORM } from "./forms/pulse-oximetry";
import { emptyForm, entryFieldsFromForm, type EntryFormSchema, type FormState } from "./forms/schema";
import { oximetryTiles, refusal, summary } from "./pulse-oximetry-log";
import type { TrackerEntry } from "./storage";

const stamp = { id: "1", timestamp: "2026-12-16T06:00:00.000Z", date: "2026-12-16" };
const entryOf = (form: EntryFormSchema, typed: FormState): TrackerEntry => ({ ...stamp, ...entryFieldsFromForm(form, { ...emptyForm(form), ...typed }) });
const spot = (typed: FormState) => entryOf(SPOT_FORM, typed);
const session = (typed: FormState) => entryOf(SESSION_FORM, typed);

describe("numbers from text inputs", () => {
  it.each([
    ["  ", undefined],
    ["97", 97],
    [" 98.5 ", 98.5],
    ["abc", undefined],
    ["Infinity", undefined],
    ["0", 0],
  ])("%j reads as %s", (text, n) => expect(spot({ spo2: text }).spo2).toBe(n));
});

describe("saving", () => {
  it.each([
    ["a spot with nothing", spot({ notes: "tired" }), "Enter an SpO₂ and/or pulse reading."],
    ["a spot with a pulse only", spot({ pulse: "88" }), null],
    ["an empty session", session({}), "Enter at least one value from your pulse-ox report."],
    ["a session with notes only", session({ notes: " overnight " }), null],
    ["a session with ODI4 only", session({ desat4PerHour: "6.2" }), null],
  ])("%s is refused with %j", (_, entry, why) => expect(refusal(entry)).toBe(why));

  it("always stores the context and drops blank fields", () => {
    expect(spot({ spo2: "96", device: "  ring " })).toEqual({ ...stamp, kind: "spot", spo2: 96, context: "rest", device: "ring" });
  });
});

describe("summaries", () => {
  it.each([
    [spot({ spo2: "96", pulse: "72", readTime: "08:15", device: "ring" }), true, "08:15 · SpO₂ 96% · HR 72 · rest · ring"],
    [spot({ spo2: "96", device: "ring" }), false, "SpO₂ 96% · rest"],
    [session({ startTime: "23:00", endTime: "07:00", spo2Min: "84", spo2Max: "99", spo2PctUnder90: "2", desat4PerHour: "6", pulseMin: "50" }), true, "23:00–07:00 · SpO₂ 84–99% · 2% <90 · ODI4 6"],
    [session({ notes: "x" }), true, "Session"],
  ])("%j reads %j", (entry, withDevice, line) => expect(summary(entry, withDevice)).toBe(line));
});

it("tiles count spot lows and take the lowest of spots and session minima", () => {
  const t = oximetryTiles([spot({ spo2: "96" }), spot({ spo2: "93" }), spot({ spo2: "89" }), session({ spo2Min: "82" })]);
  expect(t).toEqual({ count: 4, spots: 3, sessions: 1, avgSpo2: 92.7, lowestSpo2: 82, below95: 2, below90: 1 });
});
