// The report's sections in the order they are written. The per-tracker
// assessments come in through their own lists, kept in assessments.ts.
import type { ReportSection } from "./context";

export const REPORT_SECTIONS: readonly ReportSection[] = [];
