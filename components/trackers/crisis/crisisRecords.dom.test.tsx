// @vitest-environment happy-dom
// The safety plan and hope reminders against a small in-memory store that can
// be told to fail or to drop part of what it is given.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, renderHook, waitFor } from "@testing-library/react";
import { removeToast, toastState } from "@/lib/feedback/toast";
import { announceDataChanged } from "@/lib/store/changes";
import type { DailyDataRecord } from "@/lib/store/types";
import { useCrisisEntries, useCrisisForm } from "./useCrisisLog";
import { useHopeReminders } from "./useHopeReminders";
import { useSafetyPlan } from "./useSafetyPlan";

const store = vi.hoisted(() => ({
  rows: [] as DailyDataRecord[],
  failRead: false,
  failWrite: false,
  /** Changes what is written, as a faulty store would. */
  damage: (content: unknown) => content,
}));

vi.mock("@/components/AppWrapper/UserProvider", () => ({ useUser: () => ({ userPin: null }) }));
vi.mock("@/lib/daily-data", () => ({
  deleteData: async (date: string, category: string, subcategory: string) => {
    store.rows = store.rows.filter((r) => !(r.date === date && r.category === category && r.subcategory === subcategory));
  },
  getAllCategoryData: async (category: string) => {
    if (store.failRead) throw new Error("read failed");
    return store.rows.filter((r) => r.category === category);
  },
  getSpecificData: async (date: string, category: string, subcategory: string) =>
    store.rows.find((r) => r.date === date && r.category === category && r.subcategory === subcategory),
  saveData: async (date: string, category: string, subcategory: string, content: unknown, tags: string[]) => {
    if (store.failWrite) throw new Error("disk full");
    store.rows = store.rows.filter((r) => !(r.date === date && r.category === category && r.subcategory === subcategory));
    store.rows.push({ date, category, subcategory, content: store.damage(structuredClone(content)), tags, metadata: { updated_at: new Date().toISOString() } } as DailyDataRecord);
  },
  saveDataFrom: async (date: string, category: string, subcategory: string, next: (stored: unknown) => unknown, tags: string[]) => {
    if (store.failWrite) throw new Error("disk full");
    const held = store.rows.find((r) => r.date === date && r.category === category && r.subcategory === subcategory);
    const content = store.damage(structuredClone(next(held?.content)));
    store.rows = [...store.rows.filter((r) => r !== held), { date, category, subcategory, content, tags, metadata: {} } as DailyDataRecord];
    return content;
  },
}));

beforeEach(() => {
  Object.assign(store, { rows: [], failRead: false, failWrite: false, damage: (c: unknown) => c });
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  vi.restoreAllMocks();
  removeToast();
});

const lastToast = () => toastState().toasts[0];

async function openPlan() {
  const hook = renderHook(() => useSafetyPlan(0));
  await waitFor(() => expect(hook.result.current.status).toBe("ready"));
  act(() => hook.result.current.startEditing());
  return hook;
}

