// Clinical red-flag rules: fixed checks over the richer fields of specific
// trackers (status epilepticus, anaphylaxis, mixed mood states, dissection and
// bleed markers, ...). Each rule that fires gives one insight; the list is
// ordered by impact, then confidence.
import { AFTERMATH } from "@/lib/trackers/definitions/food-allergens";
import type { Impact, InsightType, PatternInsight } from "@/lib/trackers/pattern-insights";
import { type TrackerData, withoutExcluded } from "@/lib/trackers/pattern-trends";
import { type Entry, type TrackerRow, finiteNumber, isPlainObject, parseMaybeJson } from "@/lib/trackers/values";

export type RedFlagResult = { insights: PatternInsight[]; highPriorityCount: number; generatedAt: string };
type Item = Entry & { date: string };
type Rule = (items: Readonly<Record<string, Item[]>>, windowDays: number) => Omit<PatternInsight, "id"> | null;

/** A row's items: its `entries`, else `episodes`, else the content itself; each dated by itself or by the row. */
export function itemsOf(row: TrackerRow): Item[] {
  const content = parseMaybeJson(row.content);
  const list = isPlainObject(content) ? parseMaybeJson(content.entries ?? content.episodes) : undefined;
  const items = Array.isArray(list) ? list.map(parseMaybeJson) : [content];
  return items.filter(isPlainObject).map((item) => ({ ...item, date: typeof item.date === "string" && item.date ? item.date : row.date }));
}

const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;
const count = (items: readonly Item[], test: (item: Item) => boolean) => items.filter(test).length;
const datesOf = (items: readonly Item[], limit: number) => items.slice(0, limit).map((i) => i.date).join(", ");
const mean = (values: readonly number[]) => values.reduce((a, b) => a + b, 0) / values.length;
const round1 = (n: number) => Math.round(n * 10) / 10;

const insight = (type: InsightType, title: string, description: string, confidence: number, impact: Impact, data: Record<string, unknown> = {}) => ({
  type,
  title,
  description,
  confidence,
  impact,
  data,
});

const isAutonomic = (i: Item) => i.episodeType === "autonomic";
const isCeliac = (i: Item) => i.episodeType === "celiac-autoimmune" || i.episodeType === "intolerance";

