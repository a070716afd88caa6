// The work and disability page: missed days, employment history and
// applications (a form and a list each), the missed-work insights, and the guide.
import { useCallback, useEffect, useState, type ReactNode } from "react";
import { useFollowedRecord } from "@/components/ui/useFollowedRecord";
import { onDataChanged } from "@/lib/store/changes";
import { Link } from "react-router";
import { Briefcase, CalendarX, FileText, GraduationCap, Pencil, Trash2 } from "lucide-react";
import { Card } from "@/components/ui/Card";
import { confirmDialog } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { saveProblems } from "@/lib/trackers/forms/checks";
import { canSaveWork, formOfRecord, recordOfForm, WORK_FORMS, WORK_TYPES } from "@/lib/trackers/forms/work";
import { labelOf, type FormState } from "@/lib/trackers/forms/schema";
import { deleteWork, readWork, newWorkId, saveWork, sortWork, type StoredWork, type WorkKind } from "@/lib/trackers/work-log";
import { todayDate } from "@/lib/trackers/when";
import { FormProblems } from "../FormControls";
import { Badge } from "../parts";
import { SchemaForm } from "../SchemaForm";
import { DisabilityGuide } from "./DisabilityGuide";
import { MissedWorkInsights } from "./MissedWorkInsights";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

type Section = WorkKind | "education";
const SECTIONS: readonly { id: Section; label: string; icon: ReactNode }[] = [
  { id: "missed", label: "Missed Work", icon: <CalendarX aria-hidden className="h-4 w-4" /> },
  { id: "employment", label: "Employment", icon: <Briefcase aria-hidden className="h-4 w-4" /> },
  { id: "application", label: "Applications", icon: <FileText aria-hidden className="h-4 w-4" /> },
  { id: "education", label: "Disability Guide", icon: <GraduationCap aria-hidden className="h-4 w-4" /> },
];

const TEXTS: Record<WorkKind, { add: string; save: string; update: string; empty: string }> = {
  missed: { add: "Log Missed Work Day", save: "Log Day", update: "Update Day", empty: "No missed work days logged yet. Every day you document matters for your case." },
  employment: { add: "Add Employment", save: "Save Employment", update: "Update Employment", empty: "No employment history added yet. SSDI needs your last 15 years of work history." },
  application: { add: "Add Application", save: "Save Application", update: "Update Application", empty: "No disability applications tracked yet." },
};

const IMPACT_BADGE: Record<string, string> = { mild: "bg-yellow-100 text-yellow-900", moderate: "bg-orange-100 text-orange-900", severe: "bg-red-100 text-red-900" };
const STATUS_BADGE: Record<string, string> = { Pending: "bg-blue-100 text-blue-900", Approved: "bg-green-100 text-green-900", Denied: "bg-red-100 text-red-900", Appeal: "bg-amber-100 text-amber-900" };
const text = (v: unknown) => (typeof v === "string" ? v : "");

function deleteTitle(item: StoredWork): string {
  const r = item.record;
  if (item.kind === "missed") return `Delete missed work entry for ${text(r.date)}?`;
  if (item.kind === "employment") return `Delete employment record for ${text(r.employer)}?`;
  return `Delete ${text(r.applicationType)} application?`;
}

