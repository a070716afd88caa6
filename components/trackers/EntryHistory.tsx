// The History tab of a tracker page: window and type filters (and a minimum
// level where the page has one), the page's summary of the filtered entries,
// and the entries newest first, as one list or grouped under their dates,
// drawn a page at a time (PagedEntries.tsx).
import { useRef, useState, type ComponentType } from "react";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import type { EpisodeType } from "@/lib/trackers/definitions/shape";
import { byDate, inWindow, newestFirst, WINDOWS, type EntryWindow, type WindowOption } from "@/lib/trackers/entry-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { longDate } from "@/lib/trackers/when";
import { TextField } from "./FormControls";
import { firstGroups, HISTORY_PAGE, MoreEntries, usePagedCount } from "./PagedEntries";
import { Badge, SelectBox, ShownEntry, WindowSelect } from "./parts";

export type EntryItemProps = {
  entry: TrackerEntry;
  onEdit: () => void;
  onDelete: () => void;
  /** Day items only: writes the changed entry in place of this one and reloads; false when the page may not write. */
  onReplace?: (next: TrackerEntry) => Promise<boolean>;
};

/** The History tab's window and type, when the page shares them with its Analytics tab. */
export type SharedSelection = { window: EntryWindow; setWindow: (w: EntryWindow) => void; type: string; setType: (type: string) => void };

/** A select that keeps entries whose numeric `field` (missing = 0) is at least the chosen value. */
export type LevelFilter = { label: string; field: string; options: readonly { value: number | null; label: string }[] };

/** A select of the page's own that keeps the entries `keeps` says; the first option is the start value. */
export type HistoryFilter = { label: string; options: readonly { value: string; label: string }[]; keeps: (entry: TrackerEntry, value: string) => boolean };

export type HistoryConfig = {
  defaultWindow: EntryWindow;
  /** The window choices; default the six of `WINDOWS`. `false` shows none: the default window always holds. */
  windows?: readonly WindowOption[] | false;
  /** A date input, with this label, of the day a new entry starts on (the page's form date); pages that have it show no window choices. */
  formDate?: { label: string };
  /** The "Episode type" select; shown unless false. */
  typeFilter?: boolean;
  /** The type select's label and first choice, when not "Episode type" and "All types". */
  typeFilterLabels?: { label: string; all: string };
  levelFilter?: LevelFilter;
  filter?: HistoryFilter;
  /** A text field whose typed text narrows the list (blank keeps everything). */
  search?: { label: string; placeholder: string; keeps: (entry: TrackerEntry, text: string) => boolean };
  /** Entries grouped under their dates (weekday, month, day, year) with each day's count. */
  groupByDate?: boolean;
  /** The count badge of a date group ("3 episodes"); default the number. */
  dayCount?: (count: number) => string;
  /** The list's heading, given the number of entries shown; default "Episode History". */
  heading?: (count: number) => string;
  /** A line under the heading. */
  headingText?: string;
  /**
   * Shown when the tracker holds no entries at all (with a fixed window: none in it); the button switches to
   * the add tab. With `onlyAllTime`, only while the window is all time, under the filters.
   */
  empty: { title?: string; text: string; button?: string; icon?: string; onlyAllTime?: boolean };
  /** Shown in the history card when the filters leave nothing. */
  noMatch: string;
  /** Tiles and cards over the filtered entries, above the list. */
  Summary?: ComponentType<{ entries: TrackerEntry[] }>;
  Item: ComponentType<EntryItemProps>;
};

type Props = HistoryConfig & {
  entries: TrackerEntry[];
  /** The entry field holding the type id. */
  typeField: string;
  types: readonly EpisodeType[];
  onEdit: (entry: TrackerEntry) => void;
  onDelete: (entry: TrackerEntry) => void;
  onAddFirst: () => void;
  shared?: SharedSelection;
  /** The page's form date, for `formDate`. */
  day?: { date: string; setDate: (date: string) => void };
};

const levelOf = (entry: TrackerEntry, field: string) => (typeof entry[field] === "number" ? (entry[field] as number) : 0);
const dayHeading = longDate;

function EmptyHistory({ empty, onAddFirst }: Pick<Props, "empty" | "onAddFirst">) {
  return (
    <Card className="p-8 text-center">
      {empty.icon && (
        <p aria-hidden className="text-4xl">
          {empty.icon}
        </p>
      )}
      {empty.title && <h2 className="text-lg font-semibold">{empty.title}</h2>}
      <p className="text-muted-foreground">{empty.text}</p>
      {empty.button && (
        <button type="button" className={`${buttonStyles.default} mt-4`} onClick={onAddFirst}>
          {empty.button}
        </button>
      )}
    </Card>
  );
}

