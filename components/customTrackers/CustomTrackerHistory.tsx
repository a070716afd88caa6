// The History tab of a custom tracker: every saved day, newest first.
import type { CustomTrackerDef } from "@/lib/customTrackers/definitions";
import type { HistoryRow } from "@/lib/customTrackers/entries";
import { displayValue } from "@/lib/customTrackers/values";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Badge } from "@/components/trackers/parts";
import { Card } from "@/components/ui/Card";

type Props = {
  tracker: CustomTrackerDef;
  rows: readonly HistoryRow[];
  onEdit: (row: HistoryRow) => void;
  onDelete: (row: HistoryRow) => void;
  onTrack: () => void;
};

export function CustomTrackerHistory({ tracker, rows, onEdit, onDelete, onTrack }: Props) {
  if (rows.length === 0)
    return (
      <Card className="space-y-2 p-6 text-center">
        <h2 className="text-lg font-semibold">No Entries Yet</h2>
        <p className="text-muted-foreground">{`Start tracking with ${tracker.name} to see your history here.`}</p>
        <button type="button" className={buttonStyles.default} onClick={onTrack}>Go to Track</button>
      </Card>
    );
  return (
    <ul className="space-y-3">
      {rows.map((row) => (
        <li key={row.subcategory + row.date}>
          <Card className="space-y-2 p-4">
            <div className="flex flex-wrap items-start justify-between gap-2">
              <span>
                <span className="block font-semibold">{row.date}</span>
                {row.entry.savedAt && <span className="block text-xs text-muted-foreground">Saved {new Date(row.entry.savedAt).toLocaleString()}</span>}
              </span>
              <span className="flex gap-2">
                <button type="button" className={buttonStyles.outline} onClick={() => onEdit(row)}>Edit this entry</button>
                <button type="button" className={buttonStyles.outline} onClick={() => onDelete(row)}>Delete this entry</button>
              </span>
            </div>
            <dl className="space-y-1 text-sm">
              {tracker.fields.map((field) => {
                const shown = displayValue(field, row.entry.values[field.id]);
                return (
                  <div key={field.id} className="flex flex-wrap gap-1">
                    <dt className="min-w-0 font-medium wrap-anywhere">{field.name}:</dt>
                    <dd className="flex flex-wrap gap-1">
                      {shown === undefined ? <em>--</em> : Array.isArray(shown) ? shown.map((s) => <Badge key={s}>{s}</Badge>) : shown}
                    </dd>
                  </div>
                );
              })}
            </dl>
          </Card>
        </li>
      ))}
    </ul>
  );
}
