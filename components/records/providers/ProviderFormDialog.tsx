// The add/edit dialog of a provider, with "Paste & Parse" filling it from text.
import { useState } from "react";
import { Phone } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { TagInput } from "@/components/trackers/TagInput";
import { TextField } from "@/components/trackers/FormControls";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import { useDraftedForm } from "@/components/ui/useDraft";
import { useFollowedRecord } from "@/components/ui/useFollowedRecord";
import { draftKey } from "@/lib/drafts";
import { telHref } from "@/lib/records/links";
import { EMPTY_PROVIDER_FIELDS, MAX_PROVIDER_TAGS, type Provider, type ProviderFields } from "@/lib/records/providers/provider";
import { PROVIDER_PARSER_CONFIG } from "@/lib/records/providers/parser/providerPatterns";
import { openExternal } from "@/lib/shell/openExternal";
import { ParserPanel } from "../ParserPanel";

type Props = {
  open: boolean;
  editing?: Provider;
  onOpenChange: (open: boolean) => void;
  /** Stores the fields; a rejection keeps the dialog open with what was typed. */
  onSave: (fields: ProviderFields) => Promise<void>;
};

const FORM_FIELDS = ["name", "specialty", "organization", "phone", "address", "website", "notes"] as const;
const fieldsOf = (provider?: Provider): ProviderFields => (provider ? { ...EMPTY_PROVIDER_FIELDS, ...provider } : EMPTY_PROVIDER_FIELDS);

export function ProviderFormDialog({ open, editing, onOpenChange, onSave }: Props) {
  const form = useDraftedForm<ProviderFields>(open, draftKey("provider", editing?.id), () => fieldsOf(editing));
  const { values: fields, setValues: setFields } = form;
  useFollowedRecord(open, editing, setFields, fieldsOf);
  const [parsing, setParsing] = useState(false);
  const [saving, setSaving] = useState(false);
  const cancel = () => {
    form.drop();
    onOpenChange(false);
  };

  const set = (field: keyof ProviderFields) => (value: string) => setFields((f) => ({ ...f, [field]: value }));
  const useParsed = (parsed: Record<string, string>) => {
    // Only the fields this form shows; fax, city, state and so on are dropped.
    setFields((f) => ({ ...f, ...Object.fromEntries(FORM_FIELDS.filter((k) => parsed[k] !== undefined).map((k) => [k, parsed[k]])) }));
    setParsing(false);
  };
  const save = async () => {
    setSaving(true);
    try {
      await onSave(fields);
      form.drop();
    } catch {
      // The page has said what failed; what was typed stays.
    } finally {
      setSaving(false);
    }
  };
  const tel = telHref(fields.phone);

  return (
    <SimpleDialog
      open={open}
      onOpenChange={form.openChange(onOpenChange)}
      widthClass="max-w-2xl"
      title={editing ? "Edit Healthcare Provider" : "Add Healthcare Provider"}
      description={editing ? "Update provider information" : "Add a new provider manually or by pasting information from their website"}
    >
      <div className="flex gap-2" role="group" aria-label="Entry method">
        <span className={`${buttonStyles.default} pointer-events-none`} aria-current="true">
          Manual Entry
        </span>
        <button type="button" className={buttonStyles.outline} onClick={() => setParsing(true)}>
          Paste & Parse
        </button>
      </div>
      <form
        className="space-y-3"
        onSubmit={(e) => {
          e.preventDefault();
          if (fields.name.trim()) void save();
        }}
      >
        <TextField label="Provider Name *" value={fields.name} onChange={set("name")} placeholder="Dr. Jane Smith" />
        <div className="grid gap-3 sm:grid-cols-2">
          <TextField label="Specialty" value={fields.specialty} onChange={set("specialty")} placeholder="Family Medicine" />
          <TextField label="Organization" value={fields.organization} onChange={set("organization")} placeholder="Regional Medical Group" />
        </div>
        <div className="flex items-end gap-2">
          <div className="flex-1">
            <TextField label="Phone Number" value={fields.phone} onChange={set("phone")} placeholder="(555) 123-4567" />
          </div>
          <button type="button" className={buttonStyles.outline} aria-label="Call this number" disabled={!tel} onClick={() => tel && void openExternal(tel)}>
            <Phone aria-hidden className="h-4 w-4" />
          </button>
        </div>
        <TextField
          label="Full Address"
          value={fields.address}
          onChange={set("address")}
          placeholder="123 Main Street, Suite 100, Anytown, ST 12345"
          hint="💡 Include full address with city, state, and ZIP for best maps integration"
        />
        <TextField label="Website" value={fields.website ?? ""} onChange={set("website")} placeholder="https://" />
        <TextField label="Notes" value={fields.notes ?? ""} onChange={set("notes")} placeholder="Additional notes about this provider..." rows={3} />
        <div className="space-y-1 text-sm">
          <span className="font-medium">Tags</span>
          <TagInput value={fields.tags} onChange={(tags) => setFields((f) => ({ ...f, tags }))} maxTags={MAX_PROVIDER_TAGS} placeholder="Add tags like 'endo', 'primary', 'therapist'..." />
        </div>
        <div className="flex justify-end gap-2">
          <button type="button" className={buttonStyles.outline} onClick={cancel}>
            Cancel
          </button>
          <button type="submit" className={buttonStyles.default} disabled={!fields.name.trim() || saving}>
            {editing ? "Update Provider" : "Save Provider"}
          </button>
        </div>
      </form>
      <SimpleDialog
        open={parsing}
        onOpenChange={setParsing}
        widthClass="max-w-2xl"
        title="Parse Provider Information"
        description="Paste provider information from any healthcare website and we'll extract the details automatically"
      >
        <ParserPanel config={PROVIDER_PARSER_CONFIG} onParsed={useParsed} placeholder="Paste provider information from any healthcare website..." />
      </SimpleDialog>
    </SimpleDialog>
  );
}
