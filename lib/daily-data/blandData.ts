// Test data comes from the settings' test-data tools, loaded only when asked for.
import type { NewRow } from "./writes";

type Generator = { generateAllBlandData(days: number): NewRow[] | Promise<NewRow[]> };

// Development builds only: a production build leaves the generator out.
const generators = import.meta.env.DEV ? import.meta.glob<Generator>("/lib/test-data/blandDataGenerator.ts") : {};

export const NO_GENERATOR = "The test-data generator is not part of this build.";

export async function generateBlandData(days = 30): Promise<NewRow[]> {
  const load = Object.values(generators)[0];
  if (!load) throw new Error(NO_GENERATOR);
  const { generateAllBlandData } = await load();
  return generateAllBlandData(days);
}
