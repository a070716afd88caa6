// Test support: a fresh fake IndexedDB and in-memory local storage per test,
// and no profile open.
import "fake-indexeddb/auto";
import Dexie from "dexie";
import { IDBFactory, IDBKeyRange } from "fake-indexeddb";
import { memoryStorage } from "./memoryStorage";
import { clearSessionKey } from "@/lib/session/crypto";
import { closeProfileDb } from "@/lib/store";

export function resetBrowserStorage(): Storage {
  closeProfileDb();
  clearSessionKey();
  const storage = memoryStorage();
  Object.defineProperty(globalThis, "localStorage", { value: storage, configurable: true, writable: true });
  const factory = new IDBFactory();
  globalThis.indexedDB = factory;
  Dexie.dependencies.indexedDB = factory;
  Dexie.dependencies.IDBKeyRange = IDBKeyRange;
  return storage;
}
