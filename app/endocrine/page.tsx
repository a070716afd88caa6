import { Link, useNavigate } from "react-router";
import { FlaskConical } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { HubHeader } from "@/components/hubs/HubHeader";
import { PageContainer } from "@/components/shell/PageContainer";
import { TRACKERS } from "@/lib/trackers/registry";

// The endocrine hub: its three trackers, each by its registry record, so a
// tracker's route works (or shows "coming soon") wherever it is linked.
const ENDOCRINE = [TRACKERS.diabetes, TRACKERS.thyroid, TRACKERS.adrenal];

export default function EndocrineHubPage() {
  const navigate = useNavigate();
  return (
    <PageContainer currentPage="body">
      <HubHeader icon={<FlaskConical aria-hidden className="h-8 w-8 text-primary" />} title="Endocrine" subtitle="Hormonal & metabolic systems — blood sugar, thyroid, adrenal" />
      <div className="grid gap-3 sm:grid-cols-3">
        {ENDOCRINE.map((tracker) => (
          <button
            key={tracker.id}
            type="button"
            className="min-h-24 rounded-lg border border-border bg-card p-4 text-left text-card-foreground hover:bg-accent focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring"
            onClick={() => navigate(tracker.route)}
          >
            <span className="block font-semibold">{tracker.label}</span>
            <span className="block text-sm text-muted-foreground">{tracker.description}</span>
          </button>
        ))}
      </div>
      <p className="mt-4 text-sm">
        Pump, CGM, and GLP-1 device timers now live in{" "}
        <Link to="/maintain" className="font-medium text-primary underline">
          Maintain → Devices &amp; Timers
        </Link>
        .
      </p>
      <div className="mt-6 flex justify-center">
        <Link to="/body" className={buttonStyles.outline}>
          Back to Body
        </Link>
      </div>
    </PageContainer>
  );
}
