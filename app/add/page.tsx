import { Tabs } from "radix-ui";
import { BackLink } from "@/components/hubs/BackLink";
import { QuickEventForm } from "@/components/records/quickAdd/QuickEventForm";
import { QuickLabForm } from "@/components/records/quickAdd/QuickLabForm";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";

const TAB = "min-h-11 flex-1 rounded-md px-4 text-sm font-medium data-[state=active]:bg-primary data-[state=active]:text-primary-foreground";

export default function QuickAddPage() {
  return (
    <PageContainer currentPage="add">
      <div className="mx-auto max-w-[48rem] space-y-6">
        <header>
          <h1 className="text-3xl font-bold">Add to Timeline</h1>
          <p className="text-muted-foreground">Add a medical event or a lab result by hand. No uploads, no model download — works everywhere.</p>
        </header>
        <Tabs.Root defaultValue="event">
          <Tabs.List className="mb-4 flex flex-wrap gap-2 rounded-lg bg-muted p-1" aria-label="What to add">
            <Tabs.Trigger className={TAB} value="event">
              Event
            </Tabs.Trigger>
            <Tabs.Trigger className={TAB} value="lab">
              Lab Result
            </Tabs.Trigger>
          </Tabs.List>
          <Card className="p-5">
            <Tabs.Content value="event">
              <QuickEventForm />
            </Tabs.Content>
            <Tabs.Content value="lab">
              <QuickLabForm />
            </Tabs.Content>
          </Card>
        </Tabs.Root>
        <BackLink text="← Back to Manage" to="/manage" />
      </div>
    </PageContainer>
  );
}
