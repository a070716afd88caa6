// Pasted notes: read like a file, then shown on the review screen.
import { useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { SimpleDialog } from "@/components/ui/SimpleDialog";

const TEMPLATES: ReadonlyArray<[string, string]> = [
  ["Diagnosis", "Diagnosed with asthma in 2019 by Dr. Lee."],
  ["Surgery", "Appendectomy on 06/12/2015 at City Hospital."],
  ["Test Result", "MRI brain 03/2021 — small white matter spots, told it was nothing."],
  ["Medication", "Started metformin 500 mg twice daily on 01/10/2023."],
];
const LONG_TEXT = 10_000;

type Props = { open: boolean; onOpenChange: (open: boolean) => void; onParse: (text: string) => Promise<void> };

export function PasteDialog({ open, onOpenChange, onParse }: Props) {
  const [text, setText] = useState("");
  const [error, setError] = useState("");
  const [parsing, setParsing] = useState(false);
  const words = text.trim() ? text.trim().split(/\s+/).length : 0;

  const parse = async () => {
    if (!text.trim()) return;
    setParsing(true);
    setError("");
    try {
      await onParse(text);
      setText("");
      onOpenChange(false);
    } catch (failure) {
      setError(failure instanceof Error && failure.message ? failure.message : "Failed to parse text");
    } finally {
      setParsing(false);
    }
  };

  return (
    <SimpleDialog
      open={open}
      onOpenChange={(next) => !parsing && onOpenChange(next)}
      title="Paste Medical Notes"
      description="Paste notes, a visit summary or lab values; they are read on this device."
      widthClass="max-w-2xl"
    >
      <fieldset disabled={parsing} className="space-y-3">
        <p className="text-sm font-medium">Quick Templates (click to use)</p>
        <div className="flex flex-wrap gap-2">
          {TEMPLATES.map(([label, example]) => (
            <button key={label} type="button" className={buttonStyles.outline} onClick={() => setText((t) => (t ? t + "\n\n" : "") + example)}>
              {label}
            </button>
          ))}
        </div>
        <label htmlFor="paste-notes" className="block text-sm font-medium">
          Your notes
        </label>
        <textarea
          id="paste-notes"
          className="min-h-48 w-full rounded-md border p-2 text-sm"
          placeholder={"Appendectomy 2015\nAsthma\nMRI brain 2021\nPotassium 4.1 mmol/L 3.5-5.1"}
          value={text}
          onChange={(event) => setText(event.target.value)}
        />
        <p className={`text-sm ${text.length > LONG_TEXT ? "text-amber-600" : "text-muted-foreground"}`}>
          {text.length} characters{text ? ` • ~${Math.ceil(words / 200)} min read` : ""}
        </p>
        {error && (
          <p role="alert" className="text-sm text-destructive">
            {error}
          </p>
        )}
        <div className="rounded-md border bg-muted/40 p-3 text-sm">
          <p className="font-medium">What the parser looks for</p>
          <p>Diagnoses, surgeries, hospital stays, tests, medications and dates, one per line or paragraph, and lab values with their units.</p>
          <p>Everything lands on a review screen first — nothing is saved until you approve it.</p>
        </div>
        <div className="flex flex-wrap justify-end gap-2">
          <button type="button" className={buttonStyles.ghost} onClick={() => setText("")}>
            Clear
          </button>
          <button type="button" className={buttonStyles.outline} onClick={() => onOpenChange(false)}>
            Cancel
          </button>
          <button type="button" className={buttonStyles.default} onClick={() => void parse()} disabled={!text.trim()}>
            {parsing ? "Parsing..." : "Parse & Extract"}
          </button>
        </div>
      </fieldset>
    </SimpleDialog>
  );
}
