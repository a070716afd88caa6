import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { listKeys, writeJson } from "@/lib/dashboard/dayLists";
import { createRoutine, forgetMigrations, loadRoutines } from "@/lib/routines/store";
import { readRecent, rememberRecent } from "@/lib/trackers/recent";
import { lastUsedPharmacy, rememberPharmacy } from "@/lib/records/medications/form";
import { collectProfileKeys } from "@/lib/backup/localStorageKeys";
import { readPersonalization, writePersonalization } from "@/lib/personalization/personalization";
import { clearNamespace, clearSessionKey, unlockProfile } from "./crypto";
import { closeSealedValues, openSealedValues, readLocal, readLocalJson, sealedWritesDone, writeLocal } from "./sealedValues";

const PIN = "1357";
const OTHER_PIN = "8642";

// Signs in as the app does: the key, then the profile's sealed values.
async function signIn(pin: string): Promise<string> {
  closeSealedValues();
  clearSessionKey();
  clearNamespace();
  const namespace = await unlockProfile(pin);
  await openSealedValues();
  return namespace;
}

// Each place a member types words into that is kept outside the records:
// how the words are typed, and how the app reads them back.
const PLACES: { name: string; type: (word: string) => void; read: () => unknown }[] = [
  { name: "gear list", type: (w) => writeJson(listKeys().gearItems, [{ id: "1", name: w }]), read: () => readLocalJson(listKeys().gearItems, []) },
  { name: "self-care list", type: (w) => writeJson(listKeys().selfCareItems, [{ id: "1", label: w }]), read: () => readLocalJson(listKeys().selfCareItems, []) },
  { name: "schedule", type: (w) => writeJson(listKeys().schedule, [{ id: "1", name: w }]), read: () => readLocalJson(listKeys().schedule, []) },
  { name: "today's tasks", type: (w) => writeJson(listKeys().tasks, [{ id: "1", text: w }]), read: () => readLocalJson(listKeys().tasks, []) },
  { name: "routine name", type: (w) => void createRoutine(PIN, { name: w, emoji: "🌙" }), read: () => loadRoutines(PIN) },
  { name: "recent foods", type: (w) => void rememberRecent("recentFoods", [w], 10, []), read: () => readRecent("recentFoods", "") },
  { name: "recent drinks", type: (w) => void rememberRecent("recentDrinks", [w], 10, []), read: () => readRecent("recentDrinks", "") },
  { name: "pharmacy", type: (w) => rememberPharmacy(w, "555"), read: () => lastUsedPharmacy() },
  ...(["name", "gender", "pronounsCustom", "parentTerm"] as const).map((field) => ({
    name: `About You ${field}`,
    type: (w: string) => writePersonalization({ [field]: w, ...(field === "pronounsCustom" ? { pronouns: "custom" } : {}) }),
    read: () => readPersonalization()[field],
  })),
];

let storage: Storage;
const everything = () => Array.from({ length: storage.length }, (_, i) => `${storage.key(i)}=${storage.getItem(storage.key(i)!)}`).join("\n");

beforeEach(() => {
  storage = resetBrowserStorage();
  closeSealedValues();
  forgetMigrations();
});

describe("typed words kept outside the records", () => {
  it.each(PLACES)("$name: sealed on disk, read back in this session and the next", async ({ name, type, read }) => {
    const word = `Marker${name.replace(/\W/g, "")}`;
    await signIn(PIN);
    type(word);
    expect(JSON.stringify(read() ?? null)).toContain(word);
    await sealedWritesDone();
    expect(everything()).not.toContain(word);
    await signIn(OTHER_PIN);
    expect(JSON.stringify(read() ?? null)).not.toContain(word);
    await signIn(PIN);
    expect(JSON.stringify(read() ?? null)).toContain(word);
  });

  it("seals at the first unlock what an earlier version kept in clear, and reads it as before", async () => {
    const namespace = await signIn(PIN);
    closeSealedValues();
    const clear = {
      [`gear-items-${namespace}`]: JSON.stringify([{ id: "1", name: "Methotrexate pens" }]),
      [`selfcare-state-${namespace}-Mon Jan 05 2026`]: JSON.stringify({ "Washed the bits": true }),
      [`quorv-pref:${namespace}:recentFoods`]: JSON.stringify(["Oatmeal with blueberries"]),
      [`quorv-pref:${namespace}:quorv-personalization-gender`]: "Nonbinary",
      [`quorv-backup-stamp:schedule-${namespace}`]: JSON.stringify({ value: "Infusion clinic", at: 1 }),
    };
    for (const [key, value] of Object.entries(clear)) storage.setItem(key, value);
    storage.setItem(`gear-items-someone-else`, "Insulin pump");

    await signIn(PIN);
    await sealedWritesDone();
    for (const [key, value] of Object.entries(clear)) {
      expect(storage.getItem(key)).not.toBe(value);
      expect(readLocal(key)).toBe(value);
    }
    for (const word of ["Methotrexate", "Washed", "Oatmeal", "Nonbinary", "Infusion"]) expect(everything()).not.toContain(word);
    expect(storage.getItem("gear-items-someone-else")).toBe("Insulin pump");
  });

  it("a typed preference an earlier version kept for the whole computer is adopted sealed, and its clear copy goes", async () => {
    storage.setItem("quorv-personalization-name", "Robin Marker");
    storage.setItem("quorv-theme", "calm");
    await signIn(PIN);
    expect(readPersonalization().name).toBe("Robin Marker");
    await sealedWritesDone();
    expect(everything()).not.toContain("Robin Marker");
    expect(storage.getItem("quorv-theme")).toBe("calm");
    await signIn(PIN);
    expect(readPersonalization().name).toBe("Robin Marker");
  });

  it("a backup of the profile carries the words themselves, and a later write wins over an earlier one", async () => {
    const namespace = await signIn(PIN);
    writeLocal(`gear-items-${namespace}`, "first");
    writeLocal(`gear-items-${namespace}`, "second");
    await sealedWritesDone();
    expect(collectProfileKeys(namespace)[`gear-items-${namespace}`]).toBe("second");
    await signIn(PIN);
    expect(readLocal(`gear-items-${namespace}`)).toBe("second");
  });

  it("writes of a profile being erased are dropped, not left behind under its namespace", async () => {
    const namespace = await signIn(PIN);
    writeLocal(`gear-items-${namespace}`, "Epipen");
    closeSealedValues(true);
    storage.removeItem(`gear-items-${namespace}`);
    await sealedWritesDone();
    expect(storage.getItem(`gear-items-${namespace}`)).toBeNull();
  });
});
