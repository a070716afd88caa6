import { buttonStyles } from "@/components/feedback/buttonStyles";
import { SwitchRow } from "@/components/settings/SwitchRow";
import { ALL_TRACKER_IDS, MENTAL_HEALTH_TRACKERS, REPORT_GROUPS, REPORT_TRACKERS, trackerLabelOf } from "@/lib/report/wizard/catalog";
import { periodProblem, toggled, type WizardChoices } from "@/lib/report/wizard/choices";
import { Chip } from "./Chip";

type Props = {
  choices: WizardChoices;
  onChange: (choices: WizardChoices) => void;
  tags: readonly string[];
  onBack: () => void;
  onNext: () => void;
};

type Switch = { key: "includePatterns" | "includeJournal" | "includeLabs" | "includeTimeline" | "includeWork"; label: string; description?: string };

const SWITCHES: readonly Switch[] = [
  { key: "includePatterns", label: "Include Patterns & Correlations" },
  { key: "includeJournal", label: "Include Journal Entries", description: "Contains personal thoughts — review carefully" },
  { key: "includeLabs", label: "Include Lab Results" },
  { key: "includeTimeline", label: "Include Timeline Events" },
  { key: "includeWork", label: "Include Work & Disability", description: "Missed work days, employment history, applications" },
];

const field = "rounded-md border border-input bg-background px-3 py-2 text-sm";

const PERIOD_PROBLEM = "report-period-problem";

// One end of the period; the period's problem names the end it is about.
function PeriodEnd({ label, value, problem, onChange }: { label: string; value: string; problem?: string; onChange: (value: string) => void }) {
  return (
    <input
      type="date"
      aria-label={label}
      aria-invalid={problem?.startsWith(label) || undefined}
      aria-describedby={problem ? PERIOD_PROBLEM : undefined}
      className={field}
      value={value}
      onChange={(event) => onChange(event.target.value)}
    />
  );
}

export function WhatStep({ choices, onChange, tags, onBack, onNext }: Props) {
  const set = (changes: Partial<WizardChoices>) => onChange({ ...choices, ...changes });
  const mentalSelected = MENTAL_HEALTH_TRACKERS.filter((id) => choices.selection.includes(id));
  const switches = SWITCHES.filter((entry) => entry.key !== "includeWork" || choices.audience !== "doctor");
  const period = periodProblem(choices);

  return (
    <div className="space-y-5">
      <fieldset className="space-y-2">
        <legend className="text-sm font-semibold">Date Range</legend>
        <div className="flex flex-wrap items-center gap-2 text-sm">
          <PeriodEnd label="Start date" value={choices.start} problem={period} onChange={(start) => set({ start })} />
          <span>to</span>
          <PeriodEnd label="End date" value={choices.end} problem={period} onChange={(end) => set({ end })} />
        </div>
        {period && (
          <p id={PERIOD_PROBLEM} role="alert" className="text-sm text-destructive">
            {period}
          </p>
        )}
      </fieldset>

      <fieldset className="space-y-2">
        <legend className="text-sm font-semibold">Include Trackers</legend>
        <div className="flex gap-2">
          <button type="button" className={buttonStyles.outline} onClick={() => set({ selection: [...ALL_TRACKER_IDS] })}>
            Select All
          </button>
          <button type="button" className={buttonStyles.outline} onClick={() => set({ selection: [] })}>
            Clear All
          </button>
        </div>
        {REPORT_GROUPS.map((group) => {
          const members = REPORT_TRACKERS.filter((entry) => entry.group === group.id);
          if (!members.length) return null;
          const chosen = members.filter((entry) => choices.selection.includes(entry.id)).length;
          return (
            <details key={group.id} className="rounded-md border border-border p-2">
              <summary className="cursor-pointer text-sm font-medium">
                {group.label} ({chosen}/{members.length} selected)
              </summary>
              <div className="mt-2 flex flex-wrap gap-2">
                {members.map((entry) => (
                  <Chip key={entry.id} pressed={choices.selection.includes(entry.id)} onToggle={() => set({ selection: toggled(choices.selection, entry.id) })}>
                    {entry.label}
                  </Chip>
                ))}
              </div>
            </details>
          );
        })}
      </fieldset>

      {tags.length > 0 && (
        <fieldset className="space-y-2">
          <legend className="text-sm font-semibold">Exclude entries with these tags</legend>
          <p className="text-xs text-muted-foreground">Hide specific entries from your report (e.g., hide that cake from your endo)</p>
          <div className="flex flex-wrap gap-2">
            {tags.map((tag) => (
              <Chip key={tag} pressed={choices.excludedTags.includes(tag)} onToggle={() => set({ excludedTags: toggled(choices.excludedTags, tag) })}>
                {tag}
              </Chip>
            ))}
          </div>
        </fieldset>
      )}

      {mentalSelected.length > 0 && (
        <div role="alert" className="space-y-2 rounded-md border border-red-500 bg-red-500/10 p-3 text-sm">
          <p className="font-semibold text-red-700 dark:text-red-300">This report will include mental health information</p>
          <p>Including: {mentalSelected.map(trackerLabelOf).join(", ")}</p>
          <p>
            Any physician who reads this can begin an involuntary psychiatric hold based on what they read. Psychiatric notes travel with your
            record and can lead to physical symptoms being reattributed to mental health. Share it only with the clinician it is meant for.
          </p>
          <button
            type="button"
            className={buttonStyles.destructive}
            onClick={() => set({ selection: choices.selection.filter((id) => !MENTAL_HEALTH_TRACKERS.includes(id)) })}
          >
            Remove mental health sections from this report
          </button>
        </div>
      )}

      <div className="space-y-2">
        {switches.map((entry) => (
          <SwitchRow
            key={entry.key}
            id={`report-${entry.key}`}
            label={entry.label}
            description={entry.description}
            checked={choices[entry.key]}
            onChange={(checked) => set({ [entry.key]: checked })}
          />
        ))}
      </div>

      <div className="flex justify-between">
        <button type="button" className={buttonStyles.outline} onClick={onBack}>
          Back
        </button>
        <button type="button" className={buttonStyles.default} onClick={onNext} disabled={choices.selection.length === 0 || !!period}>
          Next: Generate
        </button>
      </div>
    </div>
  );
}
