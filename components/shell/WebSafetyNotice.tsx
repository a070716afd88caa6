import { buttonStyles } from "@/components/feedback/buttonStyles";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import { isDesktopApp } from "@/lib/host";
import { getPref } from "@/lib/prefs";
import { DISCLAIMER_ACK, WEB_SAFETY_ACK, webSafetyNoticeFlag } from "@/lib/shell/openFlag";
import { useFlagDialog } from "./useFlagDialog";

export function WebSafetyNotice() {
  return isDesktopApp() ? null : <WebSafetyDialog />;
}

function WebSafetyDialog() {
  const { open, onOpenChange } = useFlagDialog(webSafetyNoticeFlag, WEB_SAFETY_ACK, getPref(DISCLAIMER_ACK) === "true");
  return (
    <SimpleDialog open={open} onOpenChange={onOpenChange} widthClass="max-w-lg" title="Before you rely on this: the honest version">
      <div className="grid gap-3 text-sm">
        <p>
          The web version runs inside your browser's sandbox. That's a real protection — but it isn't the same as the
          desktop app, and you deserve to know how.
        </p>
        <h3 className="font-semibold">What's different, specifically:</h3>
        <ul className="grid list-disc gap-2 pl-5">
          <li>
            <strong>Anyone holding your unlocked phone can open the browser's developer tools and read your data.</strong> Lock
            your screen; log out when you hand the device over.
          </li>
          <li>
            <strong>We don't phone home — but we can't promise your browser doesn't.</strong> Extensions and browser sync
            features live outside our control.
          </li>
          <li>
            <strong>Your data can be evicted.</strong> Browsers may clear site data when storage runs low or after long
            disuse. Export often — the backup reminder will nudge you.
          </li>
          <li>
            <strong>It's a shared environment.</strong> Other tabs and sites run in the same browser, separated only by its
            rules.
          </li>
        </ul>
        <h3 className="font-semibold">What's the same:</h3>
        <p>
          Your data stays encrypted on this device and never leaves it unless you export it. Every tracker, the timeline and
          the doctor summary work here too.
        </p>
        <h3 className="font-semibold">Not available in the browser:</h3>
        <p>
          AI document import and device-to-device sync need the desktop app. Export and import move your data between
          devices.
        </p>
      </div>
      <button type="button" className={`${buttonStyles.default} w-full`} onClick={() => onOpenChange(false)}>
        I understand — continue
      </button>
    </SimpleDialog>
  );
}