describe("saving the safety plan", () => {
  it("refuses a personal contact with a name and no phone, with the exact sentence, and stays in edit mode", async () => {
    const { result } = await openPlan();
    act(() => result.current.setDrafts((d) => ({ ...d, personalContact: { name: "Sam" } })));
    await act(() => result.current.save());
    expect(lastToast()).toMatchObject({
      title: "Not saved yet",
      description: "The personal emergency contact you started needs both a name and a phone number. Finish it, or clear it, then save.",
      variant: "destructive",
    });
    expect(result.current.editing).toBe(true);
    expect(store.rows).toEqual([]);
  });

  it("a store that drops one list on write keeps the plan on screen and says what is missing", async () => {
    store.damage = (content) => ({ ...(content as object), reasonsToLive: [] });
    const { result } = await openPlan();
    act(() => result.current.setDrafts((d) => ({ ...d, texts: { reasonsToLive: "my niece", safeSpaces: "the library" } })));
    await act(() => result.current.save());
    expect(lastToast()).toMatchObject({
      title: "Your safety plan did NOT fully save",
      description: "Missing after saving: reasons to keep living. Everything you typed is still here; please try Save again.",
    });
    expect(result.current.editing).toBe(true);
    expect(result.current.plan.reasonsToLive).toEqual(["my niece"]);
  });

  it("a typed warning sign is stored, read back and shown, and a later edit stays on the plan's own date", async () => {
    store.rows = [{ date: "2026-01-02", category: "tracker", subcategory: "safety-plan", content: JSON.stringify({ safeSpaces: ["park"] }), metadata: {} } as DailyDataRecord];
    const { result } = await openPlan();
    act(() => result.current.setDrafts((d) => ({ ...d, texts: { warningSignsPersonal: "isolating" } })));
    await act(() => result.current.save());
    expect(lastToast()?.title).toBe("Safety plan updated 💜");
    expect(result.current.editing).toBe(false);
    expect(result.current.plan.warningSignsPersonal).toEqual(["isolating"]);
    expect(store.rows.map((r) => r.date)).toEqual(["2026-01-02"]);
    expect(store.rows[0].content).toMatchObject({ safeSpaces: ["park"], warningSignsPersonal: ["isolating"] });
  });

  it("shows a merge from a paired device at once, and a save while editing keeps what a merge brought meanwhile", async () => {
    const merge = (content: object) => {
      store.rows = [{ date: "2026-01-02", category: "tracker", subcategory: "safety-plan", content, metadata: {} } as DailyDataRecord];
      act(() => announceDataChanged());
    };
    store.rows = [{ date: "2026-01-02", category: "tracker", subcategory: "safety-plan", content: { safeSpaces: ["park"] }, metadata: {} } as DailyDataRecord];
    const hook = renderHook(() => useSafetyPlan(0));
    await waitFor(() => expect(hook.result.current.status).toBe("ready"));
    merge({ safeSpaces: ["park", "library"] });
    await waitFor(() => expect(hook.result.current.plan.safeSpaces).toEqual(["park", "library"]));

    act(() => hook.result.current.startEditing());
    merge({ safeSpaces: ["park", "library"], reasonsToLive: ["my niece"] });
    act(() => hook.result.current.setDrafts((d) => ({ ...d, texts: { warningSignsPersonal: "isolating" } })));
    await act(() => hook.result.current.save());
    expect(lastToast()?.title).toBe("Safety plan updated 💜");
    expect(store.rows[0].content).toMatchObject({ safeSpaces: ["park", "library"], reasonsToLive: ["my niece"], warningSignsPersonal: ["isolating"] });
  });

  it("a failed write keeps everything typed on screen", async () => {
    store.failWrite = true;
    const { result } = await openPlan();
    act(() => result.current.setDrafts((d) => ({ ...d, texts: { copingStrategiesAlone: "cold water" } })));
    await act(() => result.current.save());
    expect(lastToast()).toMatchObject({ title: "Error saving safety plan", description: "Nothing was lost from the screen. Please try again." });
    expect(result.current.plan.copingStrategiesAlone).toEqual(["cold water"]);
    expect(result.current.editing).toBe(true);
  });
});

