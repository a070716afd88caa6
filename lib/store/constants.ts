// Names shared by every page that reads or writes the store.

export const Category = {
  CALENDAR: "calendar",
  TRACKER: "tracker",
  JOURNAL: "journal",
  USER: "user",
  PLANNING: "planning",
  HEALTH: "health",
  DAILY: "daily",
} as const;

export const Subcategory = {
  MONTHLY: "monthly",
  WEEKLY: "weekly",
  DAILY: "daily",
  MAIN: "main",
  BRAIN_DUMP: "brain-dump",
  THERAPY: "therapy",
  GRATITUDE_WINS: "gratitude-wins",
  CREATIVE: "creative",
  DAILY_PROMPTS: "daily-prompts",
  DEMOGRAPHICS: "demographics",
  PROVIDERS: "providers",
  APPOINTMENTS: "appointments",
  MEDICAL_EVENTS: "medical-events",
  SETTINGS: "settings",
  PAIN: "pain",
  SLEEP: "sleep",
  MOOD: "mood",
  SYMPTOMS: "symptoms",
  MEDICATIONS: "medications",
} as const;

export const DEFAULT_USER_ID = "default-user";

// Log tag of the store's console lines.
export const STORE_TAG = "STORE:";

export function formatLocalDate(time: Date = new Date()): string {
  const year = String(time.getFullYear()).padStart(4, "0");
  const month = String(time.getMonth() + 1).padStart(2, "0");
  const day = String(time.getDate()).padStart(2, "0");
  return `${year}-${month}-${day}`;
}

export function nowIso(): string {
  return new Date().toISOString();
}
