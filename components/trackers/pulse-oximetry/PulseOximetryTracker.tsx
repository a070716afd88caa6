// The pulse-oximetry page: a day's quick readings and session reports logged
// from inline forms, the history by date and the trends. Entries are only added
// and deleted; every write goes through the tracker's day-list store.
import { useState } from "react";
import { Tabs } from "radix-ui";
import { toast } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { useUser } from "@/components/AppWrapper/UserProvider";
import { Card } from "@/components/ui/Card";
import { celebrateSave } from "@/lib/trackers/celebrate";
import { refusal, SESSION_FIELDS, sessionEntry, spotEntry, type SessionForm, type SpotForm } from "@/lib/trackers/pulse-oximetry-log";
import { TRACKERS } from "@/lib/trackers/registry";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { todayDate } from "@/lib/trackers/when";
import { DateBar } from "../DateBar";
import { useTrackerEntries } from "../useTrackerEntries";
import { OximetryAnalytics, OximetryHistory, OximetryItem } from "./OximetryViews";
import { NotesField, SessionFields, SpotFields } from "./OximetryForms";

const RECORD = TRACKERS["pulse-oximetry"];
const TAB = "min-h-11 flex-1 rounded-md px-3 text-sm font-medium data-[state=active]:bg-background data-[state=active]:shadow";
const asIs = (e: TrackerEntry) => e;
const LOAD_FAILURE = { logLine: "Failed to load pulse oximetry entries:" };

type Mode = "spot" | "session";
const blankSpot = (keep?: SpotForm): SpotForm => ({ spo2: "", pulse: "", readTime: "", context: keep?.context ?? "rest", device: "", notes: "" });
const blankSession = (): SessionForm => ({ startTime: "", endTime: "", notes: "", ...(Object.fromEntries(SESSION_FIELDS.map((f) => [f, ""])) as Record<(typeof SESSION_FIELDS)[number], string>) });

export function PulseOximetryTracker() {
  const { userPin } = useUser();
  const { store, entries, loading, canWrite, reload } = useTrackerEntries(RECORD, asIs, LOAD_FAILURE);
  const [date, setDate] = useState(todayDate);
  const [mode, setMode] = useState<Mode>("spot");
  const [spot, setSpot] = useState(blankSpot);
  const [session, setSession] = useState(blankSession);
  const [saving, setSaving] = useState(false);
  const day = entries.filter((e) => e.date === date);

  async function save() {
    const now = new Date();
    const stamp = { id: String(now.getTime()), timestamp: now.toISOString(), date };
    const entry = mode === "spot" ? spotEntry(spot, stamp) : sessionEntry(session, stamp);
    const why = refusal(entry);
    if (why) return toast({ title: "Nothing to save", description: why, variant: "destructive" });
    if (!canWrite()) return;
    setSaving(true);
    try {
      await store.create(entry);
    } catch (error) {
      console.error("Failed to save pulse oximetry entry:", error);
      toast({ title: "Save Error", variant: "destructive" });
      return;
    } finally {
      setSaving(false);
    }
    if (mode === "spot") setSpot(blankSpot(spot));
    else setSession(blankSession());
    celebrateSave(RECORD.celebrationId, userPin);
    toast({ title: mode === "spot" ? "🫁 Reading saved" : "🫁 Session saved" });
    reload();
  }

  async function remove(entry: TrackerEntry) {
    try {
      await store.remove(entry);
      toast({ title: "Entry deleted" });
    } catch (error) {
      console.error("Failed to delete pulse oximetry entry:", error);
      toast({ title: "Delete failed", variant: "destructive" });
    }
    reload();
  }

  const modeButton = (m: Mode, label: string, sub: string) => (
    <button type="button" aria-pressed={mode === m} className={`${mode === m ? buttonStyles.default : buttonStyles.outline} h-auto flex-1 flex-col py-2`} onClick={() => setMode(m)}>
      <span>{label}</span>
      <span className="text-xs font-normal opacity-80">{sub}</span>
    </button>
  );

  return (
    <div className="space-y-4">
      <header>
        <h1 className="text-2xl font-bold">Pulse Oximetry</h1>
        <p className="text-muted-foreground">
          Oxygen + pulse from any device — a smartwatch, ring, or fingertip clip. Log a quick reading, or a full recording-session report. Quorvane trends it over time.
        </p>
      </header>
      <Tabs.Root defaultValue="log">
        <Tabs.List aria-label="Pulse oximetry" className="flex gap-1 rounded-lg bg-muted p-1">
          <Tabs.Trigger value="log" className={TAB}>Log</Tabs.Trigger>
          <Tabs.Trigger value="history" className={TAB}>History</Tabs.Trigger>
          <Tabs.Trigger value="analytics" className={TAB}>Analytics</Tabs.Trigger>
        </Tabs.List>
        <p className="mt-3 text-xs text-muted-foreground">
          <span aria-hidden>📄</span> Entries save to your record and appear on your doctor PDF export.
        </p>
        <Tabs.Content value="log" className="mt-4 space-y-4">
          <DateBar date={date} onChange={setDate} />
          <div className="flex gap-2">
            {modeButton("spot", "Quick reading", "Watch / ring / fingertip")}
            {modeButton("session", "Session report", "Recording pulse-ox")}
          </div>
          <Card className="space-y-4 p-4">
            <h2 className="font-semibold">{mode === "spot" ? "Log a reading" : "Log a session"}</h2>
            {mode === "spot" ? <SpotFields form={spot} set={(p) => setSpot((f) => ({ ...f, ...p }))} /> : <SessionFields form={session} set={(p) => setSession((f) => ({ ...f, ...p }))} />}
            {mode === "spot" ? (
              <NotesField value={spot.notes} placeholder="e.g. after climbing stairs, on 2L O₂…" onChange={(notes) => setSpot((f) => ({ ...f, notes }))} />
            ) : (
              <NotesField value={session.notes} placeholder="e.g. seated awake, overnight, on 2L O₂…" onChange={(notes) => setSession((f) => ({ ...f, notes }))} />
            )}
            <button type="button" className={`${buttonStyles.default} w-full`} disabled={saving} onClick={() => void save()}>
              {mode === "spot" ? "Save reading" : "Save session"}
            </button>
          </Card>
          <Card className="space-y-2 p-4">
            <h2 className="font-semibold">Today&apos;s entries ({day.length})</h2>
            <ul className="space-y-2">
              {day.map((e) => (
                <OximetryItem key={e.id} entry={e} withDevice onDelete={() => void remove(e)} />
              ))}
            </ul>
          </Card>
        </Tabs.Content>
        <Tabs.Content value="history" className="mt-4">
          <OximetryHistory entries={entries} loading={loading} onDelete={(e) => void remove(e)} />
        </Tabs.Content>
        <Tabs.Content value="analytics" className="mt-4">
          <OximetryAnalytics entries={entries} loading={loading} />
        </Tabs.Content>
      </Tabs.Root>
    </div>
  );
}
