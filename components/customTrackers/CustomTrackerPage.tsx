// "/custom-tracker?id=<id>": one day's values of a custom tracker, its
// history and per-field analytics.
import { useCallback, useEffect, useRef, useState } from "react";
import { Link, useSearchParams } from "react-router";
import { Tabs } from "radix-ui";
import { toast } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import { boundsValueProblem } from "@/lib/customTrackers/bounds";
import type { CustomTrackerDef } from "@/lib/customTrackers/definitions";
import { deleteCustomEntry, loadDayValues, loadHistory, saveCustomEntry, textFieldIds, type HistoryRow } from "@/lib/customTrackers/entries";
import { loadCustomTrackers } from "@/lib/customTrackers/store";
import { dateValueProblem, numberBoxValues, type FieldValues } from "@/lib/customTrackers/values";
import { changedRecord } from "@/lib/daily-data/recordChange";
import { formatLocalDate } from "@/lib/store";
import { onDataChanged } from "@/lib/store/changes";
import { CustomTrackerAnalytics } from "./CustomTrackerAnalytics";
import { CustomTrackerHistory } from "./CustomTrackerHistory";
import { FieldControl } from "./FieldControl";
import { TAB } from "./FieldPicker";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

export const SAVED_FLASH_MS = 2_000;

function useDefinition(id: string | null): CustomTrackerDef | null | undefined {
  const [tracker, setTracker] = useState<CustomTrackerDef | null | undefined>(undefined);
  useEffect(() => {
    let current = true;
    setTracker(undefined);
    loadCustomTrackers()
      .then((list) => current && setTracker(list.find((t) => t.id === id) ?? null))
      .catch((error) => {
        console.error("Error loading custom tracker:", error);
        if (current) setTracker(null);
      });
    return () => {
      current = false;
    };
  }, [id]);
  return tracker;
}

