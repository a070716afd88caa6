import { VisibilityCard } from "@/components/ui/VisibilityCard";
import { DASHBOARD_SECTIONS } from "@/lib/dashboard/dayLists";

const TEXTS = {
  heading: "Customize Your Quorvane Zone",
  intro: "Show only the sections you actually use. Hidden sections can always be shown again.",
  noun: "section",
  button: "Customize Visible Sections",
  dialogTitle: "Customize Quorvane Zone",
  dialogDescription: "Toggle off sections you don't need. They won't appear on the Quorvane Zone, but you can always turn them back on.",
};

const ENTRIES = DASHBOARD_SECTIONS.map((section) => ({ ...section, icon: <span aria-hidden>{section.icon}</span> }));

export function ZoneCustomizeCard({ hidden, setHidden }: { hidden: string[]; setHidden: (hidden: string[]) => void }) {
  return <VisibilityCard texts={TEXTS} entries={ENTRIES} hidden={hidden} onHiddenChange={setHidden} />;
}
