// Times medication search over 500 medications and the adherence summary of
// 30 days of 20 medications, each next to a plain filter over the same rows,
// and prints the ratios.
import { summarizeAdherence, type AdherenceDay } from "../lib/records/adherence/adherence";
import type { Medication } from "../lib/records/medications/schema";
import { searchMedications } from "../lib/records/medications/search";
import { random, medianMs } from "./measure";

const NAMES = ["Keppra", "Lamictal", "Tylenol", "Advil", "Zyrtec", "Sertraline", "Metformin", "Lisinopril", "Gabapentin", "Propranolol"];
const CONDITIONS = ["Pain", "Epilepsy", "Migraine", "Anxiety", "Diabetes", "POTS", "Allergies"];
const TAGS = ["daily", "pain relief", "as needed", "morning", "rescue"];

function medications(count: number, rand: () => number): Medication[] {
  return Array.from({ length: count }, (_, i) => ({
    id: `med-${i}`,
    brandName: `${NAMES[i % NAMES.length]} ${i}`,
    genericName: `generic-${i}`,
    conditionTreating: CONDITIONS[Math.floor(rand() * CONDITIONS.length)],
    prescribingDoctor: `Dr. Doctor ${i % 37}`,
    notes: rand() < 0.3 ? "helps with pain flares in the evening" : "",
    tags: TAGS.filter(() => rand() < 0.3),
  }));
}

function adherenceDays(meds: number, days: number, rand: () => number): Pick<AdherenceDay, "date" | "expected" | "taken">[] {
  return Array.from({ length: days }, (_, d) => {
    const date = `2026-03-${String(d + 1).padStart(2, "0")}`;
    const expected = Array.from({ length: meds }, (_, m) => ({ id: `med-${m}@8:00 AM`, name: `Med ${m}` }));
    const taken = Object.fromEntries(expected.filter(() => rand() < 0.85).map((item) => [item.id, `${date}T08:00:00.000Z`]));
    return { date, expected, taken };
  });
}

function report(name: string, size: string, workMs: number, plainMs: number) {
  console.log(`${name}: ${size} — ${workMs.toFixed(3)} ms, plain filter ${plainMs.toFixed(3)} ms, ratio ${(workMs / plainMs).toFixed(1)}x`);
}

const rand = random(18);
const meds = medications(500, rand);
const query = "pain";
const search = medianMs(200, () => searchMedications(meds, query));
const plainSearch = medianMs(200, () => meds.filter((med) => med.brandName?.toLowerCase().includes(query)));
report("medication search", "500 medications", search, plainSearch);

const days = adherenceDays(20, 30, rand);
const summary = medianMs(200, () => summarizeAdherence(days));
const plainCount = medianMs(200, () => days.flatMap((day) => day.expected.filter((item) => item.id in day.taken)));
report("adherence history", "30 days × 20 medications", summary, plainCount);
