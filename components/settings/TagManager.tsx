import { useCallback, useEffect, useState } from "react";
import { Info, Trash2 } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { addTag, DEFAULT_TAG_COLOR, loadTags, removeTag, type TagLists, type TagView } from "@/lib/settings/tags";
import { onDataChanged } from "@/lib/store/changes";
import { PanelDialog } from "./PanelDialog";
import { PanelSection } from "./PanelSection";
import type { PanelProps } from "./panels";

const COLORS = [
  ["Purple", "#8B5CF6"],
  ["Blue", "#3B82F6"],
  ["Green", "#10B981"],
  ["Yellow", "#F59E0B"],
  ["Red", "#EF4444"],
  ["Pink", "#EC4899"],
  ["Indigo", "#6366F1"],
  ["Teal", "#14B8A6"],
] as const;

function behaviorText(tag: TagView): string {
  if (tag.behavior === "exclude_analytics")
    return "Excludes this entry from analytics and reports. Use for outlier days, therapy triggers, or data you don't want surfaced in exports.";
  if (tag.behavior === "suppress_alerts")
    return "Logs the data but suppresses any warnings or nags. Use for choices you made on purpose, knowing they're not ideal.";
  return "System tag";
}

export default function TagManager({ open, onClose }: PanelProps) {
  const [tags, setTags] = useState<TagLists>({ system: [], custom: [] });
  const [name, setName] = useState("");
  const [color, setColor] = useState<string>(DEFAULT_TAG_COLOR);
  const [busy, setBusy] = useState(false);

  const reload = useCallback(() => void loadTags().then(setTags), []);
  useEffect(() => {
    if (!open) return;
    reload();
    // While open, the list shows what a merge from a paired device added or removed.
    return onDataChanged(reload);
  }, [open, reload]);

  const add = async () => {
    if (!name.trim() || busy) return;
    setBusy(true);
    try {
      if (await addTag(name, color)) setName("");
      reload();
    } finally {
      setBusy(false);
    }
  };

  return (
    <PanelDialog open={open} onClose={onClose} title="Tag Management">
      <PanelSection title="System Tags">
        {tags.system.length === 0 ? (
          <p className="text-sm text-muted-foreground">System tags will be created on next app restart.</p>
        ) : (
          <ul className="grid gap-2">
            {tags.system.map((tag) => (
              <li key={tag.id ?? tag.name} className="flex flex-wrap items-center gap-2 text-sm">
                <span className="flex items-center gap-2 rounded-full border-2 px-3 py-1 font-semibold" style={{ borderColor: tag.color }}>
                  <span aria-hidden className="h-3 w-3 rounded-full" style={{ backgroundColor: tag.color }} />
                  {tag.name}
                </span>
                <span className="rounded-full border border-border px-2 text-xs">System Tag</span>
                <span className="flex items-start gap-1 text-xs text-muted-foreground">
                  <Info aria-hidden className="mt-0.5 h-3 w-3 shrink-0" />
                  {behaviorText(tag)}
                </span>
              </li>
            ))}
          </ul>
        )}
      </PanelSection>
      <PanelSection title="Your Custom Tags">
        <label className="grid gap-1 text-sm">
          Tag Name
          <input
            className="rounded-md border border-input bg-background px-3 py-2 text-sm"
            placeholder="Enter tag name"
            value={name}
            onChange={(event) => setName(event.target.value)}
            onKeyDown={(event) => event.key === "Enter" && void add()}
          />
        </label>
        <fieldset className="grid gap-1">
          <legend className="text-sm">Color</legend>
          <div className="flex flex-wrap gap-2">
            {COLORS.map(([label, hex]) => (
              <button
                key={hex}
                type="button"
                title={label}
                aria-label={label}
                aria-pressed={color === hex}
                className={`h-8 w-8 rounded-full border-2 ${color === hex ? "border-foreground" : "border-transparent"}`}
                style={{ backgroundColor: hex }}
                onClick={() => setColor(hex)}
              />
            ))}
          </div>
        </fieldset>
        <button type="button" className={`${buttonStyles.default} justify-self-start`} disabled={busy || !name.trim()} onClick={() => void add()}>
          {busy ? "Adding..." : "Add Tag"}
        </button>
        {tags.custom.length === 0 ? (
          <p className="text-sm text-muted-foreground">
            <span className="block font-medium">No custom tags yet</span>
            Create tags to organize and filter your health data
          </p>
        ) : (
          <ul className="grid gap-2">
            {tags.custom.map((tag) => (
              <li key={tag.id} className="flex items-center gap-2 rounded-md border border-border p-2 text-sm">
                <span aria-hidden className="h-4 w-4 rounded-full" style={{ backgroundColor: tag.color }} />
                <span className="flex-1">{tag.name}</span>
                <button
                  type="button"
                  className={`${buttonStyles.ghost} px-2`}
                  aria-label={`Remove tag ${tag.name}`}
                  onClick={() => void removeTag(tag).then(reload)}
                >
                  <Trash2 aria-hidden className="h-4 w-4" />
                </button>
              </li>
            ))}
          </ul>
        )}
      </PanelSection>
      <PanelSection title="How Tags Work" className="rounded-md border border-info bg-info/10 p-3 text-sm">
        <ul className="mt-1 list-disc space-y-1 pl-5">
          <li>Tags organize and filter your data.</li>
          <li>Use them to mark special circumstances, moods, or contexts.</li>
          <li>You can export data by tag.</li>
          <li>“NOPE” tags keep that data out of analytics.</li>
          <li>“I KNOW” tags mark choices you made on purpose, knowing they're not ideal.</li>
        </ul>
      </PanelSection>
    </PanelDialog>
  );
}