const RULES: readonly (readonly [string, Rule])[] = [
  ["seizure-status", ({ seizure }, windowDays) => {
    const hits = seizure.filter((i) => i.statusEpilepticus);
    if (hits.length < 1) return null;
    return insight("trend", `🚨 ${plural(hits.length, "status epilepticus event")} in ${windowDays}-day window`, `Status epilepticus is a neurological emergency. Bring this to your neurologist with the dates: ${datesOf(hits, 5)}.`, 95, "high", { statusCount: hits.length, dates: hits.map((i) => i.date) });
  }],
  ["seizure-auto", ({ seizure }) => {
    const n = count(seizure, isAutonomic);
    if (n < 3) return null;
    return insight("trend", `${n} autonomic seizure events`, "Autonomic seizures are often misdiagnosed as POTS, MCAS, or panic. Show this cluster to your neurologist — pattern suggests a workup beyond cardiology / psychiatry alone.", Math.min(70 + 2 * n, 95), "high", { autonomicCount: n });
  }],
  ["seizure-aura", ({ seizure }) => {
    const r = count(seizure, (i) => !isAutonomic(i));
    const c = count(seizure, (i) => Boolean(i.auraPresent));
    if (r < 5 || c / r < 0.6) return null;
    return insight("temporal", `Aura present in ${Math.round((c / r) * 100)}% of seizures`, "Reliable aura is medication-management-relevant — your auras give you a window for rescue meds, safety positioning, or PRN dosing. Track aura specifics in seizure entries.", 80, "medium", { auraCount: c, auraTotal: r });
  }],
  ["seizure-rescue", ({ seizure }) => {
    const n = count(seizure, (i) => Boolean(i.rescueMedicationUsed));
    if (n < 3) return null;
    return insight("treatment", `Rescue medication used ${n} times`, "If rescue med usage is increasing, baseline AED management may need adjustment. Bring this count to your next neuro visit.", 75, "medium", { rescueCount: n });
  }],
  ["pain-tearing", ({ pain }) => {
    const hits = pain.filter((i) => i.tearingQuality);
    if (hits.length === 0) return null;
    return insight("trend", `🚨 "Tearing" pain reported (${hits.length}×)`, `Tearing/ripping quality is a classic aortic dissection marker. If recurrent and unevaluated, urgent cardiology / vascular workup. Dates: ${datesOf(hits, 3)}.`, 95, "high", { dates: hits.map((i) => i.date) });
  }],
  ["pain-thunderclap", ({ pain }) => {
    const hits = pain.filter((i) => i.thunderclapPattern);
    if (hits.length === 0) return null;
    return insight("trend", `🚨 Thunderclap pain pattern (${hits.length}×)`, `Thunderclap onset suggests SAH or RCVS. If never imaged, MR angio recommended. Dates: ${datesOf(hits, 3)}.`, 90, "high", { dates: hits.map((i) => i.date) });
  }],
  ["pain-cauda", ({ pain }) => {
    if (!pain.some((i) => i.legWeakness && i.bowelBladderChanges)) return null;
    return insight("trend", "🚨 Cauda equina pattern (back + leg weakness + bowel/bladder)", "Surgical-window emergency. If not evaluated within 24-48 hours of onset, irreversible damage is possible. ER evaluation indicated.", 95, "high");
  }],
  ["pain-flare-delta", ({ pain }) => {
    const deltas = pain.flatMap((i) => {
      const baseline = finiteNumber(i.baselinePainLevel);
      return i.episodeType === "chronic-flare" && baseline !== null ? [(finiteNumber(i.painLevel) ?? 0) - baseline] : [];
    });
    if (deltas.length < 3) return null;
    const m = round1(mean(deltas));
    const k = deltas.filter((d) => d >= 6).length;
    return insight("trend", `Chronic pain baseline +${m} avg flare delta`, `Across ${deltas.length} flare events, average severity ${m} above your typical-day baseline. ${k} were "extreme" flares (+6 above baseline) — those are the days specialists need to see most.`, 80, k >= 2 ? "high" : "medium", { avgDelta: m, extremeFlares: k, total: deltas.length });
  }],
  ["head-whol", ({ "head-pain": head }) => {
    if (!head.some((i) => i.worstHeadacheOfLife || i.episodeType === "worst-of-life")) return null;
    return insight("trend", '🚨 "Worst headache of life" reported', "Single WHOL event warrants SAH workup if not yet done (CT + LP within 6h optimal, otherwise MR angio). Document presentation date for records.", 95, "high");
  }],
  ["head-multirescue", ({ "head-pain": head }) => {
    const n = count(head, (i) => Boolean(i.rescueRedosed) || (Array.isArray(i.rescueMedicationsTaken) && i.rescueMedicationsTaken.length >= 2));
    if (n < 3) return null;
    return insight("treatment", `${n} migraines needed multiple rescue meds`, "Recurrent need for multiple rescues = your acute regimen may be undertreated. Discuss with neurology — preventive med options (CGRP injectables, atogepant) often help.", 85, "high", { multiRescueCount: n });
  }],
  ["head-extreme-flares", ({ "head-pain": head }) => {
    const deltas = head.flatMap((i) => {
      const baseline = finiteNumber(i.baselineHeadachePain);
      return baseline === null ? [] : [(finiteNumber(i.painIntensity) ?? 0) - baseline];
    });
    const k = deltas.filter((d) => d >= 5).length;
    if (deltas.length < 3 || k < 2) return null;
    return insight("trend", `${k} extreme migraine flares (+5 above baseline)`, 'These are the "needs Nurtec AND Imitrex AND a dark room" days. Show your neurologist the count + delta — strongest case for preventive escalation.', 85, "high", { extremeFlares: k, total: deltas.length });
  }],
  ["food-anaph", ({ "food-allergens": food }) => {
    const n = count(food, (i) => i.episodeType === "severe-anaphylaxis" || Boolean(i.epipenUsed));
    if (n < 1) return null;
    return insight("trend", `🚨 ${plural(n, "anaphylaxis event")}`, "Each anaphylaxis warrants allergy/immunology follow-up + EpiPen Rx renewal + emergency action plan review with anyone who might administer it.", 95, "high", { anaphCount: n });
  }],
  ["food-celiac", ({ "food-allergens": food }) => {
    const exposures = food.filter(isCeliac);
    const n = exposures.length;
    const withAftermath = exposures.filter((i) => AFTERMATH.some(([field]) => i[field]));
    const r = withAftermath.length;
    if (n < 4 || r / n < 0.5) return null;
    const domains: Record<string, number> = {};
    for (const [field, name] of AFTERMATH) {
      const c = count(withAftermath, (i) => Boolean(i[field]));
      if (c > 0) domains[name] = c;
    }
    const top = Object.entries(domains).reduce<[string, number] | undefined>((best, entry) => (!best || entry[1] > best[1] ? entry : best), undefined)?.[0] ?? "mixed";
    return insight("temporal", `Celiac/intolerance aftermath: ${top} in ${Math.round((r / n) * 100)}% of exposures`, `${r}/${n} celiac/intolerance events showed delayed ${Object.keys(domains).join(" / ")}. This is the slow-burn signal your GI doc cares about — bring it to next visit.`, 80, "medium", { aftermathEvents: r, total: n, domains });
  }],
  ["food-delayed", ({ "food-allergens": food }) => {
    const hours = food.filter(isCeliac).flatMap((i) => {
      const h = finiteNumber(i.delayedReactionHours);
      return i.delayedReaction && h !== null && h !== 0 ? [h] : [];
    });
    if (hours.length < 3) return null;
    const h = Math.round(mean(hours));
    return insight("temporal", `Delayed reaction averages ~${h}h post-exposure`, `Your delayed celiac/intolerance reactions cluster around ${h} hours after exposure — useful for tracing back to the offending meal/snack.`, 75, "medium", { avgHours: round1(mean(hours)), count: hours.length });
  }],
  ["anx-crisis", ({ anxiety }) => {
    const n = count(anxiety, (i) => Boolean(i.suicidalIdeation || i.selfHarmUrges));
    if (n < 1) return null;
    return insight("trend", `💜 ${plural(n, "crisis check")} flagged in window`, "Crisis-level anxiety entries detected. If active: 988 (call/text). For pattern context: bring count + dates to therapist/psychiatrist. Crisis Text Line: HOME to 741741.", 100, "high", { siCount: n });
  }],
  ["anx-meltdown", ({ anxiety }) => {
    const n = count(anxiety, (i) => i.episodeType === "meltdown" || i.anxietyType === "meltdown");
    if (n < 4) return null;
    return insight("temporal", `${n} meltdown events`, "Recurrent meltdowns suggest sensory/cognitive load is exceeding capacity. AuDHD-aware: track precursors (cup-overflowing feeling) in Mind & Mood regulation entries to surface earlier intervention windows.", 75, "medium", { meltdownCount: n });
  }],
  ["mood-mixed", ({ "mental-health": mood }) => {
    const n = count(mood, (i) => (finiteNumber(i.depressionLevel) ?? -1) >= 7 && (finiteNumber(i.maniaLevel) ?? -1) >= 6);
    if (n < 2) return null;
    return insight("trend", `🚨 ${n} mixed-state days (high dep + high mania)`, "Mixed states carry the highest suicide risk in mood disorders. Same-week psychiatry contact recommended. Bring dates for prescriber.", 95, "high", { mixedCount: n });
  }],
  ["mood-rapid", ({ "mental-health": mood }) => {
    const n = count(mood, (i) => i.moodSwingDirection === "rapid-cycling");
    if (n < 2) return null;
    return insight("temporal", `Rapid cycling pattern (${n}×)`, `Rapid-cycling mood reported on ${n} entries. Clinically distinct from typical bipolar pattern — affects medication choice. Show your prescriber.`, 85, "high", { rapidCount: n });
  }],
  ["bath-melena", ({ bathroom }) => {
    if (!bathroom.some((i) => i.bloodColor === "black-tarry")) return null;
    return insight("trend", "🚨 Black tarry stool reported", "Possible upper GI bleed (ulcer, varices). Same-day GI evaluation if any episode is recent and unevaluated.", 95, "high");
  }],
  ["bath-pyelo", ({ bathroom }) => {
    const n = count(bathroom, (i) => Boolean(i.feverWithUrinary && i.flankPain));
    if (n < 1) return null;
    return insight("trend", `🚨 UTI + fever + flank pain pattern (${n}×)`, "Pyelonephritis pattern needs same-day antibiotics. If recurrent (2+), urology referral indicated to rule out structural cause.", 90, "high", { pyeloCount: n });
  }],
  ["card-syncope", ({ cardiac }) => {
    const n = count(cardiac, (i) => i.episodeType === "syncope" || Boolean(i.locOccurred));
    if (n < 2) return null;
    return insight("trend", `${n} syncope (full LOC) events`, "Recurrent syncope warrants tilt-table or extended Holter monitoring. Bring dates + position-at-onset to cardiology.", 85, "high", { syncopeCount: n });
  }],
  ["card-vt", ({ cardiac }) => {
    if (!cardiac.some((i) => i.rhythmType === "VT")) return null;
    return insight("trend", "🚨 Ventricular tachycardia captured", "VT is always an emergency. If captured on home ECG and not yet evaluated, urgent cardiology / EP consult.", 95, "high");
  }],
  ["cross-panic-cardiac", ({ anxiety, cardiac }) => {
    const severe = anxiety.filter((i) => (finiteNumber(i.panicLevel) ?? -1) >= 8);
    const cardiacDays = new Set(cardiac.map((i) => i.date));
    const c = count(severe, (i) => cardiacDays.has(i.date));
    if (severe.length < 3 || c < 2) return null;
    return insight("correlation", `Severe panic events overlap with cardiac symptoms (${c}×)`, 'Anxiety can mimic MI; MI can mimic anxiety. When the two co-occur, cardiac workup is worthwhile even if you "know" it\'s panic. Document both for primary care.', 75, "medium", { severePanicCount: severe.length, overlap: c });
  }],
];

