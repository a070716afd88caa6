// The History tab of a tracker page: window and type filters, the page's
// summary of the filtered entries, and the entries newest first.
import { useState, type ComponentType } from "react";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import type { EpisodeType } from "@/lib/trackers/definitions/shape";
import { inWindow, newestFirst, type EntryWindow } from "@/lib/trackers/entry-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { WindowSelect } from "./parts";

export type EntryItemProps = { entry: TrackerEntry; onEdit: () => void; onDelete: () => void };

export type HistoryConfig = {
  defaultWindow: EntryWindow;
  /** Shown when the tracker holds no entries at all. */
  empty: { title: string; text: string; button: string };
  /** Shown in the history card when the filters leave nothing. */
  noMatch: string;
  /** Tiles and cards over the filtered entries, above the list. */
  Summary?: ComponentType<{ entries: TrackerEntry[] }>;
  Item: ComponentType<EntryItemProps>;
};

type Props = HistoryConfig & {
  entries: TrackerEntry[];
  types: readonly EpisodeType[];
  onEdit: (entry: TrackerEntry) => void;
  onDelete: (entry: TrackerEntry) => void;
  onAddFirst: () => void;
};

export function EntryHistory({ entries, types, defaultWindow, empty, noMatch, Summary, Item, onEdit, onDelete, onAddFirst }: Props) {
  const [window, setWindow] = useState<EntryWindow>(defaultWindow);
  const [type, setType] = useState("all");
  if (entries.length === 0) {
    return (
      <Card className="p-8 text-center">
        <h2 className="text-lg font-semibold">{empty.title}</h2>
        <p className="text-muted-foreground">{empty.text}</p>
        <button type="button" className={`${buttonStyles.default} mt-4`} onClick={onAddFirst}>
          {empty.button}
        </button>
      </Card>
    );
  }
  const shown = newestFirst(inWindow(entries, window).filter((e) => type === "all" || e.episodeType === type));
  return (
    <div className="space-y-4">
      <Card className="grid gap-3 p-4 sm:grid-cols-2">
        <WindowSelect value={window} onChange={setWindow} />
        <label className="block space-y-1 text-sm">
          <span className="font-medium">Episode type</span>
          <select className="min-h-11 w-full rounded-md border border-input bg-background px-3 text-sm" value={type} onChange={(e) => setType(e.target.value)}>
            <option value="all">All types</option>
            {types.map((t) => (
              <option key={t.id} value={t.id}>
                {t.icon} {t.name}
              </option>
            ))}
          </select>
        </label>
      </Card>
      {Summary && <Summary entries={shown} />}
      <Card className="space-y-2 p-4">
        <h2 className="text-lg font-semibold">Episode History</h2>
        {shown.length === 0 ? (
          <p className="text-muted-foreground">{noMatch}</p>
        ) : (
          <ul className="space-y-2">
            {shown.map((entry) => (
              <Item key={entry.id} entry={entry} onEdit={() => onEdit(entry)} onDelete={() => onDelete(entry)} />
            ))}
          </ul>
        )}
      </Card>
    </div>
  );
}
