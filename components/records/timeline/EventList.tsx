// The list view: one card per event, drawn a page at a time; in selection mode
// a card toggles its selection.
import { usePagedList } from "@/components/trackers/PagedEntries";
import { Card } from "@/components/ui/Card";
import type { MedicalEvent } from "@/lib/records/timeline/medicalEvent";
import { EventActions, EventBadges, EventDetails } from "./EventParts";
import { TypeIcon, typeClasses } from "./eventLook";

type Props = {
  events: readonly MedicalEvent[];
  /** The search and filters that chose `events`: a new choice starts again from the first page. */
  selection: string;
  selecting: boolean;
  selected: ReadonlySet<string>;
  onToggle: (id: string) => void;
  onEdit: (event: MedicalEvent) => void;
  onDelete: (event: MedicalEvent) => void;
};

export function EventList({ events, selection, selecting, selected, onToggle, onEdit, onDelete }: Props) {
  const { drawn, button, list } = usePagedList(events, selection);
  return (
    <div ref={list} tabIndex={-1} className="space-y-3 focus:outline-none">
      <ul className="space-y-3">
        {drawn.map((event) => {
          const isSelected = selected.has(event.id);
          return (
            <li key={event.id}>
              <Card
                className={`space-y-2 p-4 ${selecting ? "cursor-pointer" : ""} ${isSelected ? "ring-2 ring-primary" : ""}`}
                onClick={selecting ? () => onToggle(event.id) : undefined}
              >
                {event.type === "dismissed_findings" && (
                  <p className="rounded bg-slate-200 px-2 py-1 text-xs font-semibold text-slate-900">Dismissed Finding - Important to Track</p>
                )}
                <div className="flex flex-wrap items-start gap-2">
                  {selecting && (
                    <input
                      type="checkbox"
                      className="mt-1 h-5 w-5"
                      checked={isSelected}
                      aria-label={`Select ${event.title}`}
                      onClick={(e) => e.stopPropagation()}
                      onChange={() => onToggle(event.id)}
                    />
                  )}
                  <span className={`rounded-full border p-1.5 ${typeClasses(event.type)}`}>
                    <TypeIcon type={event.type} className="h-4 w-4" />
                  </span>
                  <h3 className="min-w-0 flex-1 break-words font-semibold">{event.title}</h3>
                  <EventBadges event={event} />
                  {!selecting && <EventActions event={event} onEdit={() => onEdit(event)} onDelete={() => onDelete(event)} />}
                </div>
                <EventDetails event={event} />
              </Card>
            </li>
          );
        })}
      </ul>
      {button}
    </div>
  );
}
