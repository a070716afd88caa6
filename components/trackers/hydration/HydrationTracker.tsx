// The hydration page: drinks against the day's goal, the 90-day history and
// the intake analytics. One row per drink; a deletion removes the row.
import { useEffect, useState } from "react";
import { format } from "date-fns";
import { Card } from "@/components/ui/Card";
import { episodeTypeLookup, randomMessage, type TrackerDefinition } from "@/lib/trackers/definitions/shape";
import type { EntryWindow } from "@/lib/trackers/entry-log";
import { HYDRATION_FORM } from "@/lib/trackers/forms/hydration";
import {
  DEFAULT_GOAL, RECENT_DRINKS_KEY, RECENT_DRINKS_LIMIT, SAVE_MESSAGES, drinkEmoji, drinkLabel, drinkName, effectiveOunces, goalOn, hydrationAnalytics,
  kindOfLabel, loadGoals, storedDrink, withTimestamp, type Goal,
} from "@/lib/trackers/hydration-log";
import type { FormState } from "@/lib/trackers/forms/schema";
import { readRecent, rememberRecent } from "@/lib/trackers/recent";
import { TRACKERS } from "@/lib/trackers/registry";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { todayDate } from "@/lib/trackers/when";
import type { EntryItemProps } from "../EntryHistory";
import { EntryIconButtons, RecentButtons, TagBadges, Tiles } from "../parts";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { HydrationProgress } from "./HydrationProgress";

const NO_TYPES: TrackerDefinition = { EPISODE_TYPES: [], getEpisodeType: episodeTypeLookup([]) };
const textOf = (v: unknown) => (typeof v === "string" ? v : "");

