// The one data interface of the pages. Each component gets its own `isLoading`
// and `error`. Reads are soft (empty result and `error` on failure); `strict`
// holds the same reads throwing instead, for pages that rewrite what they read
// (a failed read must never be taken for an empty day). Writes fail loudly.
import { useMemo, useState } from "react";
import * as data from "@/lib/daily-data";

export { db, Category, Subcategory, formatLocalDate, nowIso, excludeNopeTagged } from "@/lib/store";
export type { DailyDataRecord, RecordMetadata } from "@/lib/store";

type Reads = {
  getDateData: typeof data.getDateData;
  getCategoryData: typeof data.getCategoryData;
  getAllCategoryData: typeof data.getAllCategoryData;
  getSpecificData: typeof data.getSpecificData;
  searchByTags: typeof data.searchByTags;
  searchByContent: typeof data.searchByContent;
  getDateRange: typeof data.getDateRange;
};

const READS: { [K in keyof Reads]: [Reads[K], string] } = {
  getDateData: [data.getDateData, "Failed to get date data"],
  getCategoryData: [data.getCategoryData, "Failed to get category data"],
  getAllCategoryData: [data.getAllCategoryData, "Failed to get all category data"],
  getSpecificData: [data.getSpecificData, "Failed to get specific data"],
  searchByTags: [data.searchByTags, "Failed to search by tags"],
  searchByContent: [data.searchByContent, "Failed to search by content"],
  getDateRange: [data.getDateRange, "Failed to get date range"],
};

const WRITES = {
  saveData: [data.saveData, "Failed to save data"],
  updateData: [data.updateData, "Failed to update data"],
  deleteData: [data.deleteData, "Failed to delete data"],
  saveBulkData: [data.saveBulkData, "Failed to bulk save data"],
  secureOverwriteAllData: [data.secureOverwriteAllData, "Failed to execute G-Spot protocol"],
} as const;

type Writes = { [K in keyof typeof WRITES]: (typeof WRITES)[K][0] };

export type DailyData = Reads &
  Writes & {
    generateBlandData: typeof data.generateBlandData;
    strict: Reads;
    isLoading: boolean;
    error: string | null;
  };

function messageOf(error: unknown, fallback: string): string {
  return error instanceof Error && error.message ? error.message : fallback;
}

const STRICT: Reads = Object.fromEntries(Object.entries(READS).map(([name, [read]]) => [name, read])) as Reads;

async function generateBlandData(days?: number) {
  try {
    return await data.generateBlandData(days);
  } catch (error) {
    console.error("Failed to generate bland data:", error);
    throw error;
  }
}

export function useDailyData(): DailyData {
  const [error, setError] = useState<string | null>(null);
  const [running, setRunning] = useState(0);
  // State setters are stable, so the operations keep their identity across renders.
  const operations = useMemo(() => {
    const reads = Object.fromEntries(
      Object.entries(READS).map(([name, [read, failure]]) => {
        const empty = name === "getSpecificData" ? undefined : [];
        const soft = async (...args: unknown[]) => {
          setError(null);
          try {
            return await (read as (...a: unknown[]) => Promise<unknown>)(...args);
          } catch (caught) {
            setError(messageOf(caught, failure));
            console.error(failure + ":", caught);
            return empty;
          }
        };
        return [name, soft];
      }),
    ) as Reads;
    const writes = Object.fromEntries(
      Object.entries(WRITES).map(([name, [write, failure]]) => {
        const loud = async (...args: unknown[]) => {
          setRunning((count) => count + 1);
          setError(null);
          try {
            return await (write as (...a: unknown[]) => Promise<void>)(...args);
          } catch (caught) {
            setError(messageOf(caught, failure));
            console.error(name === "secureOverwriteAllData" ? "G-Spot protocol failed:" : failure + ":", caught);
            throw caught;
          } finally {
            setRunning((count) => count - 1);
          }
        };
        return [name, loud];
      }),
    ) as Writes;
    return { ...reads, ...writes, generateBlandData, strict: STRICT };
  }, []);

  return { ...operations, isLoading: running > 0, error };
}
