// "/gaslight-garage": the evidence locker — file records with photos, search
// and filter them, open one to see its files, delete with a confirmation.
import { useCallback, useEffect, useState } from "react";
import { Link } from "react-router";
import { Trash2 } from "lucide-react";
import { confirmDialog } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import { EVIDENCE_TYPES, QUICK_TAGS, deleteEvidence, filterTags, loadEvidence, matchesSearch, offDeviceCounts, type GarageEvidence } from "@/lib/evidence/garage";
import { EvidenceFiles } from "./EvidenceFiles";
import { EvidenceForm } from "./EvidenceForm";
import { QUICK_TAG_STYLES } from "./quickTagStyles";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

const INPUT = "min-h-11 w-full rounded-md border border-input bg-background px-3 py-2 text-sm";

function TagBadge({ tag }: { tag: string }) {
  const quick = QUICK_TAGS.find((q) => q.tag === tag);
  return <span className={`rounded-full border px-2 py-0.5 text-xs ${quick ? QUICK_TAG_STYLES[quick.colour] : "border-border"}`}>{quick?.label ?? tag}</span>;
}

function EvidenceCard({ record, offDevice, onDelete }: { record: GarageEvidence; offDevice: number; onDelete: () => void }) {
  const [open, setOpen] = useState(false);
  const icon = EVIDENCE_TYPES.find((t) => t.value === record.category)?.icon ?? "📁";
  return (
    <Card className="p-3">
      <div className="flex items-start gap-2">
        <button type="button" aria-expanded={open} className="min-h-11 flex-1 space-y-1 text-left" onClick={() => setOpen(!open)}>
          <span className="flex flex-wrap items-center gap-2">
            <span aria-hidden="true">{icon}</span>
            <span className="font-semibold">{record.title}</span>
            {record.imageKeys.length > 0 && <span className="rounded-full bg-muted px-2 text-xs">{`📎 ${record.imageKeys.length}`}</span>}
            {offDevice > 0 && (
              <span className="rounded-full bg-warning px-2 text-xs text-warning-foreground" title="Photo(s) on this entry were uploaded on another device and didn't sync to this one. Open the source device to see them.">
                {`📵 ${offDevice} off-device`}
              </span>
            )}
          </span>
          <span className="block text-sm text-muted-foreground">{record.date}</span>
          {record.provider && <span className="block text-sm">{`Provider: ${record.provider}`}</span>}
          {record.tags.length > 0 && <span className="flex flex-wrap gap-1">{record.tags.map((t) => <TagBadge key={t} tag={t} />)}</span>}
        </button>
        <button type="button" className={buttonStyles.ghost} aria-label={`Delete ${record.title}`} onClick={onDelete}>
          <Trash2 className="h-4 w-4" aria-hidden="true" />
        </button>
      </div>
      {open && (
        <div className="mt-2 space-y-2 border-t border-border pt-2 text-sm">
          {record.description && <p className="whitespace-pre-wrap">{record.description}</p>}
          {record.imageKeys.length > 0 && <EvidenceFiles record={record} />}
          <p className="text-xs text-muted-foreground">{`Filed on ${record.addedDate}`}</p>
        </div>
      )}
    </Card>
  );
}

export function GaslightGaragePage() {
  const [records, setRecords] = useState<GarageEvidence[]>([]);
  const [unreadable, setUnreadable] = useState(0);
  const [offDevice, setOffDevice] = useState<Map<string, number>>(new Map());
  const [showForm, setShowForm] = useState(false);
  const [search, setSearch] = useState("");
  const [tag, setTag] = useState<string | null>(null);

  const reload = useCallback(async () => {
    try {
      const { records: list, unreadable } = await loadEvidence();
      setRecords(list);
      setUnreadable(unreadable);
      setOffDevice(await offDeviceCounts(list));
    } catch (error) {
      console.error("Failed to load evidence:", error);
    }
  }, []);
  useEffect(() => void reload(), [reload]);

  const remove = async (record: GarageEvidence) => {
    const yes = await confirmDialog({ title: "Delete this evidence?", description: "This cannot be undone.", confirmText: "Delete", destructive: true });
    if (!yes) return;
    try {
      await deleteEvidence(record);
    } catch (error) {
      console.error("Failed to delete entry:", error);
    }
    await reload();
  };

  const shown = records.filter((r) => (!search || matchesSearch(r, search)) && (!tag || r.tags.includes(tag)));
  return (
    <PageContainer currentPage="gaslight-garage">
      <div className="mx-auto max-w-3xl space-y-4 p-4">
        <div>
          <h1 className="text-2xl font-bold">Gaslight Garage</h1>
          <p className="italic">"No REALLY, and I have proof."</p>
          <p className="text-muted-foreground">Your medical evidence locker. Photos, screenshots, messages, receipts.</p>
        </div>
        <UnreadableRowsNote count={unreadable} noun={{ one: "saved piece of evidence", many: "saved pieces of evidence" }} />
        <p className="rounded-md border border-border bg-muted/50 p-3 text-sm">
          <strong>📵 Note:</strong> Photos are stored on the device they were uploaded to. Entry text, dates, and tags sync between devices, but photos stay local — entries with off-device photos are flagged so you know to open the source device.
        </p>
        <button type="button" aria-expanded={showForm} className={buttonStyles.default} onClick={() => setShowForm(!showForm)}>File New Evidence</button>
        {showForm && <EvidenceForm onFiled={() => (setShowForm(false), void reload())} />}
        <input className={INPUT} aria-label="Search evidence" placeholder="Search evidence..." value={search} onChange={(e) => setSearch(e.target.value)} />
        {filterTags(records).length > 0 && (
          <div className="flex flex-wrap items-center gap-2" role="group" aria-label="Filter by tag">
            {filterTags(records).map((t) => (
              <button key={t} type="button" aria-pressed={tag === t} className={tag === t ? buttonStyles.default : buttonStyles.outline} onClick={() => setTag(tag === t ? null : t)}>
                {QUICK_TAGS.find((q) => q.tag === t)?.label ?? t}
              </button>
            ))}
            {tag && <button type="button" className={buttonStyles.ghost} onClick={() => setTag(null)}>Clear filter</button>}
          </div>
        )}
        {records.length === 0 ? (
          <Card className="space-y-1 p-6 text-center">
            <p className="font-semibold">No evidence filed yet</p>
            <p className="text-sm text-muted-foreground">When they say "that's normal" and it's not — this is where the receipts go.</p>
          </Card>
        ) : shown.length === 0 ? (
          <p className="text-sm text-muted-foreground">No evidence matches your search.</p>
        ) : (
          <ul className="space-y-2">
            {shown.map((r) => (
              <li key={r.id}>
                <EvidenceCard record={r} offDevice={offDevice.get(r.id) ?? 0} onDelete={() => void remove(r)} />
              </li>
            ))}
          </ul>
        )}
        <Link to="/manage" className="inline-block text-primary underline">← Back to Manage</Link>
      </div>
    </PageContainer>
  );
}
