// The Forge: build a tracker of one's own (name, description, typed fields),
// preview it, and deploy it into the profile's custom tracker list.
// "/forge?edit=<id>" loads an existing definition; fields keep their ids so
// saved entries stay readable.
import { useEffect, useRef, useState } from "react";
import { useSearchParams } from "react-router";
import { Tabs } from "radix-ui";
import { toast } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import type { CustomField } from "@/lib/customTrackers/definitions";
import { canDeploy, deployTracker, loadCustomTrackers, type TrackerDraft } from "@/lib/customTrackers/store";
import type { FieldValues } from "@/lib/customTrackers/values";
import { FieldControl } from "./FieldControl";
import { FieldList } from "./FieldList";
import { FieldPicker, TAB } from "./FieldPicker";

const INPUT = "min-h-11 w-full rounded-md border border-input bg-background px-3 py-2 text-sm";
const EMPTY: TrackerDraft = { name: "", description: "", category: "custom", fields: [] };
export const RESET_AFTER_DEPLOY_MS = 3_000;

type LoadState = "ready" | "loading" | "missing" | "failed";

function useEditedTracker(editId: string | null, setDraft: (draft: TrackerDraft) => void): LoadState {
  const [state, setState] = useState<LoadState>(editId ? "loading" : "ready");
  useEffect(() => {
    if (!editId) return;
    let current = true;
    setState("loading");
    loadCustomTrackers()
      .then((list) => {
        if (!current) return;
        const found = list.find((t) => t.id === editId);
        if (!found) return setState("missing");
        setDraft({ id: found.id, name: found.name, description: found.description ?? "", category: found.category ?? "custom", createdAt: found.createdAt, fields: found.fields });
        setState("ready");
      })
      .catch((error) => {
        console.error("Error loading tracker for editing:", error);
        if (current) setState("failed");
      });
    return () => {
      current = false;
    };
  }, [editId, setDraft]);
  return state;
}

function Preview({ draft }: { draft: TrackerDraft }) {
  const [values, setValues] = useState<FieldValues>({});
  return (
    <Card className="space-y-4 p-4">
      <h2 className="text-lg font-semibold">{draft.name || "Untitled tracker"}</h2>
      {draft.description && <p className="text-sm text-muted-foreground">{draft.description}</p>}
      {draft.fields.length === 0 && <p className="text-sm text-muted-foreground">No fields added yet. Use the field selector to add some!</p>}
      {draft.fields.map((field) => (
        <FieldControl key={field.id} field={field} trackerId={draft.id ?? ""} value={values[field.id]} onChange={(v) => setValues({ ...values, [field.id]: v })} />
      ))}
    </Card>
  );
}

function Summary({ draft, deploying, onDeploy }: { draft: TrackerDraft; deploying: boolean; onDeploy: () => void }) {
  const missing = [!draft.name.trim() && "Tracker name is required", draft.fields.length === 0 && "At least one field is required"].filter(Boolean);
  return (
    <Card className="space-y-3 p-4">
      <dl className="grid grid-cols-[auto_1fr] gap-x-3 gap-y-1 text-sm">
        <dt className="font-medium">Name:</dt><dd>{draft.name}</dd>
        <dt className="font-medium">Category:</dt><dd>CUSTOM</dd>
        <dt className="font-medium">Fields:</dt><dd>{draft.fields.length}</dd>
        <dt className="font-medium">Description:</dt><dd>{draft.description}</dd>
      </dl>
      {missing.length > 0 && (
        <div className="rounded-md border border-destructive p-3 text-sm" role="status">
          <p className="font-medium text-destructive">Missing Requirements:</p>
          <ul className="list-disc pl-5">{missing.map((m) => <li key={String(m)}>{m}</li>)}</ul>
        </div>
      )}
      <p className="text-sm text-muted-foreground">Your tracker will appear in the CUSTOM section immediately after deployment</p>
      <button type="button" className={buttonStyles.default} disabled={deploying} onClick={onDeploy}>
        {draft.id ? "Update Tracker" : "Deploy Tracker"}
      </button>
    </Card>
  );
}

