import { useId, useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Field, INPUT } from "@/components/records/medications/fields";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import { useDraftedForm } from "@/components/ui/useDraft";
import { draftKey } from "@/lib/drafts";
import { NumberField } from "@/components/trackers/FormControls";
import { toast } from "@/lib/feedback/toast";
import { DEVICE_TYPE_KEYS, DEVICE_TYPES, deviceTypeInfo, photoDataUrl, type SaveMode, type TimerForm } from "@/lib/records/devices";
import { formatLocalDate } from "@/lib/store";

export const emptyTimerForm = (): TimerForm => ({
  type: "cgm",
  customName: "",
  label: "",
  date: formatLocalDate(),
  time: "",
  days: String(DEVICE_TYPES.cgm.days),
  serialNumber: "",
  lotNumber: "",
});

const TEXTS = {
  start: { title: "Start New Timer", description: "Track anything that needs changing on a schedule — sensors, sites, dressings, injectables, and more.", button: "Start Timer" },
  restart: { title: "Restart Timer", description: "Update the device and restart the countdown.", button: "Restart Timer" },
  edit: { title: "Edit Timer", description: "Correct the details of this timer; the countdown keeps its history.", button: "Save Changes" },
} as const;

type Props = {
  open: boolean;
  mode: SaveMode;
  initial: TimerForm;
  onOpenChange: (open: boolean) => void;
  // Saves; throws on failure, and the form keeps what was typed.
  onSave: (form: TimerForm) => Promise<void>;
};

export function TimerFormDialog({ open, mode, initial, onOpenChange, onSave }: Props) {
  const drafted = useDraftedForm(open, draftKey(`device-timer:${mode.kind}`, mode.kind === "start" ? null : mode.timer.id), () => initial);
  const { values: form, setValues: setForm } = drafted;
  const [saving, setSaving] = useState(false);
  const typeId = useId();
  const photoId = useId();
  const cancel = () => {
    drafted.drop();
    onOpenChange(false);
  };

  const info = deviceTypeInfo(form.type);
  const set = (fields: Partial<TimerForm>) => setForm((old) => ({ ...old, ...fields }));
  const chooseType = (type: string) =>
    set({ type, ...(mode.kind !== "start" && form.days ? {} : { days: String(deviceTypeInfo(type).days) }) });

  const pickPhoto = async (file: File | undefined) => {
    if (!file) return;
    try {
      set({ photo: await photoDataUrl(file) });
    } catch {
      toast({ title: "Photo error", description: "Could not read that image.", variant: "destructive" });
    }
  };

  const submit = async () => {
    setSaving(true);
    try {
      await onSave(form);
      drafted.drop();
    } catch {
      // The page reported it; the form stays open with what was typed.
    } finally {
      setSaving(false);
    }
  };
  const texts = TEXTS[mode.kind];

  return (
    <SimpleDialog
      open={open}
      onOpenChange={drafted.openChange(onOpenChange, saving)}
      title={texts.title}
      description={texts.description}
    >
      <form
        className="space-y-4"
        noValidate
        onSubmit={(e) => {
          e.preventDefault();
          void submit();
        }}
      >
        <div className="space-y-1 text-sm">
          <label htmlFor={typeId} className="font-medium">
            Device Type
          </label>
          <select id={typeId} className={`${INPUT} border-input`} value={info.key} onChange={(e) => chooseType(e.target.value)}>
            {DEVICE_TYPE_KEYS.map((key) => (
              <option key={key} value={key}>
                {DEVICE_TYPES[key].icon} {DEVICE_TYPES[key].name}
              </option>
            ))}
          </select>
          <p className="text-xs text-muted-foreground">{info.note}</p>
        </div>
        {info.key === "custom" && (
          <Field label="What is it?" optional={false} value={form.customName} onChange={(v) => set({ customName: v })} placeholder="e.g. Wound vac canister, eye drops…" />
        )}
        <Field label="Label (Optional)" optional={false} value={form.label} onChange={(v) => set({ label: v })} placeholder={`${info.key === "custom" ? form.customName || "Custom Device" : info.name} Timer`} />
        <div className="grid grid-cols-2 gap-3">
          <Field label="Started / Applied" optional={false} type="date" value={form.date} onChange={(v) => set({ date: v })} />
          <Field label="Time" type="time" value={form.time} onChange={(v) => set({ time: v })} />
        </div>
        <NumberField label="Lasts (Days)" value={form.days} placeholder={String(info.days)} onChange={(v) => set({ days: v })} hint={`Typical for ${info.name}: ${info.days} days.`} />

        <fieldset className="space-y-3 rounded-md border border-border p-3">
          <legend className="px-1 text-sm font-semibold">Warranty info (optional) — worth it when a sensor dies on day 5</legend>
          <div className="grid grid-cols-2 gap-3">
            <Field label="Serial #" optional={false} value={form.serialNumber} onChange={(v) => set({ serialNumber: v })} placeholder="device serial" />
            <Field label="Lot / Batch #" optional={false} value={form.lotNumber} onChange={(v) => set({ lotNumber: v })} placeholder="lot number" />
          </div>
          <div className="space-y-1 text-sm">
            <label htmlFor={photoId} className="font-medium">
              Photo of box / sensor
            </label>
            <input id={photoId} type="file" accept="image/*" capture="environment" className="block text-sm" onChange={(e) => void pickPhoto(e.target.files?.[0])} />
            {form.photo && (
              <div className="flex items-center gap-3">
                <img src={form.photo} alt="Photo of the device" className="h-20 w-20 rounded-md object-cover" />
                <button type="button" className={buttonStyles.ghost} onClick={() => set({ photo: undefined })}>
                  Remove
                </button>
              </div>
            )}
          </div>
        </fieldset>

        <div className="flex justify-end gap-2">
          <button type="button" className={buttonStyles.outline} disabled={saving} onClick={cancel}>
            Cancel
          </button>
          <button type="submit" className={buttonStyles.default} disabled={saving}>
            {texts.button}
          </button>
        </div>
      </form>
    </SimpleDialog>
  );
}

