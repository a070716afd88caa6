import { useEffect, useState } from "react";
import { ChevronLeft, ChevronRight, X } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { useDailyData } from "@/components/hooks/useDailyData";
import { Card } from "@/components/ui/Card";
import { DAILY_PROMPTS, dailyPromptFor } from "@/lib/dashboard/survivalTexts";
import { dateDaysBefore } from "@/lib/calendarDays";
import { formatLocalDate } from "@/lib/store";

type PromptRow = { promptId: string; response: string; isDismissed: boolean; respondedAt?: string };
type PastReflection = { date: string; row: PromptRow };

const CATEGORY = "journal";
const SUBCATEGORY = "daily-prompts";

function pastDateText(date: string): string {
  const [y, m, d] = date.split("-").map(Number);
  return new Date(y, m - 1, d, 12).toLocaleDateString("en-US", { weekday: "short", month: "short", day: "numeric", year: "numeric" });
}

export function DailyReflectionCard() {
  const { getSpecificData, saveData, getDateRange } = useDailyData();
  const today = formatLocalDate();
  const prompt = dailyPromptFor();
  const [row, setRow] = useState<PromptRow | undefined>(undefined);
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useState("");
  const [past, setPast] = useState<PastReflection[] | undefined>(undefined);
  const [showPast, setShowPast] = useState(false);
  const [position, setPosition] = useState(0);

  useEffect(() => {
    getSpecificData(today, CATEGORY, SUBCATEGORY)
      .then((found) => {
        const content = found?.content as PromptRow | undefined;
        setRow(content?.promptId === prompt.id ? content : { promptId: prompt.id, response: "", isDismissed: false });
      })
      .catch((error) => {
        console.error("Failed to load daily prompt data:", error);
        setRow({ promptId: prompt.id, response: "", isDismissed: false });
      });
  }, [getSpecificData, today, prompt.id]);

  if (!row) return null;

  const store = async (next: PromptRow, failure: string) => {
    try {
      await saveData(today, CATEGORY, SUBCATEGORY, next);
      setRow(next);
    } catch (error) {
      console.error(failure, error);
    }
  };

  const togglePast = async () => {
    const opening = !showPast;
    setShowPast(opening);
    if (!opening) return;
    try {
      const start = dateDaysBefore(90);
      const rows = await getDateRange(start, today, CATEGORY);
      const found = rows
        .filter((r) => r.subcategory === SUBCATEGORY && r.date !== today)
        .map((r) => ({ date: r.date, row: r.content as PromptRow }))
        .filter(({ row: content }) => content?.response?.trim() && !content.isDismissed)
        .sort((a, b) => b.date.localeCompare(a.date));
      setPast(found);
      setPosition(0);
    } catch (error) {
      console.error("Failed to load reflection history:", error);
      setPast([]);
    }
  };

  if (row.isDismissed) {
    return (
      <Card className="flex items-center justify-between gap-2 p-4 text-sm">
        <span>Daily prompt dismissed</span>
        <button type="button" className={buttonStyles.outline} onClick={() => void store({ ...row, isDismissed: false }, "Failed to undismiss daily prompt:")}>
          Show prompt
        </button>
      </Card>
    );
  }

  const shown = past?.[position];
  const shownPrompt = shown && DAILY_PROMPTS.find((p) => p.id === shown.row.promptId);

  return (
    <Card className="grid gap-3 p-6">
      <div className="flex items-start justify-between gap-2">
        <div>
          <h2 className="text-xl font-semibold">Daily Reflection</h2>
          <span className="mt-1 inline-block rounded-full bg-secondary px-2 py-0.5 text-xs text-secondary-foreground">
            {prompt.icon} {prompt.category}
          </span>
        </div>
        <button
          type="button"
          aria-label="Dismiss today's prompt"
          className={buttonStyles.ghost}
          onClick={() => void store({ ...row, isDismissed: true }, "Failed to dismiss daily prompt:")}
        >
          <X aria-hidden className="h-4 w-4" />
        </button>
      </div>
      <p>{prompt.text}</p>
      {editing ? (
        <>
          <textarea
            rows={3}
            value={draft}
            aria-label="Your reflection"
            placeholder="Take a moment to reflect... (optional)"
            onChange={(event) => setDraft(event.target.value)}
            className="rounded-md border border-input bg-background p-2 text-sm"
          />
          <div className="flex justify-end gap-2">
            <button type="button" className={buttonStyles.ghost} onClick={() => setEditing(false)}>
              Cancel
            </button>
            <button
              type="button"
              className={buttonStyles.default}
              onClick={() =>
                void store(
                  { promptId: prompt.id, response: draft, isDismissed: false, respondedAt: new Date().toISOString() },
                  "Failed to save daily prompt response:",
                ).then(() => setEditing(false))
              }
            >
              Save
            </button>
          </div>
        </>
      ) : (
        <>
          {row.response && <p className="whitespace-pre-line rounded-md bg-muted p-3 text-sm">{row.response}</p>}
          <button
            type="button"
            className={`${buttonStyles.outline} justify-self-start`}
            onClick={() => {
              setDraft(row.response);
              setEditing(true);
            }}
          >
            {row.response ? "Edit reflection" : "Reflect on this"}
          </button>
        </>
      )}
      <button type="button" className={`${buttonStyles.ghost} justify-self-start`} aria-expanded={showPast} onClick={() => void togglePast()}>
        Past reflections
      </button>
      {showPast && past && (
        <div className="rounded-md border border-border p-3 text-sm">
          {shown ? (
            <>
              <div className="flex items-center justify-between">
                <button type="button" aria-label="Older reflection" disabled={position >= past.length - 1} onClick={() => setPosition(position + 1)} className={buttonStyles.ghost}>
                  <ChevronLeft aria-hidden className="h-4 w-4" />
                </button>
                <span>
                  {position + 1} of {past.length}
                </span>
                <button type="button" aria-label="Newer reflection" disabled={position === 0} onClick={() => setPosition(position - 1)} className={buttonStyles.ghost}>
                  <ChevronRight aria-hidden className="h-4 w-4" />
                </button>
              </div>
              <p className="mt-2 font-medium">{pastDateText(shown.date)}</p>
              {shownPrompt && (
                <p className="italic text-muted-foreground">
                  {shownPrompt.icon} {shownPrompt.category}: {shownPrompt.text}
                </p>
              )}
              <p className="mt-2 whitespace-pre-line">{shown.row.response}</p>
            </>
          ) : (
            <p>No past reflections yet. They'll show up here as you write them.</p>
          )}
        </div>
      )}
      <p className="text-xs text-muted-foreground">A new prompt appears each day</p>
    </Card>
  );
}
