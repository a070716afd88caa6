import { Suspense, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { Settings } from "lucide-react";
import { useIsMobileDevice } from "@/components/hooks/useIsMobileDevice";
import { HubHeader } from "@/components/hubs/HubHeader";
import { PageContainer } from "@/components/shell/PageContainer";
import { panelOfSection, SETTINGS_PANELS, type SettingsPanel } from "@/components/settings/panels";
import { SettingsCard } from "@/components/settings/SettingsCard";
import { confirmDialog } from "@/lib/feedback/confirm";
import { APP_VERSION } from "@/lib/dashboard/updateCheck";
import { ONBOARDING_ROUTE, resetOnboarding } from "@/lib/settings/onboarding";

export default function SettingsPage() {
  const [params] = useSearchParams();
  const [section, setSection] = useState<string | null>(() => panelOfSection(params.get("section"))?.id ?? null);
  const navigate = useNavigate();
  const mobile = useIsMobileDevice();
  const open = panelOfSection(section);

  const activate = async (panel: SettingsPanel) => {
    if ("Dialog" in panel) setSection(panel.id);
    else if ("to" in panel) void navigate(panel.to);
    else if (
      await confirmDialog({
        title: "Reset onboarding progress?",
        description: "You will be taken back through the setup walkthrough. Your medical data is not affected.",
        confirmText: "Reset",
      })
    ) {
      resetOnboarding();
      void navigate(ONBOARDING_ROUTE);
    }
  };

  const cards = SETTINGS_PANELS.filter((panel) => !(mobile && "hideOnMobile" in panel && panel.hideOnMobile));
  return (
    <PageContainer currentPage="settings">
      <HubHeader
        icon={<Settings aria-hidden className="h-8 w-8 text-primary" />}
        title="Settings & Customization"
        subtitle="Tune every knob and dial to match your beautiful disaster"
      />
      <div className="grid gap-4 sm:grid-cols-2 lg:grid-cols-3">
        {cards.map((panel) => (
          <SettingsCard key={panel.id} panel={panel} onOpen={() => void activate(panel)} />
        ))}
      </div>
      <button
        type="button"
        onClick={() => void navigate(-1)}
        className="mt-8 inline-block font-medium text-primary underline-offset-4 hover:underline"
      >
        ← Back to Quorvane Center
      </button>
      <p className="mt-2 text-sm text-muted-foreground">Version v{APP_VERSION}</p>
      {open && (
        <Suspense fallback={null}>
          <open.Dialog open onClose={() => setSection(null)} />
        </Suspense>
      )}
    </PageContainer>
  );
}
