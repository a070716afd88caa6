// The crisis support page: crisis mode, the always-there help lines, and the
// tabs from right-now guidance to the directory, the coping steps, the safety
// plan, hope reminders and the crisis log.
import { useState, type ReactNode } from "react";
import { Tabs } from "radix-ui";
import { BarChart3, ClipboardList, HeartHandshake, LifeBuoy, Phone, Shield, Sparkles } from "lucide-react";
import { CrisisInsightsTab } from "./CrisisInsightsTab";
import { CrisisLogTab } from "./CrisisLogTab";
import { CopingTab, HelpTab, type CrisisTabId } from "./GuidanceTabs";
import { HopeTab } from "./HopeTab";
import { CrisisModeBanner, ImmediateHelpCard } from "./ImmediateHelp";
import { ResourcesTab } from "./ResourcesTab";
import { SafetyPlanTab } from "./SafetyPlanTab";
import { useCrisisEntries, useCrisisForm } from "./useCrisisLog";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

type PageState = {
  goTo: (tab: CrisisTabId) => void;
  refresh: number;
  form: ReturnType<typeof useCrisisForm>;
  log: ReturnType<typeof useCrisisEntries>;
};
type TabSpec = { id: CrisisTabId; label: string; Icon: typeof Phone; body: (page: PageState) => ReactNode };

const TABS: readonly TabSpec[] = [
  { id: "immediate", label: "Help", Icon: LifeBuoy, body: (p) => <HelpTab goTo={p.goTo} /> },
  { id: "resources", label: "Resources", Icon: Phone, body: () => <ResourcesTab /> },
  { id: "coping", label: "Coping", Icon: HeartHandshake, body: (p) => <CopingTab goTo={p.goTo} /> },
  { id: "safety", label: "Safety", Icon: Shield, body: (p) => <SafetyPlanTab refresh={p.refresh} /> },
  { id: "hope", label: "Hope", Icon: Sparkles, body: () => <HopeTab /> },
  { id: "track", label: "Track", Icon: ClipboardList, body: (p) => <CrisisLogTab form={p.form} {...p.log} /> },
  { id: "insights", label: "Insights", Icon: BarChart3, body: (p) => <CrisisInsightsTab {...p.log} /> },
];

const TRIGGER =
  "flex min-h-14 flex-col items-center justify-center gap-1 rounded-md px-2 py-1 text-xs font-medium focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring data-[state=active]:bg-background data-[state=active]:shadow";

export function CrisisSupportPage() {
  const [tab, setTab] = useState<CrisisTabId>("immediate");
  const [crisisMode, setCrisisMode] = useState(false);
  // Raised after every crisis-log change; the tabs that read the store reload on it.
  const [refresh, setRefresh] = useState(0);
  const form = useCrisisForm(() => setRefresh((n) => n + 1));
  const log = useCrisisEntries(refresh);
  const page: PageState = { goTo: setTab, refresh, form, log };
  return (
    <div className="space-y-4">
      <CrisisModeBanner on={crisisMode} onChange={setCrisisMode} />
      <header className="space-y-1 text-center">
        <h1 className="flex items-center justify-center gap-2 text-2xl font-bold">
          <span aria-hidden>🛡️</span>
          Crisis Support
        </h1>
        <p className="text-muted-foreground">
          You are not alone. Crisis is temporary, but your life has permanent value. Here are tools, resources, and support for your darkest moments.
        </p>
      </header>
      <ImmediateHelpCard />
      <Tabs.Root value={tab} onValueChange={(v) => setTab(v as CrisisTabId)}>
        <Tabs.List aria-label="Crisis support sections" className="grid grid-cols-4 gap-1 rounded-lg bg-muted p-1 sm:grid-cols-7">
          {TABS.map(({ id, label, Icon }) => (
            <Tabs.Trigger key={id} value={id} className={TRIGGER}>
              <Icon aria-hidden className="h-4 w-4" />
              {label}
            </Tabs.Trigger>
          ))}
        </Tabs.List>
        <UnreadableRowsNote count={log.unreadable} className="mt-3" />
        {TABS.map(({ id, body }) => (
          // Every tab stays mounted, so what is typed into one survives a look at another.
          <Tabs.Content key={id} value={id} forceMount className="mt-4 data-[state=inactive]:hidden">
            {body(page)}
          </Tabs.Content>
        ))}
      </Tabs.Root>
    </div>
  );
}
