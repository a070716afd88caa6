// What the change log tells: how long each kind of device lasted and which
// ones failed early.
import { deviceTypeInfo } from "./catalogue";
import type { DeviceTimerEvent } from "./timer";

export type DeviceGroup = { key: string; icon: string; name: string; changes: number; averageDays: number; early: number };

// Custom devices group by their own name, the others by their kind.
function groupKey(event: DeviceTimerEvent): string {
  const { key } = deviceTypeInfo(event.type);
  return key === "custom" ? `custom:${event.customName || event.name}` : key;
}

export function deviceGroups(events: readonly DeviceTimerEvent[]): DeviceGroup[] {
  const groups = new Map<string, DeviceGroup & { total: number }>();
  for (const event of events) {
    if (typeof event.actualDays !== "number") continue;
    const key = groupKey(event);
    const info = deviceTypeInfo(event.type, event.customName || event.name);
    const group = groups.get(key) ?? { key, icon: info.icon, name: info.key === "custom" ? event.customName || event.name : info.name, changes: 0, averageDays: 0, early: 0, total: 0 };
    group.changes++;
    group.total += event.actualDays;
    if (event.earlyFailure) group.early++;
    groups.set(key, group);
  }
  return [...groups.values()]
    .map(({ total, ...group }) => ({ ...group, averageDays: Math.round((total / group.changes) * 10) / 10 }))
    .sort((a, b) => b.early - a.early || b.changes - a.changes);
}

export const earlyFailures = (events: readonly DeviceTimerEvent[]) => events.filter((event) => event.earlyFailure).length;