function Drink({ entry, onEdit, onDelete }: EntryItemProps) {
  const name = `${drinkName(entry.drinkType)} of ${entry.date} ${textOf(entry.time)}`;
  return (
    <li className="space-y-1 rounded-md border border-border p-3">
      <div className="flex items-center gap-2">
        <span className="font-medium">
          {drinkEmoji(entry.drinkType)} {String(entry.amount)}oz {drinkName(entry.drinkType)}
        </span>
        <EntryIconButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${name}`} deleteLabel={`Delete ${name}`} />
      </div>
      <p className="text-xs text-muted-foreground">
        {format(new Date(`${entry.date}T12:00:00`), "EEEE, MMMM d, yyyy")} • {textOf(entry.time)} • {Math.round(effectiveOunces(entry))}oz effective hydration
      </p>
      {textOf(entry.notes) && <p className="text-sm">{textOf(entry.notes)}</p>}
      <TagBadges tags={entry.tags} />
    </li>
  );
}

function HydrationAnalytics({ entries, window }: { entries: TrackerEntry[]; window: EntryWindow }) {
  const [goals, setGoals] = useState<[string, Goal][]>([]);
  useEffect(() => {
    loadGoals(todayDate()).then(setGoals, (error: unknown) => console.error("Failed to load analytics:", error));
  }, []);
  const a = hydrationAnalytics(entries, (date) => (goals.length ? goalOn(goals, date) : DEFAULT_GOAL).targetAmount);
  const badge = a.goalAchievement >= 80 ? "🎉 Excellent hydration habits! Keep it up!" : a.goalAchievement >= 50 ? "💧 Good progress! Try to hit your goal more consistently." : "🌊 Room for improvement - try setting reminders!";
  return (
    <div className="space-y-4">
      <Tiles
        tiles={[
          ["Avg Daily Intake", `${a.average}oz`],
          ["Goal Achievement", `${a.goalAchievement}%`],
          ["Days Tracked", a.daysTracked],
          ["Best Streak", a.bestStreak],
        ]}
      />
      <Card className="space-y-2 p-4">
        <h3 className="font-medium">Drink Type Breakdown</h3>
        <p className="text-xs text-muted-foreground">What you&apos;ve been drinking over the past {window ?? "all"} days</p>
        {a.kinds.map((k) => (
          <div key={k.kind} className="space-y-1 text-sm">
            <p className="flex justify-between">
              <span>
                {drinkEmoji(k.kind)} {drinkName(k.kind)}
              </span>
              <span>
                {k.ounces}oz ({k.percent}%)
              </span>
            </p>
            <div className="h-2 rounded bg-muted" aria-hidden>
              <div className="h-2 rounded bg-primary" style={{ width: `${k.percent}%` }} />
            </div>
          </div>
        ))}
      </Card>
      <Card className="space-y-2 p-4">
        <h3 className="font-medium">Hydration Insights</h3>
        <p className="text-sm font-medium">{badge}</p>
        <p className="text-sm">
          You&apos;ve logged {a.drinks} drinks over {a.daysTracked} days.
          {a.bestStreak > 0 && ` Your best streak of meeting your goal was ${a.bestStreak} days!`}
        </p>
      </Card>
    </div>
  );
}

const readRecentDrinks = () => readRecent(RECENT_DRINKS_KEY, "Error loading recent drinks:");

const slots = (values: FormState, change: (patch: FormState) => void) => ({
  drink: {
    before: (
      <RecentButtons
        title="Recently consumed:"
        items={readRecentDrinks().slice(0, 6)}
        disabled={(label) => kindOfLabel(label) === null}
        pressed={(label) => kindOfLabel(label) === values.drinkType}
        onPick={(label) => change({ drinkType: kindOfLabel(label) ?? undefined })}
      />
    ),
  },
});

export const HYDRATION_PAGE: TrackerPageConfig = {
  record: TRACKERS.hydration,
  definition: NO_TYPES,
  form: HYDRATION_FORM,
  normalize: withTimestamp,
  finish: storedDrink,
  slots,
  afterSave: (drink) => rememberRecent(RECENT_DRINKS_KEY, [drinkLabel(drink.drinkType)], RECENT_DRINKS_LIMIT, readRecentDrinks()),
  dayView: "date-bar",
  newId: (now) => `hydration-${now.getTime()}`,
  start: { button: "💧 Log Drink", emptyDay: { title: "💧 Log Your Hydration", text: "Track your liquid adventures with the hydration sprites and water goblins", button: "💧 Log Drink" } },
  extraCards: ({ day, entries }) => <HydrationProgress day={day} entries={entries} />,
  texts: {
    title: "💧 Hydration Tracker",
    subtitle: "Track your liquid adventures with the aqua goblins and water sprites",
    loading: "Loading hydration...",
    tabsLabel: "Hydration tracker",
    tabs: { add: "Log Drink", history: "Hydration History", analytics: "Analytics" },
    dayHeading: (n) => `Drinks of the day (${n})`,
    dialog: { title: "Log Your Hydration", saveLabel: "Save Hydration Entry", updateLabel: "Update Hydration Entry" },
  },
  messages: {
    loadFailed: { logLine: "Failed to load hydration entries:" },
    saved: () => ({ title: "Hydration logged! 💧", description: randomMessage(SAVE_MESSAGES) }),
    updated: () => ({ title: "Hydration logged! 💧", description: randomMessage(SAVE_MESSAGES) }),
    deleted: { title: "Entry Deleted 🗑️", description: "Hydration entry has been evaporated into the digital ether!" },
    saveFailed: { logLine: "Failed to save hydration entry:", title: "Error saving entry", description: "The water sprites are confused and can't find the save button!" },
    updateFailed: { logLine: "Failed to save hydration entry:", title: "Error saving entry", description: "The water sprites are confused and can't find the save button!" },
    deleteFailed: { logLine: "Failed to delete hydration entry:", title: "Error deleting entry", description: "Failed to delete hydration entry" },
  },
  DayItem: Drink,
  history: {
    defaultWindow: 90,
    windows: false,
    typeFilter: false,
    heading: (n) => `Hydration History — last 90 days (${n} entries)`,
    headingText: "Your documented liquid adventures",
    empty: { title: "No hydration entries in the last 90 days", text: "The water sprites are waiting for your drink data!" },
    noMatch: "No hydration entries in the last 90 days",
    Item: Drink,
  },
  analytics: {
    defaultWindow: 30,
    windows: [
      { value: 7, label: "7 Days" },
      { value: 14, label: "14 Days" },
      { value: 30, label: "30 Days" },
      { value: 90, label: "90 Days" },
    ],
    empty: "No Data Yet — Start logging your hydration to see analytics!",
    noneInWindow: "No Data Yet — Start logging your hydration to see analytics!",
    Body: HydrationAnalytics,
  },
};

export function HydrationTracker() {
  return <TrackerPage config={HYDRATION_PAGE} />;
}
