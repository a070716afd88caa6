// The frame of a tracker page that draws its own tabs' content (a row per
// entry, its own history and insights): the header, the tab list and, under
// it, the page's entry dialog.
import { useState, type ReactNode } from "react";
import { Tabs } from "radix-ui";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

export type PageTab = { value: string; label: string; content: ReactNode };

type Props = {
  icon: string;
  title: string;
  subtitle: string;
  tabsLabel: string;
  tabs: readonly PageTab[];
  /** Saved rows of the page's entries that could not be read. */
  unreadable?: number;
  /** The entry dialog (drawn outside the tabs so it survives a change of tab). */
  children?: ReactNode;
};

const TAB = "min-h-11 flex-1 rounded-md px-3 text-sm font-medium data-[state=active]:bg-background data-[state=active]:shadow";

export function TabbedPage({ icon, title, subtitle, tabsLabel, tabs, unreadable = 0, children }: Props) {
  const [tab, setTab] = useState(tabs[0].value);
  return (
    <div className="space-y-4">
      <header className="space-y-1 text-center">
        <h1 className="flex items-center justify-center gap-2 text-2xl font-bold">
          <span aria-hidden>{icon}</span>
          {title}
        </h1>
        <p className="text-muted-foreground">{subtitle}</p>
      </header>
      <Tabs.Root value={tab} onValueChange={setTab}>
        <Tabs.List aria-label={tabsLabel} className="flex flex-wrap gap-1 rounded-lg bg-muted p-1">
          {tabs.map((t) => (
            <Tabs.Trigger key={t.value} value={t.value} className={TAB}>
              {t.label}
            </Tabs.Trigger>
          ))}
        </Tabs.List>
        <UnreadableRowsNote count={unreadable} className="mt-3" />
        {tabs.map((t) => (
          <Tabs.Content key={t.value} value={t.value} className="mt-4">
            {t.content}
          </Tabs.Content>
        ))}
      </Tabs.Root>
      {children}
    </div>
  );
}
