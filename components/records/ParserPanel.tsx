// A paste box that parses its text as it changes (debounced) and previews the
// fields found, which can be edited before they are handed on.
import { useEffect, useMemo, useState } from "react";
import { X } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import { MAX_PARSE_CHARS, SmartTextParser } from "@/lib/records/providers/parser/smartTextParser";
import type { ParseResult, ParserConfig } from "@/lib/records/providers/parser/types";

const REPARSE_DELAY_MS = 200;
const MULTILINE_FIELDS = new Set(["organization", "address"]);
const FIELD = "min-h-11 w-full rounded-md border border-input bg-background px-3 py-2 text-sm";

type Props = {
  config: ParserConfig;
  onParsed: (fields: Record<string, string>) => void;
  placeholder?: string;
  showPreview?: boolean;
  allowManualEdit?: boolean;
  initialText?: string;
};

export function fieldLabel(field: string): string {
  const words = field.replace(/([A-Z])/g, " $1").trim();
  return words.charAt(0).toUpperCase() + words.slice(1) + ":";
}

function badgeOf(confidence: number): { text: string; className: string } {
  if (confidence >= 0.8) return { text: "High", className: "bg-green-100 text-green-900" };
  if (confidence >= 0.6) return { text: "Medium", className: "bg-yellow-100 text-yellow-900" };
  return { text: "Low", className: "bg-red-100 text-red-900" };
}

export function ParserPanel({ config, onParsed, placeholder = "Paste your text here...", showPreview = true, allowManualEdit = true, initialText = "" }: Props) {
  const parser = useMemo(() => new SmartTextParser(config), [config]);
  const [text, setText] = useState(initialText);
  const [result, setResult] = useState<ParseResult | null>(null);
  const [edited, setEdited] = useState<Record<string, string>>({});
  const [editing, setEditing] = useState(false);

  useEffect(() => {
    if (!text.trim()) {
      setResult(null);
      setEdited({});
      return;
    }
    const timer = setTimeout(() => {
      const parsed = parser.parse(text);
      setResult(parsed);
      setEdited(Object.fromEntries(Object.entries(parsed.data).map(([field, found]) => [field, found.value])));
    }, REPARSE_DELAY_MS);
    return () => clearTimeout(timer);
  }, [text, parser]);

  const fields = result ? Object.entries(result.data) : [];
  return (
    <div className="space-y-4">
      <Card className="space-y-3 p-4">
        <div className="flex items-center justify-between gap-2">
          <h3 className="font-semibold">Paste {config.description}</h3>
          {text && (
            <button type="button" aria-label="Clear text" className={buttonStyles.ghost} onClick={() => setText("")}>
              <X aria-hidden className="h-4 w-4" />
            </button>
          )}
        </div>
        <textarea className={FIELD} rows={6} value={text} placeholder={placeholder} aria-label={placeholder} onChange={(e) => setText(e.target.value)} />
        <p className="text-xs text-muted-foreground">💡 Copy and paste from provider websites, MyChart, emails, or any text source</p>
      </Card>
      {showPreview && result && (
        <Card className="space-y-3 p-4" aria-live="polite">
          <div className="flex flex-wrap items-center justify-between gap-2">
            <h3 className="font-semibold">
              Parsed Results{" "}
              <span className={`ml-1 rounded px-2 py-0.5 text-xs ${result.success ? "bg-green-100 text-green-900" : "bg-yellow-100 text-yellow-900"}`}>
                {result.success ? "Success" : "Partial"}
              </span>
            </h3>
            <span className="text-sm text-muted-foreground">Confidence: {Math.round(result.confidence * 100)}%</span>
            {allowManualEdit && fields.length > 0 && (
              <button type="button" className={buttonStyles.outline} onClick={() => setEditing(!editing)}>
                {editing ? "View" : "Edit"}
              </button>
            )}
          </div>
          {result.truncated && (
            <p role="status" className="text-sm text-muted-foreground">
              Only the first {MAX_PARSE_CHARS.toLocaleString("en-US")} characters were read.
            </p>
          )}
          <dl className="space-y-2">
            {fields.map(([field, found]) => {
              const badge = badgeOf(found.confidence);
              return (
                <div key={field} className="grid gap-1 sm:grid-cols-[10rem_1fr_auto] sm:items-center">
                  <dt className="text-sm font-medium">{fieldLabel(field)}</dt>
                  <dd className="min-w-0 break-words text-sm">
                    {editing ? (
                      MULTILINE_FIELDS.has(field) ? (
                        <textarea className={FIELD} rows={2} aria-label={fieldLabel(field)} value={edited[field] ?? ""} onChange={(e) => setEdited({ ...edited, [field]: e.target.value })} />
                      ) : (
                        <input className={FIELD} aria-label={fieldLabel(field)} value={edited[field] ?? ""} onChange={(e) => setEdited({ ...edited, [field]: e.target.value })} />
                      )
                    ) : (
                      (edited[field] ?? found.value)
                    )}
                  </dd>
                  <dd className={`w-fit rounded px-2 py-0.5 text-xs ${badge.className}`}>{badge.text}</dd>
                </div>
              );
            })}
          </dl>
          {result.errors.length > 0 && (
            <div className="text-sm">
              <p className="font-medium">Parsing Issues:</p>
              <ul className="list-disc pl-5">
                {result.errors.map((error) => (
                  <li key={error}>{error}</li>
                ))}
              </ul>
            </div>
          )}
          {result.unparsedText.length > 10 && (
            <div className="text-sm">
              <p className="font-medium">Unparsed Text:</p>
              <p className="max-h-32 overflow-y-auto break-words text-muted-foreground">{result.unparsedText}</p>
            </div>
          )}
          <button type="button" className={buttonStyles.default} disabled={!result.success && fields.length === 0} onClick={() => onParsed(edited)}>
            Use These Results
          </button>
        </Card>
      )}
    </div>
  );
}
