// The operations one caller gets: reads that report failure through `error`
// and an empty result, writes that report it and fail, and `strict` reads that
// throw. Plain functions over two state setters, so that the hook stays thin.
import * as reads from "./reads";
import * as writes from "./writes";
import { generateBlandData as generate } from "./blandData";

export type Reads = {
  getDateData: typeof reads.getDateData;
  getCategoryData: typeof reads.getCategoryData;
  getAllCategoryData: typeof reads.getAllCategoryData;
  getSpecificData: typeof reads.getSpecificData;
  searchByTags: typeof reads.searchByTags;
  searchByContent: typeof reads.searchByContent;
  getDateRange: typeof reads.getDateRange;
};

export type Writes = {
  saveData: typeof writes.saveData;
  updateData: typeof writes.updateData;
  deleteData: typeof writes.deleteData;
  saveBulkData: typeof writes.saveBulkData;
  secureOverwriteAllData: typeof writes.secureOverwriteAllData;
};

export type CallerOperations = Reads & Writes & { generateBlandData: typeof generate; strict: Reads };

const READS: { [K in keyof Reads]: [Reads[K], string] } = {
  getDateData: [reads.getDateData, "Failed to get date data"],
  getCategoryData: [reads.getCategoryData, "Failed to get category data"],
  getAllCategoryData: [reads.getAllCategoryData, "Failed to get all category data"],
  getSpecificData: [reads.getSpecificData, "Failed to get specific data"],
  searchByTags: [reads.searchByTags, "Failed to search by tags"],
  searchByContent: [reads.searchByContent, "Failed to search by content"],
  getDateRange: [reads.getDateRange, "Failed to get date range"],
};

const WRITES: { [K in keyof Writes]: [Writes[K], string, string] } = {
  saveData: [writes.saveData, "Failed to save data", "Failed to save data:"],
  updateData: [writes.updateData, "Failed to update data", "Failed to update data:"],
  deleteData: [writes.deleteData, "Failed to delete data", "Failed to delete data:"],
  saveBulkData: [writes.saveBulkData, "Failed to bulk save data", "Failed to bulk save data:"],
  secureOverwriteAllData: [writes.secureOverwriteAllData, "Failed to execute G-Spot protocol", "G-Spot protocol failed:"],
};

type AnyAsync = (...args: never[]) => Promise<unknown>;

function messageOf(error: unknown, fallback: string): string {
  return error instanceof Error && error.message ? error.message : fallback;
}

function mapTable<T extends Record<string, unknown[]>, R>(table: T, make: (entry: T[keyof T], name: string) => R) {
  return Object.fromEntries(Object.entries(table).map(([name, entry]) => [name, make(entry as T[keyof T], name)]));
}

export const strictReads: Reads = mapTable(READS, ([read]) => read) as Reads;

async function generateBlandData(days?: number) {
  try {
    return await generate(days);
  } catch (error) {
    console.error("Failed to generate bland data:", error);
    throw error;
  }
}

export function callerOperations(
  setError: (error: string | null) => void,
  setRunning: (change: (count: number) => number) => void,
): CallerOperations {
  const soft = mapTable(READS, ([read, failure], name) => async (...args: never[]) => {
    setError(null);
    try {
      return await (read as AnyAsync)(...args);
    } catch (error) {
      setError(messageOf(error, failure));
      console.error(failure + ":", error);
      return name === "getSpecificData" ? undefined : [];
    }
  }) as Reads;
  const loud = mapTable(WRITES, ([write, failure, logLine]) => async (...args: never[]) => {
    setRunning((count) => count + 1);
    setError(null);
    try {
      return await (write as AnyAsync)(...args);
    } catch (error) {
      setError(messageOf(error, failure));
      console.error(logLine, error);
      throw error;
    } finally {
      setRunning((count) => count - 1);
    }
  }) as Writes;
  return { ...soft, ...loud, generateBlandData, strict: strictReads };
}
