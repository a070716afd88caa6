// The daily-data operations without React; `useDailyData` wraps them per component.
export * from "./reads";
export * from "./writes";
export { generateBlandData } from "./blandData";
