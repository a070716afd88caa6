import { useEffect, useState } from "react";
import { TriangleAlert } from "lucide-react";
import { getPref, removePref, setPref } from "@/lib/prefs";

type Props = { storageKey: string; criteria: readonly string[]; title?: string; footerNote?: string };

function quietly(work: () => void): void {
  try {
    work();
  } catch {
    // The card works for this visit even when the preference can't be kept.
  }
}

export function EmergencyCriteriaCard({
  storageKey,
  criteria,
  title = "🚨 Call 911 NOW if any of these:",
  footerNote = "This tracker is for documentation, NOT diagnosis. When in doubt, call 911.",
}: Props) {
  const [collapsed, setCollapsed] = useState(false);
  useEffect(() => quietly(() => setCollapsed(getPref(storageKey) === "true")), [storageKey]);

  if (collapsed) {
    return (
      <button
        type="button"
        className="min-h-11 w-full rounded-md border border-destructive px-4 py-2 text-sm font-medium text-destructive hover:bg-destructive/10"
        onClick={() => {
          quietly(() => removePref(storageKey));
          setCollapsed(false);
        }}
      >
        🚨 Emergency criteria (tap to read again)
      </button>
    );
  }
  return (
    <section aria-label="Emergency criteria" className="rounded-lg border-2 border-destructive bg-destructive/10 p-4">
      <h2 className="flex items-center gap-2 font-semibold text-destructive">
        <TriangleAlert aria-hidden className="h-5 w-5" />
        {title}
      </h2>
      <ul className="mt-2 space-y-1 text-sm">
        {criteria.map((c) => (
          <li key={c}>• {c}</li>
        ))}
      </ul>
      <p className="mt-2 text-xs italic text-muted-foreground">{footerNote}</p>
      <button
        type="button"
        className="mt-2 min-h-11 rounded-md px-3 text-sm underline"
        onClick={() => {
          quietly(() => setPref(storageKey, "true"));
          setCollapsed(true);
        }}
      >
        Got it — collapse
      </button>
    </section>
  );
}
