// The Safety tab: the user's own plan for crisis moments, shown and edited in
// place, saved with a read-back check.
import { Loader2 } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import type { PlanDrafts, SafetyPlan, TextListKey } from "@/lib/trackers/crisis/safety-plan";
import { ContactSection, TextListSection, type ContactField } from "./PlanSections";
import { useSafetyPlan, type SafetyPlanState } from "./useSafetyPlan";
import { StatusCard } from "./StatusCard";

const TEXT_SECTIONS: Record<TextListKey, { title: string; words: string; placeholder: string }> = {
  warningSignsPersonal: { title: "Personal Warning Signs", words: "personal warning signs", placeholder: "Add warning sign..." },
  copingStrategiesAlone: { title: "Personal Coping Strategies", words: "coping strategies", placeholder: "Add coping strategy..." },
  reasonsToLive: { title: "Reasons to Keep Living", words: "reasons to keep living", placeholder: "Add reason to live..." },
  safeSpaces: { title: "Safe Spaces & Environment", words: "safe spaces", placeholder: "Add safe space..." },
};

const CRISIS_FIELDS: readonly ContactField[] = [
  { name: "name", label: "Contact name" },
  { name: "phone", label: "Phone number", type: "tel" },
  { name: "available", label: "Available hours" },
  { name: "address", label: "Address (optional)" },
  { name: "notes", label: "Notes" },
];
const PERSONAL_FIELDS: readonly ContactField[] = [
  { name: "name", label: "Contact name" },
  { name: "relationship", label: "Relationship" },
  { name: "phone", label: "Phone number", type: "tel" },
  { name: "address", label: "Address (optional)" },
  { name: "notes", label: "Notes" },
];

function TextList({ state, list }: { state: SafetyPlanState; list: TextListKey }) {
  const { plan, setPlan, editing, drafts, setDrafts } = state;
  return (
    <TextListSection
      {...TEXT_SECTIONS[list]}
      items={plan[list]}
      editing={editing}
      draft={drafts.texts[list] ?? ""}
      onDraft={(text) => setDrafts((d) => ({ ...d, texts: { ...d.texts, [list]: text } }))}
      onItems={(items) => setPlan((p) => ({ ...p, [list]: items }))}
    />
  );
}

type ContactKey = "crisisHotlines" | "emergencyContacts";
const DRAFT_OF: Record<ContactKey, "crisisContact" | "personalContact"> = { crisisHotlines: "crisisContact", emergencyContacts: "personalContact" };

function Contacts({ state, list, title, words, fields, leadField }: { state: SafetyPlanState; list: ContactKey; title: string; words: string; fields: readonly ContactField[]; leadField?: string }) {
  const { plan, setPlan, editing, drafts, setDrafts } = state;
  const draftKey = DRAFT_OF[list];
  return (
    <ContactSection
      title={title}
      words={words}
      fields={fields}
      leadField={leadField}
      contacts={plan[list]}
      editing={editing}
      draft={drafts[draftKey]}
      onDraft={(draft) => setDrafts((d): PlanDrafts => ({ ...d, [draftKey]: draft }))}
      onContacts={(contacts) => setPlan((p): SafetyPlan => ({ ...p, [list]: contacts }))}
    />
  );
}

export function SafetyPlanTab({ refresh }: { refresh: number }) {
  const state = useSafetyPlan(refresh);
  const { status, editing, saving, save, startEditing } = state;
  if (status === "loading")
    return <StatusCard icon="🛡️">Loading your safety plan...</StatusCard>;
  if (status === "failed" && !editing)
    return (
      <Card className="space-y-3 p-6 text-center">
        <h2 className="text-lg font-semibold">Create Your Safety Plan</h2>
        <p className="text-sm text-muted-foreground">A safety plan is your personalized guide for staying safe during crisis moments.</p>
        <button type="button" className={buttonStyles.default} onClick={startEditing}>
          Create Safety Plan
        </button>
      </Card>
    );
  return (
    <div className="space-y-4">
      <Card className="space-y-2 p-4">
        <div className="flex flex-wrap items-center justify-between gap-2">
          <h2 className="text-lg font-semibold">Your Personal Safety Plan</h2>
          {editing ? (
            <button type="button" className={buttonStyles.default} disabled={saving} onClick={() => void save()}>
              Save Changes
            </button>
          ) : (
            <button type="button" className={buttonStyles.outline} onClick={startEditing}>
              Edit Plan
            </button>
          )}
        </div>
        <p className="text-sm text-muted-foreground">Your safety plan is a powerful tool for crisis moments. Keep it updated and accessible. 💜</p>
      </Card>
      <TextList state={state} list="warningSignsPersonal" />
      <TextList state={state} list="copingStrategiesAlone" />
      <Contacts state={state} list="crisisHotlines" title="Crisis Hotlines & Professional Contacts" words="crisis lines or professional contacts" fields={CRISIS_FIELDS} />
      <Contacts state={state} list="emergencyContacts" title="Personal Emergency Contacts" words="personal emergency contacts" fields={PERSONAL_FIELDS} leadField="relationship" />
      <TextList state={state} list="reasonsToLive" />
      <TextList state={state} list="safeSpaces" />
      {editing && (
        <button type="button" className={`${buttonStyles.default} w-full`} disabled={saving} onClick={() => void save()}>
          {saving && <Loader2 aria-hidden className="h-4 w-4 animate-spin" />}
          {saving ? "Saving…" : "Save Safety Plan"}
        </button>
      )}
    </div>
  );
}
