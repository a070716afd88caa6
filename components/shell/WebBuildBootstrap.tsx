import { useEffect, useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { isDesktopApp } from "@/lib/host";
import { getPref, setPref } from "@/lib/prefs";
import { isAppleTouchDevice } from "@/lib/platform";
import { passLoadedFilesThroughWorker } from "@/lib/pwa/loadedFiles";

const HINT_PREF = "quorv-ios-install-hint-dismissed";

function shouldShowInstallHint(): boolean {
  const agent = navigator.userAgent.toLowerCase();
  const webkitOnly = /applewebkit/.test(agent) && !/crios|fxios|edgios/.test(agent);
  const installed =
    window.matchMedia("(display-mode: standalone)").matches ||
    (navigator as Navigator & { standalone?: boolean }).standalone === true;
  return isAppleTouchDevice() && webkitOnly && !installed && getPref(HINT_PREF) !== "true";
}

async function prepareWebBuild(): Promise<void> {
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("/sw.js").catch((error) => console.warn("[pwa] service worker registration failed:", error));
    void passLoadedFilesThroughWorker(navigator.serviceWorker);
  }
  if (navigator.storage?.persist && !(await navigator.storage.persisted())) {
    const granted = await navigator.storage.persist();
    console.log(`[pwa] persistent storage ${granted ? "granted" : "denied"}`);
  }
}

// Service worker, persistent storage and the install hint; web build only.
export function WebBuildBootstrap() {
  const [hint, setHint] = useState(false);
  useEffect(() => {
    if (isDesktopApp()) return;
    prepareWebBuild().catch((error) => console.warn("[pwa] web set-up failed:", error));
    setHint(shouldShowInstallHint());
  }, []);
  if (!hint) return null;
  return (
    <section
      aria-label="Install Quorvane"
      className="fixed inset-x-4 bottom-[calc(1rem+env(safe-area-inset-bottom))] z-50 rounded-lg border border-border bg-card p-4 text-card-foreground shadow-lg"
    >
      <h2 className="font-semibold">Install Quorvane 🐙</h2>
      <p className="mt-1 text-sm">Tap Share (the box with the up-arrow), then Add to Home Screen.</p>
      <button
        type="button"
        className={`${buttonStyles.default} mt-3`}
        onClick={() => {
          setHint(false);
          setPref(HINT_PREF, "true");
        }}
      >
        Got it
      </button>
    </section>
  );
}