describe("hope reminders", () => {
  const reminder = { id: "hope-77", type: "goal", content: "see the sea", dateAdded: "2026-01-01T00:00:00Z" };

  it("stores the starting collection once, and a failed add is refused with a destructive toast", async () => {
    const { result } = renderHook(() => useHopeReminders());
    await waitFor(() => expect(result.current.loading).toBe(false));
    expect(result.current.reminders).toHaveLength(8);
    expect(store.rows).toHaveLength(1);
    store.failWrite = true;
    let stored = true;
    await act(async () => void (stored = await result.current.add(reminder)));
    expect(stored).toBe(false);
    expect(lastToast()).toMatchObject({ title: "Hope reminder not saved", variant: "destructive" });
    expect(result.current.reminders).toHaveLength(8);
  });

  it("shows a reminder a merge brought, and adding or removing one keeps the others a merge brought meanwhile", async () => {
    const { result } = renderHook(() => useHopeReminders());
    await waitFor(() => expect(result.current.loading).toBe(false));
    const merged = (more: object[]) => {
      const row = store.rows[0];
      store.rows = [{ ...row, content: [...(row.content as object[]), ...more] }];
    };
    const other = { id: "hope-90", type: "memory", content: "the lake in June", dateAdded: "2026-01-02T00:00:00Z" };
    merged([other]);
    act(() => announceDataChanged());
    await waitFor(() => expect(result.current.reminders.map((r) => r.id)).toContain("hope-90"));

    const third = { id: "hope-91", type: "person", content: "Sam's laugh", dateAdded: "2026-01-03T00:00:00Z" };
    merged([third]);
    await act(async () => void (await result.current.add(reminder)));
    await act(async () => void (await result.current.remove("hope-1")));
    const ids = (store.rows[0].content as { id: string }[]).map((r) => r.id);
    expect(ids).toEqual(expect.arrayContaining(["hope-90", "hope-91", "hope-77"]));
    expect(ids).not.toContain("hope-1");
    expect(ids).toHaveLength(10);
    expect(result.current.reminders.map((r) => r.id)).toEqual(ids);
  });

  it("after a failed load, refuses to save over the unseen list", async () => {
    store.failRead = true;
    const { result } = renderHook(() => useHopeReminders());
    await waitFor(() => expect(result.current.loading).toBe(false));
    await act(async () => void (await result.current.add(reminder)));
    expect(lastToast()).toMatchObject({ title: "Hope reminder not saved", variant: "destructive" });
    expect(store.rows).toEqual([]);
  });
});

describe("the crisis log", () => {
  it("saves a new entry under crisis-crisis-<ms>, refuses one without a type, and moves an edited entry to its new date", async () => {
    let refresh = 0;
    const { result, rerender } = renderHook(() => ({ form: useCrisisForm(() => refresh++), log: useCrisisEntries(refresh) }));
    act(() => result.current.form.openNew());
    act(() => result.current.form.change({ date: "2026-02-01", time: "23:10", intensityLevel: 8 }));
    await act(() => result.current.form.save());
    expect(lastToast()).toMatchObject({ title: "Not saved yet", variant: "destructive" });
    expect(result.current.form.values.intensityLevel).toBe(8);

    act(() => result.current.form.change({ crisisType: "panic" }));
    await act(() => result.current.form.save());
    expect(lastToast()?.title).toBe("Crisis entry saved with courage 💜");
    expect(store.rows).toHaveLength(1);
    const saved = JSON.parse(store.rows[0].content as string);
    expect(store.rows[0].subcategory).toBe(`crisis-${saved.id}`);
    expect(saved).toMatchObject({ date: "2026-02-01", time: "23:10", crisisType: "panic", intensityLevel: 8, safetyPlanUsed: false, warningSignsNoticed: [] });

    rerender();
    await waitFor(() => expect(result.current.log.entries).toHaveLength(1));
    act(() => result.current.form.openEdit(result.current.log.entries[0]));
    act(() => result.current.form.change({ date: "2026-02-03" }));
    await act(() => result.current.form.save());
    expect(store.rows.map((r) => r.date)).toEqual(["2026-02-03"]);
    const moved = JSON.parse(store.rows[0].content as string);
    expect([moved.id, moved.createdAt]).toEqual([saved.id, saved.createdAt]);
  });

  it("refuses a crisis dated on no calendar day with the sentence, keeping the form", async () => {
    const { result } = renderHook(() => useCrisisForm(() => {}));
    act(() => result.current.openNew());
    act(() => result.current.change({ crisisType: "panic", date: "2026-02-30" }));
    await act(() => result.current.save());
    expect(lastToast()).toMatchObject({ title: "Not saved yet", description: "Date 2026-02-30 is not a day on the calendar.", variant: "destructive" });
    expect([result.current.open, store.rows]).toEqual([true, []]);
  });

  it("a failed save keeps the form open with what was typed", async () => {
    store.failWrite = true;
    const { result } = renderHook(() => useCrisisForm(() => {}));
    act(() => result.current.openNew());
    act(() => result.current.change({ crisisType: "trauma", notes: "the anniversary" }));
    await act(() => result.current.save());
    expect(lastToast()).toMatchObject({ title: "Error saving entry", variant: "destructive" });
    expect(result.current.open).toBe(true);
    expect(result.current.values.notes).toBe("the anniversary");
  });
});
