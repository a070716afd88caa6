// The anxiety dialog's live crisis-support panel: the support rules' messages,
// the lines to call or text, and what helps right now.
import { intoViewOnAppear } from "@/components/ui/intoViewOnAppear";
import type { RedFlagPanel } from "@/lib/trackers/definitions";

/** The international helpline directory named under the crisis text line. */
export const HELPLINE_DIRECTORY = "https://findahelpline.com";

export function SupportPanel({ panel }: { panel: RedFlagPanel }) {
  return (
    <div ref={intoViewOnAppear} role="alert" className="scroll-mt-4 space-y-2 rounded-lg border-2 border-purple-500 bg-purple-500/10 p-3 text-sm">
      <p className="font-semibold">💜 Crisis support is available</p>
      <ul>
        {panel.flags.map((flag) => (
          <li key={flag}>• {flag}</li>
        ))}
      </ul>
      <p className="font-medium">988 — call or text. Available 24/7. Free. Confidential.</p>
      <p>
        Crisis Text Line: text HOME to 741741. International:{" "}
        <a href={HELPLINE_DIRECTORY} target="_blank" rel="noopener noreferrer" className="underline">
          findahelpline.com
        </a>
      </p>
      {panel.actions.length > 0 && (
        <>
          <p className="font-medium">💪 Right now:</p>
          <ul>
            {panel.actions.map((action) => (
              <li key={action}>• {action}</li>
            ))}
          </ul>
        </>
      )}
      <p className="text-xs italic">You don&apos;t have to be alone in this. Reaching out is brave, not weak.</p>
    </div>
  );
}
