// The timeline view: years, then months, then the events on a vertical line,
// drawn a few whole months at a time, newest first.
import { useMemo, useRef } from "react";
import { HISTORY_PAGE, MoreEntries, usePagedCount } from "@/components/trackers/PagedEntries";
import type { MedicalEvent } from "@/lib/records/timeline/medicalEvent";
import { firstMonths, groupByYearMonth } from "@/lib/records/timeline/view";
import { EventActions, EventBadges, EventDetails } from "./EventParts";
import { TypeIcon, typeClasses } from "./eventLook";

type Props = {
  events: readonly MedicalEvent[];
  /** The search and filters that chose `events`: a new choice starts again from the newest months. */
  selection: string;
  onEdit: (event: MedicalEvent) => void;
};

const monthCount = (years: readonly { months: readonly unknown[] }[]) => years.reduce((sum, year) => sum + year.months.length, 0);

export function TimelineView({ events, selection, onEdit }: Props) {
  const groups = useMemo(() => groupByYearMonth(events), [events]);
  const { limit, more } = usePagedCount(selection);
  const list = useRef<HTMLDivElement>(null);
  if (events.length === 0) {
    return (
      <div className="rounded-lg border border-dashed border-border p-8 text-center">
        <h2 className="text-xl font-semibold">Your Medical Story Starts Here</h2>
        <p className="mt-2 text-muted-foreground">
          Track diagnoses, surgeries, treatments, and yes - even the times doctors dismissed your concerns. Your medical history is valid, and
          documenting it matters.
        </p>
      </div>
    );
  }
  const monthTotal = monthCount(groups);
  const drawn = firstMonths(groups, limit);
  const left = monthCount(drawn) < monthTotal;
  return (
    <div ref={list} tabIndex={-1} className="space-y-8 focus:outline-none">
      {drawn.map(({ year, months }) => (
        <section key={year} aria-label={year} className="space-y-4">
          <div className="flex items-center gap-3">
            <span className="rounded-full bg-primary px-3 py-1 text-sm font-bold text-primary-foreground">{year}</span>
            <hr className="flex-1 border-border" />
          </div>
          {months.map(({ month, events: list }) => (
            <section key={month} aria-label={`${month} ${year}`} className="space-y-3">
              <div className="flex items-center gap-3">
                <h3 className="text-sm font-semibold uppercase text-muted-foreground">{month}</h3>
                <hr className="flex-1 border-border" />
              </div>
              <ol className="ml-4 space-y-4 border-l-2 border-border pl-6">
                {list.map((event) => (
                  <li key={event.id} className="relative">
                    <span className={`absolute -left-[2.45rem] top-0 rounded-full border p-1.5 ${typeClasses(event.type)}`}>
                      <TypeIcon type={event.type} className="h-4 w-4" />
                    </span>
                    {event.type === "dismissed_findings" && (
                      <p className="mb-1 rounded bg-slate-200 px-2 py-1 text-xs font-semibold text-slate-900">Dismissed Finding - Track for Later Review</p>
                    )}
                    <div className="flex flex-wrap items-start gap-2">
                      <h4 className="min-w-0 flex-1 break-words font-semibold">{event.title}</h4>
                      <EventBadges event={event} />
                      <EventActions event={event} onEdit={() => onEdit(event)} />
                    </div>
                    <EventDetails event={event} arrow=" → " />
                    {event.tags.length > 0 && (
                      <ul className="mt-1 flex flex-wrap gap-1" aria-label="Tags">
                        {event.tags.map((tag) => (
                          <li key={tag} className="rounded-full bg-secondary px-2 py-0.5 text-xs text-secondary-foreground">
                            {tag}
                          </li>
                        ))}
                      </ul>
                    )}
                  </li>
                ))}
              </ol>
            </section>
          ))}
        </section>
      ))}
      {left && <MoreEntries onMore={more} drawsRest={monthCount(firstMonths(groups, limit + HISTORY_PAGE)) === monthTotal} list={list} />}
    </div>
  );
}
