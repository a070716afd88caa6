import { useEffect, useState } from "react";
import { DailyReflectionCard } from "@/components/dashboard/DailyReflectionCard";
import { GearCard } from "@/components/dashboard/GearCard";
import { ScheduleCard } from "@/components/dashboard/ScheduleCard";
import { SelfCareCard } from "@/components/dashboard/SelfCareCard";
import { SurvivalCheckCard } from "@/components/dashboard/SurvivalCheckCard";
import { BackupNudgeBanner } from "@/components/backup/BackupNudgeBanner";
import { TasksCard } from "@/components/dashboard/TasksCard";
import { useStoredJson, useStoredList } from "@/components/dashboard/useStoredJson";
import { ZoneCustomizeCard } from "@/components/dashboard/ZoneCustomizeCard";
import { useHiddenList } from "@/components/hubs/useHiddenList";
import { PageContainer } from "@/components/shell/PageContainer";
import { useToday } from "@/components/shell/useToday";
import { Card } from "@/components/ui/Card";
import { COLLAPSED_PREF, DEFAULT_GEAR, HIDDEN_SECTIONS_PREF, listKeys, type GearItem, type Task } from "@/lib/dashboard/dayLists";
import { getPref, setPref } from "@/lib/prefs";

function readCollapsed(): Record<string, boolean> {
  try {
    const parsed: unknown = JSON.parse(getPref(COLLAPSED_PREF) ?? "{}");
    return typeof parsed === "object" && parsed !== null && !Array.isArray(parsed) ? (parsed as Record<string, boolean>) : {};
  } catch {
    return {};
  }
}

// The dashboard of one day: its lists, checks and prompts are read for the day it mounts on.
function DayDashboard() {
  const keys = listKeys();
  const [hidden, setHidden] = useHiddenList(HIDDEN_SECTIONS_PREF, "[dashboard] hidden sections unreadable:", "[dashboard] could not save hidden sections:");
  const [collapsed, setCollapsed] = useState<Record<string, boolean>>({});
  useEffect(() => setCollapsed(readCollapsed()), []);
  // Items removed here are noted, so that a paired device's copies of them are not merged back in.
  const [tasks, setTasks] = useStoredList<Task>(keys.tasks, keys.taskRemovals, []);
  const [gear, setGear] = useStoredList<GearItem>(keys.gearItems, keys.gearItemRemovals, DEFAULT_GEAR);
  const [gearTicks, setGearTicks] = useStoredJson<Record<string, boolean>>(keys.gearCheck, {});

  const shows = (id: string) => !hidden.includes(id);
  const fold = (id: string) => ({
    folded: !!collapsed[id],
    onToggle: () => {
      const next = { ...collapsed, [id]: !collapsed[id] };
      setCollapsed(next);
      setPref(COLLAPSED_PREF, JSON.stringify(next));
    },
  });

  return (
    <>
      <header className="mb-6">
        <h1 className="text-3xl font-bold">Quorvane Zone</h1>
        <p className="mt-1 text-muted-foreground">Your daily quest hub - let's get stuff done! ✨</p>
      </header>
      <div className="grid gap-6">
        <BackupNudgeBanner />
        {shows("survival") && (
          <div className="grid gap-6 lg:grid-cols-2">
            <SurvivalCheckCard />
            <DailyReflectionCard />
          </div>
        )}
        {shows("stats") && (
          <div className="grid grid-cols-2 gap-4">
            <Card className="p-4 text-center">
              <p className="text-3xl font-bold">{tasks.filter((t) => t.completed).length}</p>
              <p className="text-sm text-muted-foreground">Tasks Done Today</p>
            </Card>
            <Card className="p-4 text-center">
              <p className="text-3xl font-bold">
                {gear.filter((g) => gearTicks[g.id]).length}/{gear.length}
              </p>
              <p className="text-sm text-muted-foreground">Gear Ready</p>
            </Card>
          </div>
        )}
        <div className="grid gap-6 lg:grid-cols-2">
          {shows("schedule") && <ScheduleCard {...fold("schedule")} />}
          {shows("tasks") && <TasksCard tasks={tasks} setTasks={setTasks} {...fold("tasks")} />}
          {shows("gear") && (
            <GearCard
              items={gear}
              setItems={(items) => setGear(items.map((item) => ({ ...item, completed: false })))}
              ticks={gearTicks}
              setTicks={setGearTicks}
              {...fold("gear")}
            />
          )}
          {shows("selfcare") && <SelfCareCard {...fold("selfcare")} />}
        </div>
        <ZoneCustomizeCard hidden={hidden} setHidden={setHidden} />
      </div>
    </>
  );
}

// Left open past midnight, the dashboard starts the new day afresh.
export default function HomePage() {
  const today = useToday();
  return (
    <PageContainer currentPage="quorvane-zone">
      <DayDashboard key={today} />
    </PageContainer>
  );
}
