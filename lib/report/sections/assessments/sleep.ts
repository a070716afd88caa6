// "Sleep Assessment" / "Sleep Summary": one record per sleep row.
import { Blocks } from "../../blocks";
import type { ReportSection } from "../../context";
import { fixed1, isRecord, listOf, parsedContent, textOf } from "../../fields";
import type { StoredRecord } from "../../options";
import { mean, pluralize } from "../../text";
import { countWhere, highest, lowest, numbersOf, Tally } from "./entries";

const s = (count: number) => (count === 1 ? "" : "s");
const share = (part: number, whole: number) => ((part / whole) * 100).toFixed(0);
const positive = (records: StoredRecord[], field: string) => numbersOf(records, field).filter((value) => value > 0);

function hours(out: Blocks, records: StoredRecord[], doctor: boolean) {
  const values = positive(records, "hoursSlept");
  if (!values.length) return;
  const [average, least, most] = [fixed1(mean(values)), fixed1(lowest(values)), fixed1(highest(values))];
  out.body(
    doctor
      ? `Mean sleep duration: ${average} hours/night (n=${values.length}). Range: ${least}-${most} hours.`
      : `Averaging ${average} hours of sleep per night over ${pluralize(values.length, "night")} (worst: ${least}h, best: ${most}h).`,
  );
}

function quality(out: Blocks, records: StoredRecord[], doctor: boolean) {
  const tally = new Tally();
  for (const record of records) tally.add(record.quality);
  if (!tally.size) return;
  out.body(`${doctor ? "Self-rated sleep quality" : "How sleep felt"}: ${tally.listed()}.`);
  const total = [...tally.counts.values()].reduce((sum, count) => sum + count, 0);
  const poor = tally.get("Restless") + tally.get("Terrible");
  if (doctor && poor / total >= 0.5) out.finding(`Poor-quality sleep (restless or terrible) reported on ${poor}/${total} nights (${share(poor, total)}%).`);
}

function fragmentation(out: Blocks, records: StoredRecord[], doctor: boolean) {
  const woke = countWhere(records, (record) => record.wokeUpMultipleTimes === true);
  const times = positive(records, "timesWoken");
  const clause = times.length ? ` (mean ${fixed1(mean(times))} awakenings/night when recorded)` : "";
  out.body(
    doctor
      ? `Sleep fragmentation: multiple nighttime awakenings reported on ${woke}/${records.length} nights${clause}.`
      : `Woke up multiple times on ${woke} of ${records.length} nights${clause}.`,
  );
}

function waking(out: Blocks, records: StoredRecord[], doctor: boolean) {
  const tally = new Tally();
  for (const record of records) tally.add(record.wakeFeeling);
  const total = [...tally.counts.values()].reduce((sum, count) => sum + count, 0);
  const pain = tally.get("pain");
  const unrested = tally.get("groggy") + tally.get("exhausted") + pain;
  if (!unrested) return;
  if (doctor) {
    const inPain = pain > 0 ? ` Woke in pain on ${pain} night${s(pain)}.` : "";
    out.finding(`Non-restorative sleep (waking groggy, exhausted, or in pain) on ${unrested}/${total} nights (${share(unrested, total)}%).${inPain}`);
  } else out.body(`Woke up unrested (groggy, exhausted, or in pain) on ${unrested} of ${total} nights.`);
}

function naps(out: Blocks, records: StoredRecord[], doctor: boolean) {
  const napped = countWhere(records, (record) => record.hadNap === true);
  const minutes = positive(records, "napDuration");
  const clause = minutes.length ? ` (avg ${mean(minutes).toFixed(0)} min)` : "";
  out.body(`${doctor ? "Daytime naps" : "Took daytime naps"}: ${napped}/${records.length} days${clause}.`);
}

function aids(out: Blocks, records: StoredRecord[], doctor: boolean) {
  const tally = new Tally();
  let none = 0;
  let unrecorded = 0;
  for (const record of records) {
    const list = listOf(record.sleepAids).map(textOf).filter(Boolean);
    const used = list.filter((aid) => aid !== "none");
    if (!list.length) unrecorded += 1;
    else if (!used.length) none += 1;
    tally.addEach(used);
  }
  if (tally.size) out.body(`${doctor ? "Sleep aids reported" : "Sleep aids used"}: ${tally.listed(6)}.`);
  const parts = [none > 0 && `reported no aids on ${none} night${s(none)}`, unrecorded > 0 && `not recorded on ${unrecorded} night${s(unrecorded)}`].filter(Boolean);
  if (doctor && parts.length) out.body(`Sleep aids — ${parts.join("; ")}.`);
}

export const sleep: ReportSection = (context) => {
  const records = context.options.trackerData
    .filter((row) => row.subcategory.startsWith("sleep"))
    .flatMap((row) => {
      const content = parsedContent(row.content);
      return isRecord(content) && Object.keys(content).length ? [content] : [];
    });
  if (!records.length) return undefined;
  const doctor = context.style === "doctor";
  const out = new Blocks().sectionHeader(doctor ? "Sleep Assessment" : "Sleep Summary");
  for (const part of [hours, quality, fragmentation, waking, naps, aids]) part(out, records, doctor);
  return out.list;
};
