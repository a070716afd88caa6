import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { ChevronLeft, ChevronRight, X } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { useDailyData } from "@/components/hooks/useDailyData";
import { useComposingHold } from "@/components/hooks/useComposingHold";
import { Card } from "@/components/ui/Card";
import { DAILY_PROMPTS, dailyPromptFor } from "@/lib/dashboard/survivalTexts";
import { changeReflection, loadReflection, REFLECTION_CATEGORY, REFLECTION_SUBCATEGORY, reflectionTextStore, type Reflection } from "@/lib/dashboard/reflection";
import { openEditedText, type EditedText, type Selection, type TextView } from "@/lib/daily-data/editedText";
import { dateDaysBefore } from "@/lib/calendarDays";
import { onDataChanged } from "@/lib/store/changes";
import { formatLocalDate } from "@/lib/store";

type PastReflection = { date: string; row: Reflection };

function pastDateText(date: string): string {
  const [y, m, d] = date.split("-").map(Number);
  return new Date(y, m - 1, d, 12).toLocaleDateString("en-US", { weekday: "short", month: "short", day: "numeric", year: "numeric" });
}

export function DailyReflectionCard() {
  const { getDateRange } = useDailyData();
  const today = formatLocalDate();
  const prompt = dailyPromptFor();
  const [row, setRow] = useState<Reflection | undefined>(undefined);
  // The answer being written: what was typed, over the stored answer as merges change it.
  const [editing, setEditing] = useState<EditedText | null>(null);
  const [draft, setDraft] = useState("");
  const [past, setPast] = useState<PastReflection[] | undefined>(undefined);
  const [showPast, setShowPast] = useState(false);
  const [position, setPosition] = useState(0);
  const answer = useRef<HTMLTextAreaElement>(null);
  // Where the caret goes once a merged answer is drawn.
  const caretAfterMerge = useRef<Selection | null>(null);

  useEffect(() => {
    const load = () =>
      loadReflection(today, prompt.id)
        .then(setRow)
        .catch((error) => {
          console.error("Failed to load daily prompt data:", error);
          setRow((shown) => shown ?? { promptId: prompt.id, response: "", isDismissed: false });
        });
    void load();
    return onDataChanged((changed) => {
      const ours = !changed || (changed.date === today && changed.category === REFLECTION_CATEGORY && changed.subcategory === REFLECTION_SUBCATEGORY);
      if (ours) void load();
    });
  }, [today, prompt.id]);

  // A merge that changed the answer being written shows in it at once.
  const { merged, handlers: holdWhileComposing } = useComposingHold(() =>
    editing?.refresh().catch((error) => console.error("Failed to show the merged reflection:", error)),
  );
  useEffect(() => {
    if (!editing) return;
    return onDataChanged((changed) => {
      if (!changed || (changed.date === today && changed.subcategory === REFLECTION_SUBCATEGORY)) merged();
    });
  }, [editing, today, merged]);

  useLayoutEffect(() => {
    const selection = caretAfterMerge.current;
    caretAfterMerge.current = null;
    if (selection) answer.current?.setSelectionRange(selection[0], selection[1]);
  }, [draft]);

  if (!row) return null;

  const view: TextView = {
    selection: () => {
      const field = answer.current;
      return field && document.activeElement === field ? [field.selectionStart, field.selectionEnd] : null;
    },
    show: (text, selection) => {
      caretAfterMerge.current = selection;
      setDraft(text);
    },
  };

  const startEditing = async () => {
    try {
      const text = await openEditedText(reflectionTextStore(today, prompt.id), view);
      setDraft(text.text());
      setEditing(text);
    } catch (error) {
      console.error("Failed to load daily prompt data:", error);
    }
  };

  // The editor stays open with what was typed until the save has succeeded.
  const saveAnswer = async () => {
    try {
      await editing!.save();
      setRow(await loadReflection(today, prompt.id));
      setEditing(null);
    } catch (error) {
      console.error("Failed to save daily prompt response:", error);
    }
  };

  const setDismissed = async (isDismissed: boolean, failure: string) => {
    try {
      setRow(await changeReflection(today, prompt.id, (stored) => ({ ...stored, isDismissed })));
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
      const rows = await getDateRange(start, today, REFLECTION_CATEGORY);
      const found = rows
        .filter((r) => r.subcategory === REFLECTION_SUBCATEGORY && r.date !== today)
        .map((r) => ({ date: r.date, row: r.content as Reflection }))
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
        <button type="button" className={buttonStyles.outline} onClick={() => void setDismissed(false, "Failed to undismiss daily prompt:")}>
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
          onClick={() => void setDismissed(true, "Failed to dismiss daily prompt:")}
        >
          <X aria-hidden className="h-4 w-4" />
        </button>
      </div>
      <p>{prompt.text}</p>
      {editing ? (
        <>
          <textarea
            ref={answer}
            rows={3}
            value={draft}
            aria-label="Your reflection"
            placeholder="Take a moment to reflect... (optional)"
            onChange={(event) => {
              editing.edit(event.target.value, event.target.selectionEnd);
              setDraft(event.target.value);
            }}
            {...holdWhileComposing}
            className="rounded-md border border-input bg-background p-2 text-sm"
          />
          <div className="flex justify-end gap-2">
            <button type="button" className={buttonStyles.ghost} onClick={() => setEditing(null)}>
              Cancel
            </button>
            <button type="button" className={buttonStyles.default} onClick={() => void saveAnswer()}>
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
            onClick={() => void startEditing()}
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
