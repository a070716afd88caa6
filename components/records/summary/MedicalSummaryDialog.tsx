// The Manage hub's one-page handout for a doctor's visit: on screen, and as a
// clean print copy. Data is loaded at every opening; family history is the
// only thing written here.
import { useEffect, useState, type ReactNode } from "react";
import { Activity, FileText, HeartPulse, Pill, Printer, Users, X } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import {
  byRelation,
  deleteFamilyHistoryEntry,
  newFamilyHistoryEntry,
  saveFamilyHistoryEntry,
  type FamilyHistoryEntry,
  type FamilyHistoryInput,
} from "@/lib/records/summary/familyHistory";
import { EMPTY_SUMMARY, formatSummaryDate, loadMedicalSummary, longDate, type MedicalSummary } from "@/lib/records/summary/summary";
import { FamilyHistoryForm } from "./FamilyHistoryForm";
import { SummaryPrint } from "./SummaryPrint";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

type Props = { open: boolean; onOpenChange: (open: boolean) => void };

function Section({ icon, title, count, empty, children }: { icon: ReactNode; title: string; count: number; empty: string; children: ReactNode }) {
  return (
    <section className="grid gap-2">
      <h3 className="flex items-center gap-2 text-xs font-semibold uppercase tracking-wide text-muted-foreground">
        {icon} {title}
        {count > 0 && ` (${count})`}
      </h3>
      {count === 0 ? <p className="text-sm text-muted-foreground">{empty}</p> : <ul className="grid gap-1 text-sm">{children}</ul>}
    </section>
  );
}

const Badge = ({ children }: { children: ReactNode }) => <span className="ml-2 rounded bg-muted px-1.5 text-xs">{children}</span>;
const STATUS_BADGES: Record<string, string> = { needs_review: "needs review", resolved: "resolved" };
const icon = "h-4 w-4";

export function MedicalSummaryDialog({ open, onOpenChange }: Props) {
  const [summary, setSummary] = useState<MedicalSummary>(EMPTY_SUMMARY);
  const [loading, setLoading] = useState(false);
  const [generated, setGenerated] = useState("");

  useEffect(() => {
    if (!open) return;
    let current = true;
    setGenerated(longDate(new Date()));
    setSummary(EMPTY_SUMMARY);
    setLoading(true);
    loadMedicalSummary((next) => current && setSummary(next))
      .catch((error) => console.error("Medical summary load failed:", error))
      .finally(() => current && setLoading(false));
    return () => {
      current = false;
    };
  }, [open]);

  const setFamily = (change: (family: FamilyHistoryEntry[]) => FamilyHistoryEntry[]) =>
    setSummary((was) => ({ ...was, family: change(was.family) }));

  const add = async (input: FamilyHistoryInput) => {
    const entry = newFamilyHistoryEntry(input);
    if (!entry) return false;
    try {
      await saveFamilyHistoryEntry(entry);
    } catch (error) {
      console.error("Failed to save family-history entry:", error);
      return false;
    }
    setFamily((family) => byRelation([...family, entry]));
    return true;
  };
  const remove = async (entry: FamilyHistoryEntry) => {
    try {
      await deleteFamilyHistoryEntry(entry);
    } catch (error) {
      console.error("Failed to delete family-history entry:", error);
      return;
    }
    setFamily((family) => family.filter((other) => other.id !== entry.id));
  };

  const { header, diagnoses, surgical, medications, family } = summary;
  return (
    <SimpleDialog
      open={open}
      onOpenChange={onOpenChange}
      widthClass="max-w-[48rem]"
      title={
        <span className="flex items-center gap-2">
          <FileText className="h-5 w-5" aria-hidden="true" /> Medical Summary — one-page handout
        </span>
      }
    >
      <p className="rounded-md border border-amber-500/50 bg-amber-500/10 p-3 text-sm">
        A quick summary pulled from your timeline, medications, and demographics — plus family history you add here. It's a{" "}
        <strong>condensed view</strong>, not your full record. Glance over it before you hand it to a provider.
      </p>
      {loading && <p className="text-sm text-muted-foreground">Loading…</p>}
      <UnreadableRowsNote count={summary.unreadable} />
      <div className="grid gap-1 border-b border-border pb-3">
        <div className="flex flex-wrap items-baseline justify-between gap-2">
          <span className="text-2xl font-bold">{header.displayName}</span>
          <span className="text-xs text-muted-foreground">Generated {generated}</span>
        </div>
        {header.legalName && <span className="text-sm">Legal name: {header.legalName}</span>}
        {header.birthDate && (
          <span className="text-sm">
            DOB: {formatSummaryDate(header.birthDate)}
            {header.age !== undefined && ` (age ${header.age})`}
          </span>
        )}
      </div>
      <Section icon={<Activity className={icon} aria-hidden="true" />} title="Diagnoses & Conditions" count={diagnoses.length} empty="No diagnoses recorded on the timeline yet.">
        {diagnoses.map((event) => (
          <li key={event.id} className="flex justify-between gap-3">
            <span>
              <strong>{event.title}</strong>
              {STATUS_BADGES[event.status] && <Badge>{STATUS_BADGES[event.status]}</Badge>}
            </span>
            <span className="whitespace-nowrap text-muted-foreground">{formatSummaryDate(event.date)}</span>
          </li>
        ))}
      </Section>
      <Section icon={<HeartPulse className={icon} aria-hidden="true" />} title="Surgical & Hospital History" count={surgical.length} empty="Nothing recorded yet.">
        {surgical.map((event) => (
          <li key={event.id} className="flex justify-between gap-3">
            <span>{event.title}</span>
            <span className="whitespace-nowrap text-muted-foreground">{formatSummaryDate(event.date)}</span>
          </li>
        ))}
      </Section>
      <Section icon={<Pill className={icon} aria-hidden="true" />} title="Current Medications" count={medications.length} empty="No active medications in the tracker.">
        {medications.map((med) => (
          <li key={med.id}>
            <strong>{med.name}</strong>
            {med.dose && ` — ${med.dose}`}
            {med.condition && <span className="text-muted-foreground"> · for {med.condition}</span>}
          </li>
        ))}
      </Section>
      <Section
        icon={<Users className={icon} aria-hidden="true" />}
        title="Family History"
        count={family.length}
        empty="No family history added yet — add relatives & conditions below."
      >
        {family.map((entry) => (
          <li key={entry.id} className="flex items-start justify-between gap-2">
            <span>
              <strong>{entry.relation}:</strong> {entry.condition}
              {entry.ageOfOnset && <span className="text-muted-foreground"> (onset {entry.ageOfOnset})</span>}
              {entry.note && <span className="text-muted-foreground"> — {entry.note}</span>}
            </span>
            <button
              type="button"
              className="rounded p-1 hover:bg-accent"
              aria-label={`Remove ${entry.relation} ${entry.condition}`}
              onClick={() => void remove(entry)}
            >
              <X className={icon} aria-hidden="true" />
            </button>
          </li>
        ))}
      </Section>
      <FamilyHistoryForm onAdd={add} />
      <div className="flex flex-wrap justify-end gap-2">
        <button type="button" className={buttonStyles.outline} onClick={() => onOpenChange(false)}>
          Close
        </button>
        <button type="button" className={buttonStyles.default} onClick={() => window.print()}>
          <Printer className={icon} aria-hidden="true" /> Print / Save as PDF
        </button>
      </div>
      {open && <SummaryPrint summary={summary} generated={generated} />}
    </SimpleDialog>
  );
}
