// A report's options with defaults, for tests.
import type { ReportOptions } from "./options";

export function reportOptions(overrides: Partial<ReportOptions> = {}): ReportOptions {
  return {
    demographics: null,
    providerName: "",
    audience: "doctor",
    reportStyle: "doctor",
    dateRange: { start: "2026-01-01", end: "2026-03-31" },
    trackerData: [],
    labResults: [],
    journalEntries: [],
    timelineEvents: [],
    includePatterns: true,
    workData: null,
    medications: [],
    appointments: [],
    ...overrides,
  };
}
