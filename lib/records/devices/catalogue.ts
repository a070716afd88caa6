// The kinds of device that need changing on a schedule.

export const DEVICE_TYPE_KEYS = [
  "cgm",
  "pump",
  "injectable",
  "picc-dressing",
  "central-dressing",
  "ostomy",
  "foley",
  "feeding-tube",
  "cpap-filter",
  "custom",
] as const;
export type DeviceType = (typeof DEVICE_TYPE_KEYS)[number];

export type DeviceTypeInfo = { key: DeviceType; name: string; days: number; icon: string; color: string; iconBg: string; note: string };

export const DEVICE_TYPES = {
  cgm: { name: "CGM Sensor", days: 10, icon: "📊", color: "#3b82f6", iconBg: "bg-blue-100", note: "Dexcom ~10d, Libre ~14d — set yours below." },
  pump: { name: "Pump Site", days: 3, icon: "💉", color: "#a855f7", iconBg: "bg-purple-100", note: "Infusion sets are usually changed every 2–3 days." },
  injectable: {
    name: "Injectable",
    days: 7,
    icon: "💊",
    color: "#10b981",
    iconBg: "bg-emerald-100",
    note: "Set the interval for YOUR drug — e.g. GLP-1 weekly (7d), Humira every 2 weeks (14d), Aimovig monthly (28d).",
  },
  "picc-dressing": { name: "PICC Dressing", days: 7, icon: "🩹", color: "#f43f5e", iconBg: "bg-rose-100", note: "Transparent dressings are typically changed weekly (or if soiled/loose)." },
  "central-dressing": {
    name: "Central Line Dressing",
    days: 7,
    icon: "🩹",
    color: "#ec4899",
    iconBg: "bg-pink-100",
    note: "Per your care team — usually weekly, sooner if it lifts or gets wet.",
  },
  ostomy: { name: "Ostomy Pouch / Wafer", days: 4, icon: "🧷", color: "#f59e0b", iconBg: "bg-amber-100", note: "Wafers commonly last 3–7 days — go by your skin and seal." },
  foley: { name: "Foley / Catheter", days: 14, icon: "💧", color: "#06b6d4", iconBg: "bg-cyan-100", note: "Often changed every 2–4 weeks, or as your provider directs." },
  "feeding-tube": { name: "Feeding Tube / PEG", days: 90, icon: "🍽️", color: "#f97316", iconBg: "bg-orange-100", note: "Balloon/button changes vary widely — set yours." },
  "cpap-filter": { name: "CPAP Filter / Supplies", days: 30, icon: "🌬️", color: "#6366f1", iconBg: "bg-indigo-100", note: "Filters monthly; tubing/mask cushions on their own schedule." },
  custom: { name: "Custom…", days: 7, icon: "🔧", color: "#8b5cf6", iconBg: "bg-violet-100", note: "Name it and set how often it needs changing." },
} as const satisfies Record<DeviceType, Omit<DeviceTypeInfo, "key">>;

// Older timers were stored under these keys.
const ALIASES: Record<string, DeviceType> = { glp1: "injectable" };

export function deviceTypeKey(type: string): DeviceType | undefined {
  if (type in DEVICE_TYPES) return type as DeviceType;
  return ALIASES[type];
}

export function deviceTypeInfo(type: string, customName?: string): DeviceTypeInfo {
  const key = deviceTypeKey(type);
  if (key) return { key, ...DEVICE_TYPES[key] };
  return { key: "custom", ...DEVICE_TYPES.custom, name: customName || "Custom Device" };
}

export function deviceDisplayName(timer: { type: string; customName?: string }): string {
  const key = deviceTypeKey(timer.type) ?? "custom";
  return key === "custom" ? timer.customName || "Custom Device" : DEVICE_TYPES[key].name;
}
