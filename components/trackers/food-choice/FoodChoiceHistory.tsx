// Every day with food logged, newest first, each with its entries and a bin
// button that removes the whole day after a confirmation.
import { useEffect, useState } from "react";
import { format } from "date-fns";
import { Trash2 } from "lucide-react";
import { Card } from "@/components/ui/Card";
import { confirmDialog, toast } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { feelingOf, foodGroupLabel, hasFood, type DatedDay, type FoodEntry } from "@/lib/trackers/food-choice-log";
import { deleteFoodDay, readFoodDays } from "@/lib/trackers/food-choice-store";
import { entryTime } from "@/lib/trackers/entry-fields";
import { todayDate } from "@/lib/trackers/when";
import { Badge, TagBadges } from "../parts";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

const dayOf = (date: string) => new Date(`${date}T12:00:00`);
const mealOf = (e: FoodEntry) => (typeof e.mealType === "string" && e.mealType ? e.mealType.charAt(0).toUpperCase() + e.mealType.slice(1) : "Meal");
const textOf = (v: unknown) => (typeof v === "string" ? v : "");
const listOf = (v: unknown) => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : []);

function SimpleEntry({ entry }: { entry: FoodEntry }) {
  const feeling = feelingOf(entry.mood);
  return (
    <li className="space-y-1 rounded-md border border-border p-2 text-sm">
      <p className="flex flex-wrap items-center gap-2">
        <span className="font-medium">{mealOf(entry)}</span>
        <span className="text-xs text-muted-foreground">{entryTime(entry)}</span> ✨{feeling && <Badge className={feeling.badge}>{feeling.label}</Badge>}
      </p>
      {textOf(entry.notes) && <p>{textOf(entry.notes)}</p>}
      <TagBadges tags={entry.tags} />
    </li>
  );
}

function DetailedEntry({ entry }: { entry: FoodEntry }) {
  const n = (field: string) => (typeof entry[field] === "number" ? (entry[field] as number) : null);
  const nutrition = [
    n("calories") !== null && `🔥 ${n("calories")} cal`,
    n("protein") !== null && `💪 ${n("protein")}g protein`,
    n("carbs") !== null && `🌾 ${n("carbs")}g carbs`,
    n("fat") !== null && `🥑 ${n("fat")}g fat`,
    n("fiber") !== null && `🌿 ${n("fiber")}g fiber`,
  ].filter((t): t is string => typeof t === "string");
  const shown = ["calories", "protein", "carbs", "fat"].some((f) => n(f) !== null);
  return (
    <li className="space-y-1 rounded-md border border-border p-2 text-sm">
      <p className="flex flex-wrap items-center gap-2">
        <span className="font-medium">{mealOf(entry)}</span>
        <span className="text-xs text-muted-foreground">{entryTime(entry)}</span>
      </p>
      <p className="flex flex-wrap items-center gap-1">
        Foods:{" "}
        {listOf(entry.foods).map((f) => (
          <Badge key={f}>{f}</Badge>
        ))}
      </p>
      {shown && <p>Nutrition: {nutrition.join(" · ")}</p>}
      {listOf(entry.foodGroups).length > 0 && (
        <p className="flex flex-wrap items-center gap-1">
          Food Groups:{" "}
          {listOf(entry.foodGroups).map((g) => (
            <Badge key={g}>{foodGroupLabel(g)}</Badge>
          ))}
        </p>
      )}
      {textOf(entry.notes) && <p>{textOf(entry.notes)}</p>}
      <TagBadges tags={entry.tags} />
    </li>
  );
}

function Day({ day, onDelete }: { day: DatedDay; onDelete: () => void }) {
  const heading = format(dayOf(day.date), "EEEE, MMM d, yyyy");
  return (
    <section className="space-y-2 rounded-md border border-border p-3" aria-label={heading}>
      <div className="flex items-center justify-between">
        <h3 className="font-medium">{heading}</h3>
        <button type="button" className={buttonStyles.ghost} aria-label={`Delete all food data for ${heading}`} onClick={onDelete}>
          <Trash2 aria-hidden className="h-4 w-4" />
        </button>
      </div>
      {day.simpleEntries.length > 0 && (
        <div className="space-y-1">
          <h4 className="text-sm font-semibold">Flesh Suit Feeding 🎉</h4>
          <ul className="space-y-1">{day.simpleEntries.map((e, i) => <SimpleEntry key={e.id || i} entry={e} />)}</ul>
        </div>
      )}
      {day.detailedEntries.length > 0 && (
        <div className="space-y-1">
          <h4 className="text-sm font-semibold">Detailed Nutrition 📊</h4>
          <ul className="space-y-1">{day.detailedEntries.map((e, i) => <DetailedEntry key={e.id || i} entry={e} />)}</ul>
        </div>
      )}
      {day.generalNotes.trim() && (
        <p className="text-sm">
          <span className="font-medium">General Notes:</span> {day.generalNotes}
        </p>
      )}
    </section>
  );
}

/** Days newest first; loads when shown and again after a deletion. */
export function FoodChoiceHistory() {
  const [days, setDays] = useState<DatedDay[] | null>(null);
  const [unreadable, setUnreadable] = useState(0);
  const [refresh, setRefresh] = useState(0);
  useEffect(() => {
    let live = true;
    readFoodDays().then(
      ({ records, unreadable }) => {
        if (!live) return;
        setDays(records.filter((d) => d.date <= todayDate() && hasFood(d)).sort((a, b) => b.date.localeCompare(a.date)));
        setUnreadable(unreadable);
      },
      (error: unknown) => {
        console.error("Failed to load history:", error);
        toast({ title: "Error", description: "Failed to load history. Please try again.", variant: "destructive" });
        if (live) setDays([]);
      },
    );
    return () => {
      live = false;
    };
  }, [refresh]);

  const remove = async (date: string) => {
    const confirmed = await confirmDialog({
      title: `Delete ALL food data for ${format(dayOf(date), "MMM d, yyyy")}?`,
      description: "Every food entry saved for that day will be permanently removed. This cannot be undone.",
      confirmText: "Delete all",
      destructive: true,
    });
    if (!confirmed) return;
    try {
      await deleteFoodDay(date);
      toast({ title: "Entry Deleted", description: "The food entry has been removed from history." });
      setRefresh((n) => n + 1);
    } catch (error) {
      console.error("Failed to delete entry:", error);
      toast({ title: "Error", description: "Failed to delete entry. Please try again.", variant: "destructive" });
    }
  };

  if (days === null) return <Card className="p-8 text-center text-muted-foreground" role="status">Loading food history...</Card>;
  const note = <UnreadableRowsNote count={unreadable} />;
  if (days.length === 0) {
    return (
      <Card className="space-y-2 p-8 text-center">
        {note}
        <h2 className="text-lg font-semibold">Food Choice History</h2>
        <p className="text-muted-foreground">Your past food entries will appear here</p>
        <p>No food entries found.</p>
        <p className="text-sm text-muted-foreground">Start tracking to see your nourishment journey!</p>
      </Card>
    );
  }
  return (
    <Card className="space-y-3 p-4">
      <h2 className="text-lg font-semibold">Food Choice History - All Time</h2>
      <p className="text-sm text-muted-foreground">Your nourishment journey</p>
      {note}
      {days.map((d) => (
        <Day key={d.date} day={d} onDelete={() => void remove(d.date)} />
      ))}
    </Card>
  );
}
