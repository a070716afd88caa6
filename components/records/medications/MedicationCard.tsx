import { useState, type ReactNode } from "react";
import { Pencil, Phone, Globe, Trash2 } from "lucide-react";
import { AddToCalendarButton } from "@/components/records/calendar/AddToCalendarButton";
import { Card } from "@/components/ui/Card";
import { ToggleSwitch } from "@/components/ui/ToggleSwitch";
import { toast } from "@/lib/feedback/toast";
import { medicationKinds, refillDateProblem, refillStatus, type Medication } from "@/lib/records/medications";
import { doseEvents, dosesFileName, refillEvent, refillFileName } from "@/lib/records/medications/calendarEvents";
import { noonOf } from "@/lib/records/medications/dates";
import { telHref, websiteHref } from "@/lib/records/links";
import { openExternal } from "@/lib/shell/openExternal";
import type { MedicationsApi } from "./useMedications";

type Props = { med: Medication; api: MedicationsApi; onEdit: () => void; onDelete: () => void };

const RESET_QUESTION = "Enter new refill date (YYYY-MM-DD):";
const shortDate = (date: string) => noonOf(date).toLocaleDateString(undefined, { dateStyle: "short" });
const SMALL = "inline-flex min-h-8 items-center gap-1 rounded-md border border-input bg-background px-2 py-1 text-xs font-medium hover:bg-accent";
const BADGE = "rounded-full px-2 py-0.5 text-xs font-medium";

function callButton(phone: string | undefined, label: string) {
  const href = phone ? telHref(phone) : undefined;
  if (!href) return null;
  return (
    <button type="button" className={SMALL} aria-label={label} onClick={() => void openExternal(href)}>
      <Phone aria-hidden className="h-3 w-3" /> Call
    </button>
  );
}

// Stored text is checked again when the link is used, whatever was typed.
function openWebsite(website: string) {
  const href = websiteHref(website);
  if (href) void openExternal(href);
  else toast({ title: "Link not opened", description: "Only web addresses starting with http or https can be opened.", variant: "destructive" });
}

// A request counts for the current refill only: one made before the last pickup is done with.
const refillRequested = (med: Medication) =>
  !!med.lastRefillRequestSent && (!med.lastMedsAcquired || med.lastRefillRequestSent > med.lastMedsAcquired);

const Line = ({ label, children }: { label: string; children: ReactNode }) => (
  <p>
    <span className="font-medium">{label}</span> {children}
  </p>
);

