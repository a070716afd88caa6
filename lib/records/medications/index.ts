// Medication records: schema, rows, refill planning and search.
export * from "./schema";
export * from "./refill";
export * from "./search";
export * from "./actions";
export { loadMedications, readMedications, loadReminderMedications, MEDICATIONS_CHANGED } from "./store";
export { newestRowPerSubcategory, duplicateRows } from "./rows";
export type { MedicationValues } from "./build";
