import { Loader2 } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { SwitchRow } from "@/components/settings/SwitchRow";
import { specialtyLabelOf, trackerLabelOf } from "@/lib/report/wizard/catalog";
import { canGenerate, includedParts, type WizardChoices } from "@/lib/report/wizard/choices";

type Props = {
  choices: WizardChoices;
  onChange: (choices: WizardChoices) => void;
  generating: boolean;
  onBack: () => void;
  onGenerate: () => void;
};

function audienceText(choices: WizardChoices): string {
  if (choices.audience === "attorney") return "Attorney / SSDI";
  if (choices.audience === "personal") return "Personal";
  return specialtyLabelOf(choices.specialty) ?? "Doctor";
}

const chip = "rounded-full bg-muted px-2 py-0.5 text-xs";

export function GenerateStep({ choices, onChange, generating, onBack, onGenerate }: Props) {
  return (
    <div className="space-y-4">
      <section aria-labelledby="report-summary" className="space-y-2 rounded-md border border-border p-3 text-sm">
        <h3 id="report-summary" className="font-semibold">
          Report Summary
        </h3>
        <p>
          <strong>For:</strong> {choices.providerName.trim() || "Not specified"} ({audienceText(choices)})
        </p>
        <p>
          <strong>Style:</strong> {choices.audience === "personal" ? "Human Readable" : "Medical Language"}
        </p>
        <p>
          <strong>Date Range:</strong> {choices.start} to {choices.end}
        </p>
        <div>
          <strong>Trackers:</strong> {choices.selection.length} selected
          <div className="mt-1 flex flex-wrap gap-1">
            {choices.selection.map((id) => (
              <span key={id} className={chip}>
                {trackerLabelOf(id)}
              </span>
            ))}
          </div>
        </div>
        {choices.excludedTags.length > 0 && (
          <div>
            <strong>Excluding tags:</strong>
            <div className="mt-1 flex flex-wrap gap-1">
              {choices.excludedTags.map((tag) => (
                <span key={tag} className={chip}>
                  {tag}
                </span>
              ))}
            </div>
          </div>
        )}
        <p>
          <strong>Includes:</strong> {includedParts(choices)}
        </p>
      </section>

      <div className="space-y-2 rounded-md border border-red-500 bg-red-500/10 p-3 text-sm">
        <p>
          This report is unencrypted medical data saved to your downloads folder. Anyone with the file can read it.
        </p>
        <SwitchRow id="report-protect" label="Password-protect this PDF" checked={choices.protect} onChange={(protect) => onChange({ ...choices, protect })} />
        {choices.protect && (
          <>
            <input
              type="password"
              aria-label="PDF password"
              autoComplete="new-password"
              className="w-full rounded-md border border-input bg-background px-3 py-2 text-sm"
              placeholder="Set a password to open the PDF"
              value={choices.password}
              onChange={(event) => onChange({ ...choices, password: event.target.value })}
            />
            <p className="text-xs">You'll need this password to open the file. There's no recovery — keep it somewhere safe.</p>
          </>
        )}
      </div>

      <div className="flex justify-between">
        <button type="button" className={buttonStyles.outline} onClick={onBack} disabled={generating}>
          Back
        </button>
        <button type="button" className={buttonStyles.default} onClick={onGenerate} disabled={!canGenerate(choices, generating)}>
          {generating ? (
            <>
              <Loader2 aria-hidden className="h-4 w-4 animate-spin" /> Generating...
            </>
          ) : (
            "Generate PDF"
          )}
        </button>
      </div>
    </div>
  );
}
