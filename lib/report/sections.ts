// The report's sections in the order they are written, between the header
// and the footer.
import { AUTONOMIC_AND_SLEEP_ASSESSMENTS, BODY_ASSESSMENTS, MIND_AND_LIFE_ASSESSMENTS } from "./assessments";
import type { ReportSection } from "./context";
import { leftOutReadings } from "./possibleRows";
import { appointments } from "./sections/appointments";
import { correlations } from "./sections/correlations";
import { customTrackers } from "./sections/customTrackers";
import { detectedPatterns } from "./sections/detectedPatterns";
import { medications } from "./sections/medications";
import { journal, labResults, medicalTimeline } from "./sections/records";
import { trackedTrackers } from "./sections/tracked";
import { trackerOverview } from "./sections/trackerOverview";
import { treatmentChanges } from "./sections/treatmentChanges";
import { directionOfChange, executiveSummary } from "./sections/trends";
import { workAtEnd, workForAttorney } from "./sections/work";

export const REPORT_SECTIONS: readonly ReportSection[] = [
  executiveSummary,
  directionOfChange,
  trackerOverview,
  leftOutReadings,
  treatmentChanges,
  workForAttorney,
  trackedTrackers,
  medications,
  appointments,
  correlations,
  ...BODY_ASSESSMENTS,
  ...MIND_AND_LIFE_ASSESSMENTS,
  detectedPatterns,
  ...AUTONOMIC_AND_SLEEP_ASSESSMENTS,
  labResults,
  medicalTimeline,
  customTrackers,
  journal,
  workAtEnd,
];