export const RED_FLAG_RULE_IDS = RULES.map(([prefix]) => prefix);
const TRACKER_KEYS = ["seizure", "pain", "head-pain", "food-allergens", "anxiety", "mental-health", "bathroom", "cardiac"];
const IMPACT_ORDER: Readonly<Record<Impact, number>> = { high: 0, medium: 1, low: 2 };
let idCounter = 0;

/** The red-flag insights over the trackers' rows (entries tagged "NOPE" left out); the window only appears in texts. */
export function analyzeRedFlagPatterns(trackerData: TrackerData, windowDays: number, now = new Date()): RedFlagResult {
  const kept = withoutExcluded(trackerData);
  const items = Object.fromEntries(TRACKER_KEYS.map((key) => [key, (kept[key] ?? []).flatMap(itemsOf)]));
  const insights: PatternInsight[] = [];
  for (const [prefix, rule] of RULES) {
    const found = rule(items, windowDays);
    if (found) insights.push({ id: `${prefix}-${now.getTime()}-${idCounter++}`, ...found });
  }
  insights.sort((a, b) => IMPACT_ORDER[a.impact] - IMPACT_ORDER[b.impact] || b.confidence - a.confidence);
  return { insights, highPriorityCount: insights.filter((i) => i.impact === "high").length, generatedAt: now.toISOString() };
}
