// The four fields of an insurance entry, with a call button for its phone.
import { Phone } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { TextField } from "@/components/trackers/FormControls";
import { telHref } from "@/lib/records/links";
import type { Insurance } from "@/lib/records/demographics/demographics";
import { openExternal } from "@/lib/shell/openExternal";

export function CallButton({ phone, label }: { phone: string; label: string }) {
  const tel = telHref(phone);
  if (!tel) return null;
  return (
    <button type="button" className={buttonStyles.outline} aria-label={label} onClick={() => void openExternal(tel)}>
      <Phone aria-hidden className="h-4 w-4" />
    </button>
  );
}

export function InsuranceFields({ value, onChange, name }: { value: Insurance; onChange: (next: Insurance) => void; name: string }) {
  const set = (field: keyof Insurance) => (text: string) => onChange({ ...value, [field]: text });
  return (
    <div className="grid gap-3 sm:grid-cols-2">
      <TextField label="Insurance Company" value={value.company} onChange={set("company")} />
      <div className="flex items-end gap-2">
        <div className="flex-1">
          <TextField type="tel" label="Insurance Phone" value={value.phone} onChange={set("phone")} />
        </div>
        <CallButton phone={value.phone} label={`Call ${name}`} />
      </div>
      <TextField label="Member Number" value={value.memberNumber} onChange={set("memberNumber")} />
      <TextField label="Group Number" value={value.groupNumber} onChange={set("groupNumber")} />
    </div>
  );
}
