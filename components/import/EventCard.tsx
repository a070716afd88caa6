// One found event on the review screen; click a field (or the edit button)
// to change it before it is saved.
import { useState } from "react";
import { Check, Pencil, X } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import type { ReviewEvent } from "./useDocumentImporter";

const TYPE_CHOICES: ReadonlyArray<[string, string]> = [
  ["diagnosis", "Diagnosis"],
  ["surgery", "Surgery"],
  ["hospitalization", "Hospitalization"],
  ["treatment", "Treatment"],
  ["test", "Test"],
  ["medication", "Medication"],
  ["dismissed_findings", "Dismissed Finding"],
];
const FIELD = "w-full rounded-md border border-input bg-background px-2 py-1 text-sm";

const confidenceColor = (confidence: number) =>
  confidence >= 80 ? "bg-green-100 text-green-900" : confidence >= 60 ? "bg-amber-100 text-amber-900" : "bg-red-100 text-red-900";
const needsReview = (event: ReviewEvent) => ("needs_review" in event ? event.needs_review : event.needsReview);

type Props = {
  event: ReviewEvent;
  onChange: (change: Partial<ReviewEvent>) => void;
  onAdd: () => void;
  onSkip: () => void;
};

export function EventCard({ event, onChange, onAdd, onSkip }: Props) {
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useState({ title: event.title, date: event.date, type: event.type, description: event.description });
  const startEdit = () => {
    setDraft({ title: event.title, date: event.date, type: event.type, description: event.description });
    setEditing(true);
  };
  const finish = () => {
    onChange(draft as Partial<ReviewEvent>);
    setEditing(false);
  };
  const description = event.description.length > 200 ? event.description.slice(0, 200) + "..." : event.description;
  return (
    <article className="space-y-2 rounded-lg border p-3" aria-label={event.title}>
      <div className="flex flex-wrap items-start gap-2">
        {editing ? (
          <input aria-label="Title" className={FIELD} value={draft.title} onChange={(e) => setDraft({ ...draft, title: e.target.value })} />
        ) : (
          <button type="button" className="text-left font-semibold" onClick={startEdit}>
            {event.title}
          </button>
        )}
        <span className={`rounded-full px-2 py-0.5 text-xs ${confidenceColor(event.confidence)}`}>{event.confidence}% confidence</span>
        {needsReview(event) && <span className="rounded-full bg-amber-100 px-2 py-0.5 text-xs text-amber-900">Needs Review</span>}
        <span className="ml-auto flex gap-1">
          <button type="button" className="p-2" aria-label={editing ? "Save changes" : "Edit event"} onClick={editing ? finish : startEdit}>
            {editing ? <Check className="h-4 w-4" /> : <Pencil className="h-4 w-4" />}
          </button>
          <button type="button" className="p-2" aria-label="Remove event" onClick={onSkip}>
            <X className="h-4 w-4" />
          </button>
        </span>
      </div>
      {editing ? (
        <div className="grid gap-2 sm:grid-cols-2">
          <label className="text-sm">
            Date:
            <input type="date" className={FIELD} value={draft.date} onChange={(e) => setDraft({ ...draft, date: e.target.value })} />
          </label>
          <label className="text-sm">
            Type:
            <select className={FIELD} value={draft.type} onChange={(e) => setDraft({ ...draft, type: e.target.value })}>
              {TYPE_CHOICES.map(([value, label]) => (
                <option key={value} value={value}>
                  {label}
                </option>
              ))}
            </select>
          </label>
          <label className="text-sm sm:col-span-2">
            Description
            <textarea className={FIELD} value={draft.description} onChange={(e) => setDraft({ ...draft, description: e.target.value })} />
          </label>
        </div>
      ) : (
        <>
          <p className="text-sm">
            <button type="button" onClick={startEdit}>
              Date: {event.date}
            </button>{" "}
            ·{" "}
            <button type="button" onClick={startEdit}>
              Type: {event.type}
            </button>
          </p>
          <button type="button" className="block text-left text-sm text-muted-foreground" onClick={startEdit}>
            {description}
          </button>
        </>
      )}
      <div className="flex flex-wrap gap-1">
        {event.tags.map((tag) => (
          <span key={tag} className="rounded bg-muted px-1.5 py-0.5 text-xs">
            {tag}
          </span>
        ))}
      </div>
      {"suggestions" in event &&
        event.suggestions.map((hint) => (
          <p key={hint} className="text-sm text-amber-800">
            {hint}
          </p>
        ))}
      <p className="text-xs text-muted-foreground">Sources: {event.sources.join(", ")}</p>
      <p className="text-xs text-muted-foreground">
        {editing ? "✏️ Editing mode active! Click ✓ to save changes." : "💡 Click any field or the edit button to customize this event!"}
      </p>
      <div className="flex gap-2">
        <button type="button" className={buttonStyles.default} onClick={onAdd}>
          Add to Timeline
        </button>
        <button type="button" className={buttonStyles.outline} onClick={onSkip}>
          Skip
        </button>
      </div>
    </article>
  );
}