function TrackerBody({ tracker }: { tracker: CustomTrackerDef }) {
  const [tab, setTab] = useState("track");
  const [values, setValues] = useState<FieldValues>({});
  const [editedDate, setEditedDate] = useState<string | null>(null);
  const [history, setHistory] = useState<HistoryRow[]>([]);
  const [unreadable, setUnreadable] = useState(0);
  const [refresh, setRefresh] = useState(0);
  const [flash, setFlash] = useState(false);
  const flashTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(flashTimer.current), []);

  // What the shown day held when the page read it: a save stores the change from it, and a merge
  // that changes the day shows at once, keeping what was typed (changedRecord).
  const loaded = useRef<FieldValues>({});
  const shownDate = editedDate ?? formatLocalDate();
  const show = (day: FieldValues) => {
    loaded.current = day;
    setValues(day);
  };

  useEffect(() => {
    let current = true;
    let first = true;
    const texts = textFieldIds(tracker);
    const follow = () =>
      loadDayValues(tracker, shownDate)
        .then((day = {}) => {
          if (!current) return;
          // The day's first read replaces what was shown (another day's values); later ones are merges.
          const [before, replace] = [loaded.current, first];
          loaded.current = day;
          first = false;
          setValues((shown) => (replace ? day : changedRecord(day, before, shown, (id) => texts.has(id))));
        })
        .catch((error) => console.error("Error loading the day's entry:", error));
    void follow();
    const stop = onDataChanged((row) => {
      if (!row || row.date === undefined || row.date === shownDate) void follow();
    });
    return () => {
      current = false;
      stop();
    };
  }, [tracker, shownDate]);

  const reloadHistory = useCallback(() => {
    loadHistory(tracker, formatLocalDate())
      .then((read) => {
        setHistory(read.records);
        setUnreadable(read.unreadable);
      })
      .catch((error) => console.error("Error loading custom tracker history:", error));
  }, [tracker]);
  useEffect(() => {
    if (tab !== "track") reloadHistory();
  }, [tab, refresh, reloadHistory]);

  const save = async () => {
    const date = editedDate ?? formatLocalDate();
    const read = numberBoxValues(tracker.fields, values);
    const problem = "problem" in read ? read.problem : (dateValueProblem(tracker.fields, read.values) ?? boundsValueProblem(tracker.fields, read.values));
    if (problem || "problem" in read) {
      toast({ title: "Not saved", description: problem, variant: "destructive" });
      return;
    }
    try {
      await saveCustomEntry(tracker, date, read.values, loaded.current);
      setFlash(true);
      clearTimeout(flashTimer.current);
      flashTimer.current = setTimeout(() => setFlash(false), SAVED_FLASH_MS);
      if (editedDate) setEditedDate(null);
      else show((await loadDayValues(tracker, date)) ?? {});
      setRefresh((n) => n + 1);
      toast({ title: "Saved!", description: `${tracker.name} data saved for ${date}.` });
    } catch (error) {
      console.error("Error saving custom tracker data:", error);
      toast({ title: "Error", description: "Failed to save tracker data.", variant: "destructive" });
    }
  };

  const remove = async (row: HistoryRow) => {
    try {
      await deleteCustomEntry(row);
      setRefresh((n) => n + 1);
      toast({ title: "Deleted", description: `Entry for ${row.date} removed.` });
    } catch (error) {
      console.error("Error deleting custom tracker entry:", error);
      toast({ title: "Error", description: "Failed to delete entry.", variant: "destructive" });
    }
  };

  return (
    <Tabs.Root value={tab} onValueChange={setTab}>
      <Tabs.List aria-label={tracker.name} className="flex flex-wrap gap-1 rounded-lg bg-muted p-1">
        <Tabs.Trigger value="track" className={TAB}>Track</Tabs.Trigger>
        <Tabs.Trigger value="history" className={TAB}>History</Tabs.Trigger>
        <Tabs.Trigger value="analytics" className={TAB}>Analytics</Tabs.Trigger>
      </Tabs.List>
      <UnreadableRowsNote count={unreadable} className="mt-3" />
      <Tabs.Content value="track" className="mt-4">
        <Card className="space-y-4 p-4">
          <h2 className="text-lg font-semibold">{editedDate ? `Editing entry for ${editedDate}` : "Today's Entry"}</h2>
          {tracker.fields.map((field) => (
            <FieldControl key={field.id} field={field} trackerId={tracker.id} value={values[field.id]} onChange={(v) => setValues((current) => ({ ...current, [field.id]: v }))} />
          ))}
          <div className="flex flex-wrap gap-2">
            <button type="button" className={buttonStyles.default} onClick={() => void save()}>
              {flash ? "Saved!" : editedDate ? `Save for ${editedDate}` : "Save Today's Data"}
            </button>
            {editedDate && (
              <button type="button" className={buttonStyles.outline} onClick={() => setEditedDate(null)}>
                Cancel Edit
              </button>
            )}
          </div>
        </Card>
      </Tabs.Content>
      <Tabs.Content value="history" className="mt-4">
        <CustomTrackerHistory
          tracker={tracker}
          rows={history}
          onTrack={() => setTab("track")}
          onDelete={(row) => void remove(row)}
          onEdit={(row) => {
            show(row.entry.values);
            setEditedDate(row.date);
            setFlash(false);
            setTab("track");
          }}
        />
      </Tabs.Content>
      <Tabs.Content value="analytics" className="mt-4">
        <CustomTrackerAnalytics tracker={tracker} entries={history.map((row) => ({ date: row.date, values: row.entry.values }))} />
      </Tabs.Content>
    </Tabs.Root>
  );
}

export function CustomTrackerPage() {
  const [params] = useSearchParams();
  const id = params.get("id");
  const tracker = useDefinition(id);
  return (
    <PageContainer currentPage="custom-tracker">
      <div className="mx-auto max-w-3xl space-y-4 p-4">
        {/* The content column scrolls (the page and its footer fill more than
            the window), so it must hold a control the keyboard can reach
            while the definition loads: the way back, as on the loaded page. */}
        {tracker === undefined && (
          <>
            <Link to="/custom" className={buttonStyles.ghost}>Back to Custom Trackers</Link>
            <p role="status">Loading tracker...</p>
          </>
        )}
        {tracker === null && (
          <Card className="space-y-2 p-6 text-center">
            <h1 className="text-xl font-semibold">Tracker Not Found</h1>
            <p className="text-muted-foreground">This custom tracker may have been removed or doesn't exist yet.</p>
            <Link to="/custom" className={buttonStyles.outline}>Back to Custom Trackers</Link>
          </Card>
        )}
        {tracker && (
          <>
            <div className="flex flex-wrap items-center justify-between gap-2">
              <Link to="/custom" className={buttonStyles.ghost}>Back to Custom Trackers</Link>
              <Link to={`/forge?edit=${encodeURIComponent(tracker.id)}`} className={buttonStyles.outline} title="Add, rename, or remove fields in Forge">
                Edit Fields
              </Link>
            </div>
            <h1 className="text-2xl font-bold">{tracker.name}</h1>
            {tracker.description && <p className="text-muted-foreground">{tracker.description}</p>}
            <TrackerBody key={tracker.id} tracker={tracker} />
          </>
        )}
      </div>
    </PageContainer>
  );
}
