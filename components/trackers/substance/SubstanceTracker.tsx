// The substance use page: the day-list page shape with the substance form, a
// card saying which uses belong elsewhere, and analytics of its own.
import { Link } from "react-router";
import { Card } from "@/components/ui/Card";
import * as def from "@/lib/trackers/definitions/substance";
import { ENGINE_WINDOWS } from "@/lib/trackers/entry-log";
import { SUBSTANCE_FORM } from "@/lib/trackers/forms/substance";
import { TRACKERS } from "@/lib/trackers/registry";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { SubstanceAnalytics } from "./SubstanceAnalytics";
import { SubstanceDayItem, SubstanceHistoryItem, substanceNameOf, substanceTypeOf } from "./SubstanceEntry";

const LINK = "underline underline-offset-2";

function WhatBelongsHere() {
  return (
    <Card className="space-y-1 p-4 text-sm">
      <h2 className="font-semibold">📌 What belongs here?</h2>
      <ul className="list-disc space-y-1 pl-5">
        <li>
          <strong>Caffeine</strong> (coffee, tea, soda, energy drinks) → log in{" "}
          <Link className={LINK} to="/hydration">
            Hydration
          </Link>{" "}
          with the beverage type
        </li>
        <li>
          <strong>Prescribed medications taken as directed</strong> → log in{" "}
          <Link className={LINK} to="/medications">
            Medications
          </Link>{" "}
          (under Manage)
        </li>
        <li>
          <strong>Off-label medication use</strong> (an extra dose, a different route, someone else&apos;s prescription) → use this tracker&apos;s
          &quot;Recreational / Off-Label&quot; type
        </li>
        <li>
          <strong>Alcohol, cannabis, tobacco, recreational</strong> → use this tracker
        </li>
      </ul>
    </Card>
  );
}

const SAVE_ERROR = { logLine: "Error saving substance entry:", title: "Save Error" };

export const SUBSTANCE_PAGE: TrackerPageConfig = {
  record: TRACKERS.substance,
  definition: def,
  form: SUBSTANCE_FORM,
  typeField: "substanceType",
  newId: (now) => String(now.getTime()),
  dayView: "date-bar",
  texts: {
    title: "Substance Use",
    subtitle: "Neutral logging for alcohol, cannabis, tobacco, recreational, and off-label medication use",
    intro: <WhatBelongsHere />,
    loading: "Loading substance tracker...",
    tabsLabel: "Substance tracker",
    tabs: { add: " Add Entry", history: " History", analytics: " Analytics" },
    typeCard: { title: "Log a Substance" },
    dayHeading: "Today's Entries",
    dialog: { title: " Substance Entry", saveLabel: "Save Entry", updateLabel: "Update Entry" },
  },
  messages: {
    loadFailed: { logLine: "Error loading substance entries:" },
    saved: (entry) => ({ title: `${substanceTypeOf(entry).icon} Logged`, description: substanceNameOf(entry) }),
    updated: { title: "Entry Updated" },
    deleted: { title: "Entry Deleted" },
    saveFailed: SAVE_ERROR,
    updateFailed: SAVE_ERROR,
    deleteFailed: { ...SAVE_ERROR, logLine: "Error deleting substance entry:" },
  },
  DayItem: SubstanceDayItem,
  history: {
    defaultWindow: 90,
    windows: false,
    typeFilter: false,
    groupByDate: true,
    heading: (count) => ` 90-Day History (${count} entries)`,
    empty: { text: "No substance entries in the last 90 days." },
    noMatch: "No substance entries in the last 90 days.",
    Item: SubstanceHistoryItem,
  },
  analytics: {
    defaultWindow: 90,
    windows: ENGINE_WINDOWS,
    windowLabel: "Time Window",
    noneInWindow: "No substance entries in this window.",
    Body: SubstanceAnalytics,
  },
};

export function SubstanceTracker() {
  return <TrackerPage config={SUBSTANCE_PAGE} />;
}
