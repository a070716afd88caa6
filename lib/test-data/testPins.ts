// Test profiles for development: each is a real profile (opened by its own
// PIN) filled with bland data. Ships only in development builds.
import Dexie from "dexie";
import type { NewRow } from "@/lib/daily-data/writes";
import { sealerForPin } from "@/lib/session/crypto";
import { maskPin } from "@/lib/session/login";
import { databaseNameFor, ProfileDatabase } from "@/lib/store/database";
import type { DailyDataRecord } from "@/lib/store";
import { generateAllBlandData, getRandomNumber } from "./blandDataGenerator";

export const TEST_PINS_KEY = "quorv-test-pins";
export const EXISTING_PROFILE =
  "A profile with this PIN already exists and is not a test PIN. Choose another PIN; its data was left untouched.";

export type TestPinOptions = { testPin: string; daysOfData: number; includeReproductiveHealth: boolean; includeSurvivalData: boolean };
export type QuickKind = "basic" | "full" | "analytics";

const PRESETS: Record<QuickKind, Omit<TestPinOptions, "testPin">> = {
  basic: { daysOfData: 14, includeReproductiveHealth: false, includeSurvivalData: true },
  full: { daysOfData: 60, includeReproductiveHealth: true, includeSurvivalData: true },
  analytics: { daysOfData: 90, includeReproductiveHealth: true, includeSurvivalData: true },
};

export function getTestPins(): string[] {
  try {
    const parsed: unknown = JSON.parse(localStorage.getItem(TEST_PINS_KEY) ?? "[]");
    return Array.isArray(parsed) ? parsed.filter((pin): pin is string => typeof pin === "string") : [];
  } catch {
    return [];
  }
}

const storePins = (pins: string[]) => localStorage.setItem(TEST_PINS_KEY, JSON.stringify(pins));
export const isTestPin = (pin: string) => getTestPins().includes(pin);
export const addTestPin = (pin: string) => !isTestPin(pin) && storePins([...getTestPins(), pin]);
export const removeTestPin = (pin: string) => storePins(getTestPins().filter((entry) => entry !== pin));

// The UTC dates from today minus `days` to today, oldest first.
function utcDates(days: number): string[] {
  return Array.from({ length: days + 1 }, (_, index) => new Date(Date.now() - (days - index) * 86_400_000).toISOString().slice(0, 10));
}

const at = (date: string, hour: number) => `${date}T${String(hour).padStart(2, "0")}:00:00.000Z`;

function testRow(date: string, subcategory: string, tags: string[], entry: Record<string, unknown>, hour: number): NewRow {
  return {
    date,
    category: "tracker",
    subcategory,
    content: { entries: [{ ...entry, createdAt: at(date, hour), updatedAt: at(date, hour) }] },
    tags,
    metadata: { created_at: at(date, hour), updated_at: at(date, hour), user_id: "test-user", version: 1 },
  };
}

export function generateBlandReproductiveData(days: number): NewRow[] {
  return utcDates(days).map((date, index) => {
    const cycleDay = (index % 28) + 1;
    const fertile = cycleDay >= 12 && cycleDay <= 16;
    return testRow(date, "reproductive-health", ["reproductive-health", "normal"], {
      id: `test-repro-${date}-${Math.random().toString(36).slice(2, 11)}`,
      cycleDay,
      flow: cycleDay <= 5 ? "medium" : "none",
      symptoms: cycleDay <= 5 ? ["mild cramps"] : fertile ? ["mild bloating"] : [],
      mood: "normal",
      cervicalMucus: fertile ? "clear" : "none",
      notes: "regular cycle",
    }, 10);
  });
}

export function generateBlandSurvivalData(days: number): NewRow[] {
  return utcDates(days).map((date) =>
    testRow(date, "survival", ["survival", "normal"], {
      id: `test-survival-${date}-${Math.random().toString(36).slice(2, 11)}`,
      time: "3:00 PM",
      level: getRandomNumber(6, 8),
      triggers: ["normal day"],
      coping: ["rest", "water"],
      notes: "doing okay",
    }, 15),
  );
}

// A PIN whose database exists belongs to someone's profile unless this
// computer made it as a test PIN: its data is never cleared.
async function refuseRealProfile(pin: string, namespace: string): Promise<void> {
  if (isTestPin(pin)) return;
  const names = await Dexie.getDatabaseNames();
  if (names.includes(databaseNameFor(namespace))) throw new Error(EXISTING_PROFILE);
}

export async function createTestPin(options: TestPinOptions): Promise<void> {
  const { testPin } = options;
  console.log("Creating test PIN: " + maskPin(testPin));
  try {
    const { namespace, seal, sealTag } = await sealerForPin(testPin);
    await refuseRealProfile(testPin, namespace);
    const rows = [
      ...generateAllBlandData(options.daysOfData),
      ...(options.includeReproductiveHealth ? generateBlandReproductiveData(options.daysOfData) : []),
      ...(options.includeSurvivalData ? generateBlandSurvivalData(options.daysOfData) : []),
    ];
    // Sealed with the test profile's key here; the store keeps sealed values
    // as they are, so the open profile's key never touches these rows.
    const sealed = await Promise.all(
      rows.map(async (row) => ({ ...row, content: await seal(row.content), tags: await Promise.all((row.tags ?? []).map(sealTag)) }) as DailyDataRecord),
    );
    const target = new ProfileDatabase(namespace);
    try {
      await target.daily_data.clear();
      console.log(`Storing ${sealed.length} records of reliable test data...`);
      await target.daily_data.bulkAdd(sealed);
    } finally {
      target.close();
    }
    addTestPin(testPin);
    console.log(`Test PIN created successfully with ${sealed.length} records of reliable bland data!`);
  } catch (error) {
    console.error("Failed to create test PIN:", error);
    throw error;
  }
}

export async function createQuickTestPin(kind: QuickKind): Promise<string> {
  const testPin = `test-${kind}-${String(Date.now()).slice(-4)}`;
  await createTestPin({ testPin, ...PRESETS[kind] });
  return testPin;
}

export const TestPinManager = {
  getTestPins,
  addTestPin,
  removeTestPin,
  isTestPin,
  createTestPin,
  createQuickTestPin,
  generateBlandReproductiveData,
  generateBlandSurvivalData,
};
