import { intoViewOnAppear } from "@/components/ui/intoViewOnAppear";
import type { RedFlagPanel as Panel } from "@/lib/trackers/definitions";

/** The live warning at the head of an entry form; it informs and never blocks saving. */
export function RedFlagPanel({ panel }: { panel: Panel | null }) {
  if (!panel) return null;
  return (
    <div ref={intoViewOnAppear} role="alert" className="scroll-mt-4 space-y-2 rounded-lg border-2 border-destructive bg-destructive/10 p-3 text-sm">
      <p className="font-semibold text-destructive">{panel.heading}</p>
      <ul>
        {panel.flags.map((flag) => (
          <li key={flag}>• {flag}</li>
        ))}
      </ul>
      {(panel.nowLabel || panel.nowText) && (
        <p>
          <strong>{panel.nowLabel}</strong>
          {panel.nowText}
        </p>
      )}
      {(panel.pastLabel || panel.pastText) && (
        <p>
          <strong>{panel.pastLabel}</strong>
          {panel.pastText}
        </p>
      )}
      {panel.actions.length > 0 && (
        <>
          <p>{panel.actionsHeading}</p>
          <ul>
            {panel.actions.map((action) => (
              <li key={action}>• {action}</li>
            ))}
          </ul>
        </>
      )}
      {panel.footer && <p className="text-xs italic">{panel.footer}</p>}
    </div>
  );
}
