// Placeholder until the legacy migration lands.
export type LegacyMigrationResult = { migrated: boolean; reason: string; counts?: Record<string, number> };
export async function migrateLegacyProfileDb(_pin: string): Promise<LegacyMigrationResult> {
  return { migrated: false, reason: "no-legacy-db" };
}
