// Whole sidebar sections switched off; Home, Customize, Settings and Logout
// are not in the list, so they always stay.
import { useEffect, useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { ToggleSwitch } from "@/components/ui/ToggleSwitch";
import { toggleId } from "@/lib/hubs/visibility";
import { SIDEBAR_SECTIONS, readSidebarHidden, writeSidebarHidden } from "@/lib/shell/sidebarSections";

export function SidebarDeclutterPanel() {
  const [hidden, setHidden] = useState<string[] | undefined>(undefined);
  useEffect(() => setHidden(readSidebarHidden()), []);
  if (!hidden) return null;

  const store = (next: string[]) => {
    setHidden(next);
    writeSidebarHidden(next);
  };
  return (
    <div className="grid gap-3">
      <p className="text-sm text-muted-foreground">
        Turn off whole sidebar sections you don't use. (Home, Customize, Settings, and Logout always stay.)
      </p>
      <ul className="grid gap-2">
        {SIDEBAR_SECTIONS.map((section) => (
          <li key={section.id} className="flex items-center justify-between gap-3 rounded-md border border-border p-2">
            <span>
              {section.emoji} {section.text}
            </span>
            <ToggleSwitch
              label={`Show ${section.text} in the sidebar`}
              checked={!hidden.includes(section.id)}
              onCheckedChange={() => store(toggleId(hidden, section.id))}
            />
          </li>
        ))}
      </ul>
      {hidden.length > 0 && (
        <button type="button" className={`${buttonStyles.outline} w-full`} onClick={() => store([])}>
          Show all sidebar sections
        </button>
      )}
    </div>
  );
}
