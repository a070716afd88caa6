// The report's sections in the order they are written, between the header
// and the footer.
import { AUTONOMIC_AND_SLEEP_ASSESSMENTS, BODY_ASSESSMENTS, MIND_AND_LIFE_ASSESSMENTS } from "./assessments";
import type { ReportSection } from "./context";
import { correlations } from "./sections/correlations";
import { detectedPatterns } from "./sections/detectedPatterns";
import { trackerOverview } from "./sections/trackerOverview";
import { treatmentChanges } from "./sections/treatmentChanges";
import { directionOfChange, executiveSummary } from "./sections/trends";

export const REPORT_SECTIONS: readonly ReportSection[] = [
  executiveSummary,
  directionOfChange,
  trackerOverview,
  treatmentChanges,
  correlations,
  ...BODY_ASSESSMENTS,
  ...MIND_AND_LIFE_ASSESSMENTS,
  detectedPatterns,
  ...AUTONOMIC_AND_SLEEP_ASSESSMENTS,
];