function Summary({ item }: { item: StoredWork }) {
  const r = item.record;
  if (item.kind === "missed") {
    return (
      <>
        <div className="flex flex-wrap items-center gap-2">
          <span className="font-medium">{text(r.date)}</span>
          <Badge className={IMPACT_BADGE[text(r.impactLevel)] ?? IMPACT_BADGE.moderate}>{text(r.impactLevel)}</Badge>
          <Badge>{labelOf(WORK_TYPES, text(r.workType))}</Badge>
          {r.couldNotDoAnythingElse === true && <Badge className="bg-destructive text-destructive-foreground">Total Limitation</Badge>}
          {r.duration === "partial" && typeof r.hoursMissed === "number" && <Badge>{r.hoursMissed}h</Badge>}
        </div>
        <p className="text-sm">{text(r.reason)}</p>
        {text(r.notes) && <p className="text-sm text-muted-foreground">{text(r.notes)}</p>}
      </>
    );
  }
  if (item.kind === "employment") {
    const received = r.accommodationsReceived as { details?: string } | undefined;
    const requested = r.accommodationsRequested as { details?: string } | undefined;
    return (
      <>
        <div className="flex flex-wrap items-center gap-2">
          <span className="font-medium">{text(r.jobTitle)}</span>
          <Badge>{r.active === true && !text(r.dateEnded) ? "Current" : "Past"}</Badge>
        </div>
        <p className="text-sm">
          {text(r.employer)} — {text(r.dateStarted)} to {text(r.dateEnded) || "Present"}
        </p>
        {text(r.jobDuties) && <p className="text-sm">{text(r.jobDuties)}</p>}
        {requested?.details && <p className="text-sm">Requested: {requested.details}</p>}
        {received?.details && <p className="text-sm">Received: {received.details}</p>}
      </>
    );
  }
  return (
    <>
      <div className="flex flex-wrap items-center gap-2">
        <span className="font-medium">{text(r.applicationType)}</span>
        <Badge className={STATUS_BADGE[text(r.status)] ?? STATUS_BADGE.Pending}>{text(r.status)}</Badge>
      </div>
      <p className="text-sm">
        {text(r.agency)}
        {text(r.caseNumber) && ` — #${text(r.caseNumber)}`}
      </p>
      {text(r.appealDeadline) && <p className="text-sm font-medium text-destructive">Deadline: {text(r.appealDeadline)}</p>}
      {text(r.nextSteps) && <p className="text-sm">Next: {text(r.nextSteps)}</p>}
    </>
  );
}

const formOfStored = (item: StoredWork) => formOfRecord(item.kind, item.record, todayDate());

/** The open form; `refused` once a save was stopped, so its problems show and follow each change. */
type Editing = { kind: WorkKind; previous: StoredWork | null; form: FormState; refused?: boolean };

