// The report wizard's choices and the rules that tie them together.
import { dateLimits, dateProblem } from "@/lib/dateRules";
import type { Audience } from "../options";
import { ALL_TRACKER_IDS, DEFAULT_SELECTION, SPECIALTY_TRACKERS, type Specialty } from "./catalog";

export type WizardChoices = {
  audience: Audience;
  providerName: string;
  specialty: Specialty;
  selection: string[];
  includePatterns: boolean;
  includeJournal: boolean;
  includeLabs: boolean;
  includeTimeline: boolean;
  includeWork: boolean;
  protect: boolean;
  password: string;
  start: string;
  end: string;
  excludedTags: string[];
};

export function initialChoices(start: string, end: string): WizardChoices {
  return {
    audience: "doctor",
    providerName: "",
    specialty: "primary",
    selection: [...DEFAULT_SELECTION],
    includePatterns: true,
    includeJournal: false,
    includeLabs: true,
    includeTimeline: true,
    includeWork: false,
    protect: false,
    password: "",
    start,
    end,
    excludedTags: [],
  };
}

// A doctor's report follows the specialty: its trackers, and the journal
// only for the two mental-health specialties.
function forSpecialty(choices: WizardChoices, specialty: Specialty): WizardChoices {
  return {
    ...choices,
    specialty,
    selection: [...(SPECIALTY_TRACKERS[specialty] ?? ALL_TRACKER_IDS)],
    includeJournal: specialty === "therapist" || specialty === "psychiatrist",
  };
}

// The name the report is prepared for belongs to the audience it was typed
// for: a doctor's name must not head the attorney's copy, nor a case name the
// user's own (whose step has no field to clear it).
export function withAudience(current: WizardChoices, audience: Audience): WizardChoices {
  const choices = audience === current.audience ? current : { ...current, providerName: "" };
  if (audience === "attorney")
    return { ...choices, audience, includeWork: true, includeJournal: false, includePatterns: true, includeLabs: true, includeTimeline: true, selection: [...ALL_TRACKER_IDS] };
  if (audience === "personal") return { ...choices, audience, includeWork: false, includeJournal: true, selection: [...ALL_TRACKER_IDS] };
  return forSpecialty({ ...choices, audience, includeWork: false }, choices.specialty);
}

export function withSpecialty(choices: WizardChoices, specialty: Specialty): WizardChoices {
  return choices.audience === "doctor" ? forSpecialty(choices, specialty) : { ...choices, specialty };
}

export const toggled = (list: readonly string[], item: string) => (list.includes(item) ? list.filter((entry) => entry !== item) : [...list, item]);

/** Why the period cannot be reported on, as a sentence; undefined when both ends are days and the end is not before the start. */
export const periodProblem = ({ start, end }: Pick<WizardChoices, "start" | "end">): string | undefined =>
  dateProblem("Start date", start, { required: true }) ??
  dateProblem("End date", end, { required: true, limits: [dateLimits.notBefore(start, "start date")] });

export const canGenerate = (choices: WizardChoices, generating: boolean) =>
  !generating && !periodProblem(choices) && !(choices.protect && !choices.password.trim());

export function includedParts(choices: WizardChoices): string {
  const parts = [
    choices.includePatterns && "Patterns",
    choices.includeJournal && "Journal",
    choices.includeLabs && "Labs",
    choices.includeTimeline && "Timeline",
    choices.includeWork && "Work & Disability",
  ].filter(Boolean);
  return parts.length ? parts.join(", ") : "Tracker data only";
}

const KIND: Record<Audience, string> = { attorney: "legal", personal: "personal", doctor: "medical" };
const MAX_NAME_PART = 80;

// A name typed by the user becomes part of a file name: no path separators,
// reserved or control characters, and a bounded length.
function fileNamePart(text: string): string {
  // eslint-disable-next-line no-control-regex
  const cleaned = text.replace(/[/\\:*?"<>|\u0000-\u001f\u007f]/g, "-").trim();
  return cleaned.slice(0, MAX_NAME_PART).trim();
}

export function reportFileName(choices: Pick<WizardChoices, "audience" | "providerName" | "end">): string {
  const name = fileNamePart(choices.providerName) || "export";
  return `${KIND[choices.audience]}-report-${name}-${fileNamePart(choices.end)}.pdf`;
}
