import { afterEach, describe, expect, it, vi } from "vitest";
import { dismissToast, removeToast, subscribeToasts, toast, toastState } from "./toast";
import { z } from "zod";
import { attachConfirmHost, confirmDialog, type ConfirmRequest } from "./confirm";
import { errorText } from "./errorText";

afterEach(() => {
  removeToast();
  vi.useRealTimers();
});

describe("toast store", () => {
  it("shows one toast at a time, the newest", () => {
    const seen: string[][] = [];
    const stop = subscribeToasts((state) => seen.push(state.toasts.map((t) => String(t.title))));
    toast({ title: "first" });
    const second = toast({ title: "second" });
    expect(toastState().toasts.map((t) => [t.title, t.open])).toEqual([["second", true]]);
    second.update({ description: "more" });
    expect(toastState().toasts[0].description).toBe("more");
    stop();
    toast({ title: "third" });
    expect(seen).toEqual([["first"], ["second"], ["second"]]);
  });

  it("closes a dismissed toast at once and removes it later, once", () => {
    vi.useFakeTimers();
    const shown = toast({ title: "saved" });
    shown.dismiss();
    dismissToast();
    expect(toastState().toasts[0].open).toBe(false);
    vi.advanceTimersByTime(999_999);
    expect(toastState().toasts).toHaveLength(1);
    vi.advanceTimersByTime(1);
    expect(toastState().toasts).toHaveLength(0);
    expect(vi.getTimerCount()).toBe(0);
  });

  // A toast of background work never takes the place of an open answer to the person.
  it.each([
    { shown: { title: "answer" }, closed: false, next: { title: "pushed", background: true }, open: ["pushed", "answer"] },
    { shown: { title: "answer" }, closed: true, next: { title: "pushed", background: true }, open: ["pushed"] },
    { shown: { title: "pushed", background: true }, closed: false, next: { title: "answer" }, open: ["answer"] },
    { shown: { title: "pushed", background: true }, closed: false, next: { title: "pushed again", background: true }, open: ["pushed again"] },
    { shown: { title: "answer" }, closed: false, next: { title: "failed", variant: "destructive" as const }, open: ["failed"] },
  ])("$shown.title (closed: $closed), then $next.title: $open open", ({ shown, closed, next, open }) => {
    const first = toast(shown);
    if (closed) first.dismiss();
    toast(next);
    expect(toastState().toasts.filter((t) => t.open).map((t) => t.title)).toEqual(open);
  });

  it("keeps the answer beside one background toast at a time", () => {
    toast({ title: "answer" });
    toast({ title: "pushed", background: true });
    toast({ title: "pushed again", background: true });
    expect(toastState().toasts.map((t) => t.title)).toEqual(["pushed again", "answer"]);
  });

  it("closes itself through its handler, as the toast component reports", () => {
    const shown = toast({ title: "x" });
    toastState().toasts[0].onOpenChange(false);
    expect(toastState().toasts.find((t) => t.id === shown.id)?.open).toBe(false);
  });
});

describe("confirmDialog", () => {
  it("waits for a host, then a newer request replaces the shown one with false", async () => {
    const early = confirmDialog({ title: "Delete?" });
    const shown: ConfirmRequest[] = [];
    const detach = attachConfirmHost((request) => {
      shown.at(-1)?.resolve(false);
      shown.push(request);
    });
    expect(shown.map((r) => r.title)).toEqual(["Delete?"]);
    const later = confirmDialog({ description: "line one\nline two", destructive: true });
    expect(await early).toBe(false);
    shown[1].resolve(true);
    expect(await later).toBe(true);
    detach();
    const queued = confirmDialog();
    const next: ConfirmRequest[] = [];
    attachConfirmHost((request) => next.push(request));
    next[0].resolve(false);
    expect(await queued).toBe(false);
  });
});

describe("errorText", () => {
  it("says what a failed schema check found in sentences, not the issues' JSON", () => {
    const schema = z.object({ title: z.string().min(1), endDate: z.string().regex(/^\d{4}-\d{2}-\d{2}$/), count: z.number(), at: z.string().refine((t) => t !== "x", "At is x.") });
    const failed = schema.safeParse({ title: "", endDate: "", at: "x" });
    expect(failed.success).toBe(false);
    expect(errorText(failed.error)).toBe("Title is required. End date is not written in a form that can be stored. Count is missing or not the right kind of value. At is x.");
  });

  it("passes host strings and error messages through", () => {
    expect(errorText("load model: no file")).toBe("load model: no file");
    expect(errorText(new Error("Date is required."))).toBe("Date is required.");
    expect(errorText(undefined)).toBe("Something went wrong");
  });
});
