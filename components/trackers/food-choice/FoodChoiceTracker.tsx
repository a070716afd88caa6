// The food-choice page: a quick "I ate" entry or a detailed meal on the chosen
// day, the all-time history by day and gentle analytics. One record per day;
// a save appends to the day as stored and a failure changes nothing shown.
import { useEffect, useState } from "react";
import { Tabs } from "radix-ui";
import { Card } from "@/components/ui/Card";
import { toast } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { useUser } from "@/components/AppWrapper/UserProvider";
import { useGoblinMode } from "@/components/shell/GoblinMode";
import { useShownDay } from "@/components/shell/useToday";
import { celebrateSave } from "@/lib/trackers/celebrate";
import { randomMessage } from "@/lib/trackers/definitions/shape";
import { SAVE_MESSAGES, hasFood, type EntryKind, type FoodDay } from "@/lib/trackers/food-choice-log";
import { addFoodEntry, loadFoodDay } from "@/lib/trackers/food-choice-store";
import { TRACKERS } from "@/lib/trackers/registry";
import { entryTime } from "@/lib/trackers/entry-fields";
import { TextField } from "../FormControls";
import { FoodChoiceAnalytics } from "./FoodChoiceAnalytics";
import { FoodChoiceDialog } from "./FoodChoiceDialog";
import { FoodChoiceHistory } from "./FoodChoiceHistory";
import { entryDateProblem } from "@/lib/dateRules";

const TAB = "min-h-11 flex-1 rounded-md px-1 text-xs font-medium data-[state=active]:bg-background data-[state=active]:shadow sm:px-3 sm:text-sm";
const mealName = (v: unknown) => (typeof v === "string" && v ? v.charAt(0).toUpperCase() + v.slice(1) : "Meal");

function DateCard({ date, onChange }: { date: string; onChange: (date: string) => void }) {
  return (
    <Card className="p-4">
      <TextField label="Select Date" type="date" value={date} onChange={(v) => v && onChange(v)} />
    </Card>
  );
}

function FedDay({ day, onMore }: { day: FoodDay; onMore: () => void }) {
  return (
    <div className="space-y-4">
      <div className="flex flex-wrap items-center justify-between gap-2">
        <h2 className="text-lg font-semibold">Today&apos;s Nourishment 🌟</h2>
        <button type="button" className={buttonStyles.default} onClick={onMore}>
          Add More Food
        </button>
      </div>
      {day.simpleEntries.length > 0 && (
        <Card className="space-y-2 p-4">
          <h3 className="font-medium">You Fed Your Flesh Suit! 🎉</h3>
          <ul className="space-y-2">
            {day.simpleEntries.map((e, i) => (
              <li key={e.id || i} className="rounded-md border border-border p-2 text-sm">
                <span className="font-medium">{mealName(e.mealType)}</span> <span className="text-muted-foreground">{entryTime(e)}</span>
                {typeof e.mood === "string" && <span> · Felt: {e.mood}</span>}
                {typeof e.notes === "string" && e.notes && <p>{e.notes}</p>} ✨
              </li>
            ))}
          </ul>
        </Card>
      )}
      <Card className="space-y-1 p-4 text-center">
        <h3 className="font-medium">You&apos;re doing great! 🌟</h3>
        <p className="text-sm text-muted-foreground">Every bit of nourishment counts. Your body appreciates the care! 💚</p>
      </Card>
    </div>
  );
}

function HungryDay({ onAte }: { onAte: () => void }) {
  return (
    <Card className="space-y-3 p-6 text-center">
      <h2 className="text-lg font-semibold">🍽️ Feed Your Flesh Suit</h2>
      <p>Hey, eating is hard sometimes. No judgment here! 💚</p>
      <p className="text-muted-foreground">Did you manage to get some fuel in your body today?</p>
      <button type="button" className={`${buttonStyles.default} min-h-14 px-8 text-lg`} onClick={onAte}>
        Yes, I ate something! 🎉
      </button>
    </Card>
  );
}

