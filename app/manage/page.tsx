import { useState } from "react";
import { Link } from "react-router";
import { FolderKanban } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { useIsMobileDevice } from "@/components/hooks/useIsMobileDevice";
import { BackLink } from "@/components/hubs/BackLink";
import { HubHeader } from "@/components/hubs/HubHeader";
import { HubIcon } from "@/components/hubs/hubIcons";
import { useHiddenList } from "@/components/hubs/useHiddenList";
import { VisibleTrackersEditor } from "@/components/hubs/VisibleTrackersEditor";
import { MedicalSummaryDialog } from "@/components/records/summary/MedicalSummaryDialog";
import { PageContainer } from "@/components/shell/PageContainer";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import { MANAGE_ITEMS } from "@/lib/hubs/otherHubs";

const STATUS_BADGES: Record<string, string> = { "coming-soon": "Soon", planned: "Planned" };

export default function ManageHubPage() {
  const [hidden, setHidden] = useHiddenList("quorv-manage-hidden-trackers", "Failed to load hidden trackers:", "Failed to save hidden trackers:");
  const mobile = useIsMobileDevice();
  const [customizing, setCustomizing] = useState(false);
  const [summary, setSummary] = useState(false);
  const items = MANAGE_ITEMS.filter((item) => !hidden.includes(item.id) && !(mobile && item.id === "import"));

  return (
    <PageContainer currentPage="work-life">
      <HubHeader icon={<FolderKanban aria-hidden className="h-8 w-8 text-primary" />} title="Manage" subtitle="Adulting support for humans who need life management help" />
      <button
        type="button"
        onClick={() => setSummary(true)}
        className="hover-lift mb-6 block w-full rounded-lg border-2 border-primary bg-accent p-5 text-left text-accent-foreground"
      >
        <span className="flex flex-wrap items-center gap-3 text-lg font-semibold">
          🗂️ Medical Summary
          <span className="rounded-full bg-primary px-2 py-0.5 text-xs text-primary-foreground">One-page handout</span>
        </span>
        <span className="mt-1 block text-sm">
          A printable one-pager for a doctor's visit — your diagnoses, surgical history, current meds, and family history,
          pulled together from what you've already tracked.
        </span>
      </button>
      <MedicalSummaryDialog open={summary} onOpenChange={setSummary} />
      <div className="grid gap-4 sm:grid-cols-2 lg:grid-cols-3">
        {items.map((item) => (
          <Link key={item.id} to={item.route} className="hover-lift flex flex-col rounded-lg border border-border bg-card p-5 text-card-foreground shadow-sm">
            <span className="flex items-center gap-2">
              <HubIcon id={item.id} className="h-6 w-6 text-primary" />
              {STATUS_BADGES[item.status] && <span className="rounded bg-muted px-2 text-xs">{STATUS_BADGES[item.status]}</span>}
            </span>
            <span className="mt-2 font-semibold">{item.name}</span>
            <span className="mt-1 text-sm text-muted-foreground">{item.description}</span>
            {"subTrackers" in item && (
              <span className="mt-3 block">
                <span className="block text-xs font-semibold uppercase text-muted-foreground">Includes:</span>
                <span className="mt-1 grid grid-cols-2 gap-1 text-xs">
                  {item.subTrackers.map((sub) => (
                    <span key={sub.id}>
                      {sub.emoji} {sub.name}
                    </span>
                  ))}
                </span>
              </span>
            )}
          </Link>
        ))}
      </div>
      <button type="button" className={`${buttonStyles.outline} mt-6`} onClick={() => setCustomizing(true)}>
        Customize View
      </button>
      <SimpleDialog
        open={customizing}
        onOpenChange={setCustomizing}
        title="Customize Manage Section"
        description="Hide trackers that aren't relevant to you. Don't work? Hide the work stuff!"
      >
        <VisibleTrackersEditor sectionId="manage" onChange={setHidden} />
      </SimpleDialog>
      <div>
        <BackLink />
      </div>
    </PageContainer>
  );
}
