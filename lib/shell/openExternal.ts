// Opens an outside link in the system browser, never inside the app's web
// view. Only http and https addresses (and mailto, tel and sms) are opened.
import { toast } from "@/lib/feedback/toast";
import { isDesktopApp } from "@/lib/host";
import { opener as openerPlugin } from "@/lib/desktop";

const ALLOWED = new Set(["http:", "https:", "mailto:", "tel:", "sms:"]);

export function externalUrl(raw: string): URL | undefined {
  const text = raw.trim();
  const withScheme = /^[a-z][a-z0-9+.-]*:/i.test(text) ? text : `https://${text}`;
  try {
    const url = new URL(withScheme);
    return ALLOWED.has(url.protocol) ? url : undefined;
  } catch {
    return undefined;
  }
}

export async function openExternal(raw: string): Promise<void> {
  const url = externalUrl(raw);
  if (!url) {
    toast({ title: "Link not opened", description: "Only web, email, phone and text-message links can be opened.", variant: "destructive" });
    return;
  }
  if (isDesktopApp()) {
    await openerPlugin.openUrl(url.href).catch((error) => {
      console.error("[opener] could not open link:", error);
      toast({ title: "Link not opened", description: String(error), variant: "destructive" });
    });
    return;
  }
  window.open(url.href, "_blank", "noopener,noreferrer");
}