export function MedicationCard({ med, api, onEdit, onDelete }: Props) {
  const [switching, setSwitching] = useState(false);
  const name = med.brandName || med.genericName || "Unnamed Medication";
  const status = refillStatus(med.refillDate);
  const kind = med.kind && med.kind !== "prescription" ? medicationKinds[med.kind] : undefined;
  const refill = refillEvent(med);
  const doses = doseEvents(med);

  const toggleReminders = async (enabled: boolean) => {
    setSwitching(true);
    try {
      await api.updateReminders(med.id, enabled, med.reminderTimes);
    } catch (error) {
      console.error("Failed to update reminders:", error);
    } finally {
      setSwitching(false);
    }
  };
  const run = (work: Promise<unknown>) => void work.catch(() => undefined);
  // An answer that is no date is refused with the reason and asked again,
  // pre-filled with what was typed; an empty answer or Cancel changes nothing.
  const resetTimer = () => {
    let answer = window.prompt(RESET_QUESTION, med.refillDate ?? "")?.trim();
    while (answer) {
      const problem = refillDateProblem(answer);
      if (!problem) return run(api.resetRefillTimer(med.id, answer));
      window.alert(problem);
      answer = window.prompt(RESET_QUESTION, answer)?.trim();
    }
  };

  return (
    <Card className="space-y-3 p-4 text-sm">
      <div className="flex items-start justify-between gap-2">
        <div className="min-w-0 space-y-1">
          <h3 className="text-lg font-semibold">{name}</h3>
          {med.brandName && med.genericName && <p className="text-muted-foreground">{med.genericName}</p>}
          <div className="flex flex-wrap gap-1">
            {kind && <span className={`${BADGE} bg-secondary text-secondary-foreground`}>{kind.icon} {kind.short}</span>}
            {med.active === false && <span className={`${BADGE} bg-muted text-muted-foreground`}>Inactive</span>}
            {med.conditionTreating && <span className={`${BADGE} border border-border`}>For: {med.conditionTreating}</span>}
            {(med.tags ?? []).map((tag) => (
              <span key={tag} className={`${BADGE} bg-accent text-accent-foreground`}>
                {tag}
              </span>
            ))}
          </div>
        </div>
        <div className="flex shrink-0 gap-1">
          <button type="button" className="min-h-11 min-w-11 rounded-md hover:bg-accent" aria-label="Edit medication" title="Edit medication" onClick={onEdit}>
            <Pencil aria-hidden className="mx-auto h-4 w-4" />
          </button>
          <button type="button" className="min-h-11 min-w-11 rounded-md text-destructive hover:bg-accent" aria-label="Delete medication" title="Delete medication" onClick={onDelete}>
            <Trash2 aria-hidden className="mx-auto h-4 w-4" />
          </button>
        </div>
      </div>

      {(med.dose || med.time || med.requiresFood) && (
        <div className="space-y-1">
          {med.dose && <Line label="Dose:">{med.dose}</Line>}
          {med.time && <p>🕐 {med.time}</p>}
          {med.requiresFood && <p>🍽️ Take with food</p>}
        </div>
      )}

      {(med.dateStarted || med.refillDate) && (
        <div className="space-y-1">
          {med.dateStarted && <p>Started: {shortDate(med.dateStarted)}</p>}
          {med.refillDate && (
            <div className="flex flex-wrap items-center gap-2">
              <span>Refill: {shortDate(med.refillDate)}</span>
              {status === "overdue" && <span className={`${BADGE} bg-destructive text-destructive-foreground`}>Overdue</span>}
              {status === "soon" && <span className={`${BADGE} bg-amber-200 text-amber-950`}>Soon</span>}
              {refill && <AddToCalendarButton compact event={refill} label="Add refill" filename={refillFileName(med)} />}
            </div>
          )}
        </div>
      )}

      {(med.prescribingDoctor || med.pharmacy || med.pharmacyPhone || med.pharmacyWebsite) && (
        <div className="space-y-1">
          {med.prescribingDoctor && (
            <div className="flex flex-wrap items-center gap-2">
              <span>Dr: {med.prescribingDoctor}</span>
              {callButton(med.doctorPhone, `Call ${med.prescribingDoctor}`)}
            </div>
          )}
          <div className="flex flex-wrap items-center gap-2">
            <span>Pharmacy: {med.pharmacy || "—"}</span>
            {callButton(med.pharmacyPhone, "Call pharmacy")}
            {med.pharmacyWebsite && (
              <button type="button" className={SMALL} title={med.pharmacyWebsite} onClick={() => openWebsite(med.pharmacyWebsite!)}>
                <Globe aria-hidden className="h-3 w-3" /> Refill online
              </button>
            )}
          </div>
        </div>
      )}

      <div className="flex flex-wrap items-center gap-2">
        <span className="font-medium">Reminders</span>
        <ToggleSwitch checked={!!med.enableReminders} onCheckedChange={(on) => void toggleReminders(on)} label={`Reminders for ${name}`} disabled={switching} />
        {(med.reminderTimes ?? []).map((time) => (
          <span key={time} className={`${BADGE} bg-secondary text-secondary-foreground`}>
            {time}
          </span>
        ))}
        {doses.length > 0 && <AddToCalendarButton compact events={doses.length > 1 ? doses : undefined} event={doses[0]} label={doses.length > 1 ? "Add doses" : "Add dose"} filename={dosesFileName(med)} />}
      </div>

      {med.sideEffectsOnStarting && <Line label="Initial side effects:">{med.sideEffectsOnStarting}</Line>}
      {med.persistentSideEffects && <Line label="Ongoing side effects:">{med.persistentSideEffects}</Line>}

      {med.refillDate && (
        <div className="space-y-2 rounded-md border border-border p-3">
          <div className="flex items-center gap-2">
            <span className="font-semibold">Refill Management</span>
            {status === "overdue" && <span className={`${BADGE} bg-destructive text-destructive-foreground`}>Overdue</span>}
            {status === "soon" && <span className={`${BADGE} bg-amber-200 text-amber-950`}>Due Soon</span>}
          </div>
          {status && (
            <div className="flex flex-wrap gap-2">
              {!refillRequested(med) ? (
                <button type="button" className={SMALL} onClick={() => run(api.markRefillRequestSent(med.id))}>
                  📞 Refill Request Sent
                </button>
              ) : (
                <button type="button" className={SMALL} onClick={() => run(api.markMedsAcquired(med.id))}>
                  💊 Med Pickup
                </button>
              )}
              <button type="button" className={SMALL} onClick={resetTimer}>
                🔄 Reset Timer
              </button>
            </div>
          )}
          {med.lastRefillRequestSent && <p className="text-xs text-muted-foreground">Last request: {new Date(med.lastRefillRequestSent).toLocaleDateString()}</p>}
          {med.lastMedsAcquired && <p className="text-xs text-muted-foreground">Last acquired: {new Date(med.lastMedsAcquired).toLocaleDateString()}</p>}
        </div>
      )}

      {med.notes && <Line label="Notes:">{med.notes}</Line>}
    </Card>
  );
}
