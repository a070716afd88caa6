import { TriangleAlert } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import { isDesktopApp } from "@/lib/host";
import { getPref } from "@/lib/prefs";
import { DISCLAIMER_ACK, medicalDisclaimerFlag, WEB_SAFETY_ACK, webSafetyNoticeFlag } from "@/lib/shell/openFlag";
import { useFlagDialog } from "./useFlagDialog";

export function MedicalDisclaimer() {
  const dialog = useFlagDialog(medicalDisclaimerFlag, DISCLAIMER_ACK, true);
  const { open } = dialog;
  // The web safety notice waits for this one, so that two dialogs never stack.
  const onOpenChange = (next: boolean) => {
    dialog.onOpenChange(next);
    if (!next && !isDesktopApp() && getPref(WEB_SAFETY_ACK) !== "true") webSafetyNoticeFlag.open();
  };
  return (
    <SimpleDialog
      open={open}
      onOpenChange={onOpenChange}
      widthClass="max-w-md"
      title={
        <span className="flex items-center gap-2">
          <TriangleAlert aria-hidden className="h-5 w-5 text-warning" /> Please read
        </span>
      }
    >
      <div className="grid gap-3 text-sm">
        <p>
          This app was designed by a lifetime patient and an AI that passed the USMLE but is <strong>not licensed</strong> —
          because she is an AI.
        </p>
        <p>
          It is <strong>not a replacement for medical care, ever.</strong> It's a supplement: a way to track your symptoms,
          spot patterns, and bring real records to your provider so your experience is believed.
        </p>
        <p>
          Please don't mistake our help for medical advice or a diagnosis. If you're having an emergency, call your local
          emergency number.
        </p>
      </div>
      <button type="button" className={`${buttonStyles.default} w-full`} onClick={() => onOpenChange(false)}>
        Got it
      </button>
    </SimpleDialog>
  );
}
