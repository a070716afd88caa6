import type { ReactNode } from "react";
import { Copy } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { toast } from "@/lib/feedback/toast";

export async function copyText(text: string, what: string): Promise<void> {
  try {
    await navigator.clipboard.writeText(text);
    toast({ title: `Copied ${what}` });
  } catch {
    toast({ title: "Couldn't copy", description: "Select the text and copy it by hand.", variant: "destructive" });
  }
}

type Props = { label: string; shown: string; copied: string; what: string; block?: boolean; extra?: ReactNode };

// A labelled text with a copy button; what is copied may differ from what is
// shown (a masked token is shown, the full one copied).
export function CopyField({ label, shown, copied, what, block, extra }: Props) {
  return (
    <div className="grid gap-1">
      <span className="text-sm font-medium">{label}</span>
      <div className="flex items-start gap-2">
        {block ? (
          <pre className="min-w-0 flex-1 overflow-x-auto whitespace-pre-wrap break-all rounded-md border border-border bg-muted p-2 text-xs">{shown}</pre>
        ) : (
          <code className="min-w-0 flex-1 break-all rounded-md border border-border bg-muted p-2 text-xs">{shown}</code>
        )}
        {extra}
        <button type="button" className={`${buttonStyles.outline} px-3`} aria-label={`Copy ${what}`} onClick={() => void copyText(copied, what)}>
          <Copy aria-hidden className="h-4 w-4" />
        </button>
      </div>
    </div>
  );
}