export function FoodChoiceTracker() {
  const { goblinMode } = useGoblinMode();
  const { userPin } = useUser();
  const { day: date, setDay: setDate } = useShownDay();
  const [day, setDay] = useState<FoodDay | null>(null);
  const [tab, setTab] = useState("gentle");
  const [dialog, setDialog] = useState<EntryKind | null>(null);

  useEffect(() => {
    let live = true;
    setDay(null);
    loadFoodDay(date).then(
      (loaded) => live && setDay(loaded),
      (error: unknown) => {
        console.error("Failed to load food choice entry:", error);
        toast({ title: "Error", description: "Failed to load food data. Please try again.", variant: "destructive" });
      },
    );
    return () => {
      live = false;
    };
  }, [date]);

  const save = async (kind: EntryKind, fields: Record<string, unknown>): Promise<boolean> => {
    const dateProblem = entryDateProblem(date);
    if (dateProblem) {
      toast({ title: "Not saved", description: dateProblem, variant: "destructive" });
      return false;
    }
    try {
      setDay(await addFoodEntry(date, kind, fields));
    } catch (error) {
      console.error("Failed to save food choice:", error);
      toast({ title: "Error", description: "Failed to save food choice. Please try again.", variant: "destructive" });
      return false;
    }
    celebrateSave(TRACKERS["food-choice"].celebrationId, userPin);
    toast({ title: "Food Choice Saved!", description: goblinMode ? randomMessage(SAVE_MESSAGES) : "Food choice data saved successfully." });
    return true;
  };

  return (
    <div className="space-y-4">
      <header className="space-y-1">
        <h1 className="text-2xl font-bold">Food Choice 🍽️</h1>
        <p className="text-muted-foreground">Feed your flesh suit with kindness</p>
      </header>
      <Tabs.Root value={tab} onValueChange={setTab}>
        <Tabs.List aria-label="Food choice" className="flex flex-wrap gap-1 rounded-lg bg-muted p-1">
          <Tabs.Trigger value="gentle" className={TAB}>Feed Flesh Suit</Tabs.Trigger>
          <Tabs.Trigger value="detailed" className={TAB}>Detailed</Tabs.Trigger>
          <Tabs.Trigger value="history" className={TAB}>History</Tabs.Trigger>
          <Tabs.Trigger value="analytics" className={TAB}>Analytics</Tabs.Trigger>
        </Tabs.List>
        <Tabs.Content value="gentle" className="mt-4 space-y-4">
          <DateCard date={date} onChange={setDate} />
          {day === null ? (
            <Card className="p-8 text-center text-muted-foreground" role="status">Loading...</Card>
          ) : hasFood(day) ? (
            <FedDay day={day} onMore={() => setDialog("simple")} />
          ) : (
            <HungryDay onAte={() => setDialog("simple")} />
          )}
        </Tabs.Content>
        <Tabs.Content value="detailed" className="mt-4 space-y-4">
          <DateCard date={date} onChange={setDate} />
          <Card className="space-y-3 p-4">
            <h2 className="text-lg font-semibold">Detailed Nutrition Tracking</h2>
            <p className="text-sm text-muted-foreground">Track macros, food groups, and detailed nutrition info</p>
            <button type="button" className={buttonStyles.default} disabled={day === null} onClick={() => setDialog("detailed")}>
              Track Detailed Nutrition
            </button>
          </Card>
        </Tabs.Content>
        <Tabs.Content value="history" className="mt-4">
          <FoodChoiceHistory />
        </Tabs.Content>
        <Tabs.Content value="analytics" className="mt-4">
          <FoodChoiceAnalytics />
        </Tabs.Content>
      </Tabs.Root>
      <FoodChoiceDialog kind={dialog} onClose={() => setDialog(null)} onSave={save} />
    </div>
  );
}
