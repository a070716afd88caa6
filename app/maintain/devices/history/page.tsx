import { useEffect, useState } from "react";
import { Link } from "react-router";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import { deviceGroups, deviceTypeInfo, earlyFailures, readDeviceEvents, type DeviceTimerEvent } from "@/lib/records/devices";
import { addDays, todayLocal } from "@/lib/records/medications/dates";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

const RANGES = [
  ["30", "Last 30 days"],
  ["90", "Last 90 days"],
  ["365", "Last year"],
  ["all", "All time"],
] as const;
type Range = (typeof RANGES)[number][0];

const BADGES = { started: "Started", restarted: "Changed", stopped: "Stopped" } as const;
const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;

function EventLine({ event }: { event: DeviceTimerEvent }) {
  const info = deviceTypeInfo(event.type, event.customName);
  const when = new Date(event.at).toLocaleDateString("en-US", { weekday: "short", month: "short", day: "numeric" });
  const ids = [event.serialNumber && `SN: ${event.serialNumber}`, event.lotNumber && `Lot: ${event.lotNumber}`].filter(Boolean).join(" · ");
  return (
    <li className="space-y-0.5 border-b border-border py-2 text-sm last:border-0">
      <div className="flex flex-wrap items-center gap-2">
        <span aria-hidden>{info.icon}</span>
        <span className="font-medium">{event.name}</span>
        <span className="rounded-full bg-secondary px-2 py-0.5 text-xs text-secondary-foreground">{BADGES[event.action] ?? event.action}</span>
      </div>
      <p className="text-xs text-muted-foreground">
        {when}
        {typeof event.actualDays === "number" && ` · lasted ${event.actualDays}d`}
        {typeof event.actualDays === "number" && event.expectedDays ? ` (expected ${event.expectedDays}d)` : ""}
      </p>
      {event.earlyFailure && <p className="text-xs font-medium text-destructive">died early — warranty candidate</p>}
      {ids && <p className="text-xs text-muted-foreground">{ids}</p>}
    </li>
  );
}

export default function DeviceHistoryPage() {
  const [range, setRange] = useState<Range>("90");
  const [events, setEvents] = useState<DeviceTimerEvent[] | undefined>();
  const [unreadable, setUnreadable] = useState(0);

  useEffect(() => {
    let current = true;
    setEvents(undefined);
    const today = todayLocal();
    const start = range === "all" ? "2000-01-01" : addDays(today, -Number(range));
    readDeviceEvents(start, today)
      .then((read) => {
        if (!current) return;
        setEvents(read.records);
        setUnreadable(read.unreadable);
      })
      .catch((error) => {
        console.error("Error loading device history:", error);
        if (current) setEvents([]);
      });
    return () => {
      current = false;
    };
  }, [range]);

  const early = events ? earlyFailures(events) : 0;

  return (
    <PageContainer currentPage="maintain">
      <div className="mx-auto max-w-[42rem] space-y-5">
        <header>
          <h1 className="text-3xl font-bold">Device History</h1>
          <p className="text-muted-foreground">Every change, how long it lasted, and what died early</p>
        </header>
        <UnreadableRowsNote count={unreadable} />
        <label className="flex items-center gap-2 text-sm">
          <span className="font-medium">Window</span>
          <select className="min-h-11 rounded-md border border-input bg-background px-3" value={range} onChange={(e) => setRange(e.target.value as Range)}>
            {RANGES.map(([value, label]) => (
              <option key={value} value={value}>
                {label}
              </option>
            ))}
          </select>
        </label>

        {!events ? (
          <p className="text-muted-foreground">Loading…</p>
        ) : events.length === 0 ? (
          <Card className="p-6 text-center">
            <h2 className="font-semibold">No device changes logged yet</h2>
            <p className="text-sm text-muted-foreground">
              Start a timer on{" "}
              <Link to="/maintain/devices" className="text-primary underline">
                Devices & Timers
              </Link>{" "}
              and every change shows up here.
            </p>
          </Card>
        ) : (
          <>
            {early > 0 && (
              <div role="status" className="rounded-md border border-destructive bg-destructive/10 p-3 text-sm">
                <p className="font-semibold">{plural(early, "early failure")} in this window.</p>
                <p>Those are warranty candidates — grab the serial/lot off the device card and call the manufacturer.</p>
              </div>
            )}
            <Card className="space-y-2 p-4">
              <h2 className="font-semibold">By device</h2>
              <ul className="space-y-1 text-sm">
                {deviceGroups(events).map((group) => (
                  <li key={group.key}>
                    <span aria-hidden>{group.icon}</span> <span className="font-medium">{group.name}</span>{" "}
                    <span className="text-muted-foreground">
                      {plural(group.changes, "change")} · avg {group.averageDays.toFixed(1)}d{group.early > 0 && ` · ${group.early} early`}
                    </span>
                  </li>
                ))}
              </ul>
            </Card>
            <Card className="p-4">
              <h2 className="font-semibold">Change log</h2>
              <ul>
                {events.map((event) => (
                  <EventLine key={event.id} event={event} />
                ))}
              </ul>
            </Card>
          </>
        )}
        <Link to="/maintain/devices" className="inline-block font-medium text-primary underline-offset-4 hover:underline">
          Back to Devices & Timers
        </Link>
      </div>
    </PageContainer>
  );
}