export function ForgePage() {
  const [params] = useSearchParams();
  const editId = params.get("edit");
  const [draft, setDraft] = useState<TrackerDraft>(EMPTY);
  const [tab, setTab] = useState("builder");
  const [deploying, setDeploying] = useState(false);
  const loadState = useEditedTracker(editId, setDraft);
  const resetTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(resetTimer.current), []);

  const deploy = async () => {
    if (!canDeploy(draft)) {
      toast({ title: "Cannot Deploy", description: "Please add a tracker name and at least one field!", variant: "destructive" });
      return;
    }
    const editing = Boolean(draft.id);
    setDeploying(true);
    try {
      const saved = await deployTracker(draft);
      if (editing) {
        setDraft({ ...draft, createdAt: saved.createdAt });
        toast({ title: "✅ Tracker Updated!", description: `${saved.name} has been updated. Your existing data is intact.` });
      } else {
        setDraft({ ...draft, id: saved.id, createdAt: saved.createdAt });
        toast({ title: "🚀 Tracker Deployed!", description: `${saved.name} has been added to your CUSTOM section!` });
        resetTimer.current = setTimeout(() => setDraft(EMPTY), RESET_AFTER_DEPLOY_MS);
      }
      setTab("deploy");
    } catch (error) {
      console.error("Error deploying tracker:", error);
      toast({ title: "Deployment Failed", description: "Failed to save your custom tracker. Please try again.", variant: "destructive" });
    } finally {
      setDeploying(false);
    }
  };

  const setFields = (fields: CustomField[]) => setDraft((d) => ({ ...d, fields }));
  return (
    <PageContainer currentPage="forge">
      <div className="mx-auto max-w-4xl space-y-4 p-4">
        <h1 className="text-2xl font-bold">{editId ? "✏️ Forge: Edit Tracker" : "🔨 Forge: Custom Tracker Builder"}</h1>
        {loadState === "loading" && <p role="status">Loading tracker for editing...</p>}
        {loadState === "missing" && <p role="alert">That tracker could not be found — it may have been removed.</p>}
        {loadState === "failed" && <p role="alert">Failed to load the tracker for editing.</p>}
        {loadState === "ready" && (
          <Tabs.Root value={tab} onValueChange={setTab}>
            <Tabs.List aria-label="Forge" className="flex flex-wrap gap-1 rounded-lg bg-muted p-1">
              <Tabs.Trigger value="builder" className={TAB}>Builder</Tabs.Trigger>
              <Tabs.Trigger value="preview" className={TAB}>Preview</Tabs.Trigger>
              <Tabs.Trigger value="deploy" className={TAB}>Save &amp; Deploy</Tabs.Trigger>
            </Tabs.List>
            <Tabs.Content value="builder" className="mt-4 space-y-4">
              <Card className="space-y-3 p-4">
                <h2 className="font-semibold">Tracker Details</h2>
                <label className="block space-y-1 text-sm">
                  <span className="font-medium">Tracker Name</span>
                  <input className={INPUT} placeholder="e.g., Custom Pain Tracker" value={draft.name} onChange={(e) => setDraft({ ...draft, name: e.target.value })} />
                </label>
                <label className="block space-y-1 text-sm">
                  <span className="font-medium">Description</span>
                  <textarea className={INPUT} rows={3} placeholder="What does this tracker help you monitor?" value={draft.description ?? ""} onChange={(e) => setDraft({ ...draft, description: e.target.value })} />
                </label>
                <span className="inline-block rounded-full bg-warning/20 px-3 py-1 text-xs font-medium"> Will appear in: CUSTOM section</span>
              </Card>
              <FieldPicker onAdd={(field) => setDraft((d) => ({ ...d, fields: [...d.fields, field] }))} />
              <FieldList fields={draft.fields} onChange={setFields} />
            </Tabs.Content>
            <Tabs.Content value="preview" className="mt-4">
              <Preview draft={draft} />
            </Tabs.Content>
            <Tabs.Content value="deploy" className="mt-4">
              <Summary draft={draft} deploying={deploying} onDeploy={deploy} />
            </Tabs.Content>
          </Tabs.Root>
        )}
      </div>
    </PageContainer>
  );
}
