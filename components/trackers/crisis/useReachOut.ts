// Every call and text button of the crisis pages: open the link, and on a
// computer (which may have nothing to dial with) copy the number and say how
// to reach the line by phone.
import { useCallback } from "react";
import { toast } from "@/components/feedback";
import { useIsMobileDevice } from "@/components/hooks/useIsMobileDevice";
import { openExternal } from "@/lib/shell/openExternal";
import { callLink, copiedToast, textLink, type LinkUse } from "@/lib/trackers/crisis/phone";

async function copyText(text: string): Promise<boolean> {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    return false;
  }
}

export function useReachOut() {
  const mobile = useIsMobileDevice();
  const reach = useCallback(
    async (use: LinkUse) => {
      const link = use.kind === "call" ? callLink(use.number) : textLink(use.number, use.keyword);
      if (!link) return;
      await openExternal(link);
      if (mobile) return;
      toast(copiedToast(use, await copyText(use.shown)));
    },
    [mobile],
  );
  return {
    /** Calls `number`; `shown` is how the page writes it (copied and named in the toast). */
    call: (number: string, shown = number) => void reach({ kind: "call", number, shown }),
    text: (number: string, keyword = "", shown = number) => void reach({ kind: "text", number, shown, keyword }),
  };
}