export function WorkDisabilityTracker() {
  const [section, setSection] = useState<Section>("missed");
  const [items, setItems] = useState<StoredWork[]>([]);
  const [unreadable, setUnreadable] = useState(0);
  const [editing, setEditing] = useState<Editing | null>(null);
  const [saving, setSaving] = useState(false);
  const [applicationSaved, setApplicationSaved] = useState(false);

  const reload = useCallback(async () => {
    try {
      const read = await readWork();
      setItems(read.records);
      setUnreadable(read.unreadable);
    } catch (error) {
      console.error("Failed to load work/disability data:", error);
      setItems([]);
    }
  }, []);
  useEffect(() => {
    void reload();
    // A merge from a paired device shows at once, in an open form too.
    return onDataChanged(() => void reload());
  }, [reload]);

  const openForm = (kind: WorkKind, previous: StoredWork | null) =>
    setEditing({ kind, previous, form: formOfRecord(kind, previous?.record ?? null, todayDate(), applicationSaved) });

  // The record being edited as the list holds it now: the open form follows a merge's change to it,
  // and the save is the person's change from it.
  const editedId = editing?.previous?.record.id;
  const followed = editedId === undefined ? undefined : (items.find((i) => i.record.id === editedId) ?? editing?.previous ?? undefined);
  const setForm = useCallback((update: (shown: FormState) => FormState) => setEditing((e) => e && { ...e, form: update(e.form) }), []);
  useFollowedRecord(editing !== null, followed, setForm, formOfStored);

  const save = async () => {
    if (!editing || !canSaveWork(editing.kind, editing.form)) return;
    const { kind, form } = editing;
    const previous = followed ?? null;
    if (saveProblems(WORK_FORMS[kind], { values: form }).length > 0) return setEditing({ ...editing, refused: true });
    const id = previous?.record.id ?? newWorkId(kind);
    const record = recordOfForm(kind, form, id, previous?.record ?? null);
    const loaded = previous ? recordOfForm(kind, formOfStored(previous), id, previous.record) : undefined;
    setSaving(true);
    try {
      await saveWork(kind, record, previous, { loaded });
    } catch (error) {
      // The form and the list stay as they were; the old row was not touched.
      console.error("Failed to save work/disability record:", error);
      return;
    } finally {
      setSaving(false);
    }
    setEditing(null);
    if (kind === "application") setApplicationSaved(true);
    void reload();
  };

  const remove = async (item: StoredWork) => {
    const yes = await confirmDialog({ title: deleteTitle(item), description: "This cannot be undone.", confirmText: "Delete", destructive: true });
    if (!yes) return;
    try {
      await deleteWork(item);
    } catch (error) {
      console.error("Failed to delete work/disability record:", error);
      return;
    }
    void reload();
  };

  const kind = section === "education" ? null : section;
  const list = kind ? sortWork(kind, items.filter((i) => i.kind === kind)) : [];
  const missed = items.filter((i) => i.kind === "missed").map((i) => i.record);
  const formOpen = editing !== null && editing.kind === kind;
  return (
    <div className="space-y-4">
      <header className="space-y-1">
        <h1 className="text-2xl font-bold">Work & Disability</h1>
        <p className="text-muted-foreground">Track missed work, employment history, accommodations, and disability applications</p>
      </header>
      <UnreadableRowsNote count={unreadable} />
      <div className="grid grid-cols-4 gap-1 rounded-lg bg-muted p-1" role="group" aria-label="Sections">
        {SECTIONS.map((s) => (
          <button
            key={s.id}
            type="button"
            aria-pressed={section === s.id}
            aria-label={s.label}
            className={`flex min-h-11 items-center justify-center gap-2 rounded-md px-2 text-sm font-medium ${section === s.id ? "bg-background shadow" : ""}`}
            onClick={() => setSection(s.id)}
          >
            {s.icon}
            <span className="hidden sm:inline">{s.label}</span>
          </button>
        ))}
      </div>
      {kind === null ? (
        <DisabilityGuide />
      ) : (
        <>
          {kind === "missed" && missed.length > 0 && !formOpen && <MissedWorkInsights missedDays={missed} />}
          {formOpen ? (
            <Card className="space-y-3 p-4">
              <form
                className="space-y-3"
                noValidate
                onSubmit={(e) => {
                  e.preventDefault();
                  void save();
                }}
              >
                <SchemaForm schema={WORK_FORMS[kind]} values={editing.form} onChange={(patch) => setEditing({ ...editing, form: { ...editing.form, ...patch } })} />
                <FormProblems problems={editing.refused ? saveProblems(WORK_FORMS[kind], { values: editing.form }) : []} />
                <div className="flex gap-2">
                  <button type="submit" className={buttonStyles.default} disabled={saving || !canSaveWork(kind, editing.form)}>
                    {editing.previous ? TEXTS[kind].update : TEXTS[kind].save}
                  </button>
                  <button type="button" className={buttonStyles.outline} onClick={() => setEditing(null)}>
                    Cancel
                  </button>
                </div>
              </form>
            </Card>
          ) : (
            <button type="button" className={buttonStyles.default} onClick={() => openForm(kind, null)}>
              {TEXTS[kind].add}
            </button>
          )}
          {list.length === 0 ? (
            <Card className="p-6 text-center text-muted-foreground">{TEXTS[kind].empty}</Card>
          ) : (
            <ul className="space-y-2">
              {list.map((item) => (
                <li key={`${item.rowDate}/${item.subcategory}`} className="flex gap-2 rounded-md border border-border bg-card p-3">
                  <div className="flex-1 space-y-1">
                    <Summary item={item} />
                  </div>
                  <button type="button" className={buttonStyles.ghost} aria-label={`Edit: ${deleteTitle(item).replace(/^Delete /, "").replace(/\?$/, "")}`} onClick={() => openForm(item.kind, item)}>
                    <Pencil aria-hidden className="h-4 w-4" />
                  </button>
                  <button type="button" className={buttonStyles.ghost} aria-label={deleteTitle(item).replace(/\?$/, "")} onClick={() => void remove(item)}>
                    <Trash2 aria-hidden className="h-4 w-4" />
                  </button>
                </li>
              ))}
            </ul>
          )}
        </>
      )}
      <div className="flex justify-center">
        <Link to="/manage" className={buttonStyles.outline}>
          ← Back to Manage
        </Link>
      </div>
    </div>
  );
}