export function EntryHistory(props: Props) {
  const { entries, types, typeField, defaultWindow, windows = WINDOWS, typeFilter = true, levelFilter, Summary, Item, onEdit, onDelete } = props;
  const [ownWindow, setOwnWindow] = useState<EntryWindow>(defaultWindow);
  const [ownType, setOwnType] = useState("all");
  const { window, setWindow, type, setType } = props.shared ?? { window: ownWindow, setWindow: setOwnWindow, type: ownType, setType: setOwnType };
  const [level, setLevel] = useState<number | null>(null);
  const { filter } = props;
  const [own, setOwn] = useState(filter?.options[0]?.value ?? "");
  const { search } = props;
  const [text, setText] = useState("");
  const { limit, more } = usePagedCount(JSON.stringify([window, type, level, own, text]));
  const listRef = useRef<HTMLDivElement>(null);
  const inRange = inWindow(entries, window);
  const emptyUnderFilters = props.empty.onlyAllTime === true;
  const noneAtAll = entries.length === 0 && (!emptyUnderFilters || window === null);
  if (!emptyUnderFilters && (entries.length === 0 || (windows === false && inRange.length === 0))) return <EmptyHistory empty={props.empty} onAddFirst={props.onAddFirst} />;
  const shown = newestFirst(
    inRange.filter(
      (e) =>
        (type === "all" || e[typeField] === type) &&
        (level === null || !levelFilter || levelOf(e, levelFilter.field) >= level) &&
        (!filter || filter.keeps(e, own)) &&
        (!search || !text.trim() || search.keeps(e, text.trim())),
    ),
  );
  const item = (entry: TrackerEntry) => (
    <ShownEntry.Provider key={entry.id} value={entry}>
      <Item entry={entry} onEdit={() => onEdit(entry)} onDelete={() => onDelete(entry)} />
    </ShownEntry.Provider>
  );
  const { formDate, day: pageDay } = props;
  const filters = windows !== false || typeFilter || levelFilter || filter || search || formDate;
  const groups = props.groupByDate ? byDate(shown) : [];
  const leftAfter = (upTo: number) => (props.groupByDate ? firstGroups(groups, upTo).length < groups.length : upTo < shown.length);
  const list = (
    <>
      {Summary && <Summary entries={shown} />}
      <Card ref={listRef} tabIndex={-1} className="space-y-2 p-4 focus:outline-none">
        <h2 className="text-lg font-semibold">{props.heading ? props.heading(shown.length) : "Episode History"}</h2>
        {props.headingText && <p className="text-sm text-muted-foreground">{props.headingText}</p>}
        {shown.length === 0 ? (
          <p className="text-muted-foreground">{props.noMatch}</p>
        ) : props.groupByDate ? (
          firstGroups(groups, limit).map(([date, day]) => (
            <section key={date} className="space-y-2" aria-label={dayHeading(date)}>
              <h3 className="flex items-center gap-2 text-sm font-medium">
                {dayHeading(date)} <Badge>{props.dayCount ? props.dayCount(day.length) : day.length}</Badge>
              </h3>
              <ul className="space-y-2">{day.map(item)}</ul>
            </section>
          ))
        ) : (
          <ul className="space-y-2">{shown.slice(0, limit).map(item)}</ul>
        )}
        {leftAfter(limit) && <MoreEntries onMore={more} drawsRest={!leftAfter(limit + HISTORY_PAGE)} list={listRef} />}
      </Card>
    </>
  );
  return (
    <div className="space-y-4">
      {filters && (
        <Card className="grid gap-3 p-4 sm:grid-cols-3">
          {formDate && pageDay && (
            // A cleared date input keeps the date before it: a new entry always has a day.
            <TextField type="date" label={formDate.label} value={pageDay.date} onChange={(date) => date && pageDay.setDate(date)} />
          )}
          {windows !== false && <WindowSelect value={window} onChange={setWindow} windows={windows} />}
          {typeFilter && (
            <SelectBox
              label={props.typeFilterLabels?.label ?? "Episode type"}
              value={type}
              onChange={setType}
              options={[{ value: "all", label: props.typeFilterLabels?.all ?? "All types" }, ...types.map((t) => ({ value: t.id, label: `${t.icon} ${t.name}` }))]}
            />
          )}
          {levelFilter && (
            <SelectBox
              label={levelFilter.label}
              value={String(level)}
              onChange={(v) => setLevel(v === "null" ? null : Number(v))}
              options={levelFilter.options.map((o) => ({ value: String(o.value), label: o.label }))}
            />
          )}
          {filter && <SelectBox label={filter.label} value={own} onChange={setOwn} options={filter.options} />}
          {search && <TextField label={search.label} value={text} placeholder={search.placeholder} onChange={setText} />}
        </Card>
      )}
      {noneAtAll ? <EmptyHistory empty={props.empty} onAddFirst={props.onAddFirst} /> : list}
    </div>
  );
}
