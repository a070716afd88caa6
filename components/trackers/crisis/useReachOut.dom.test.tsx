// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from "vitest";
import { act, renderHook, waitFor } from "@testing-library/react";
import { removeToast, toastState } from "@/lib/feedback/toast";
import { useReachOut } from "./useReachOut";

function device({ width, hover }: { width: number; hover: boolean }) {
  vi.stubGlobal("innerWidth", width);
  vi.spyOn(window, "matchMedia").mockImplementation((query: string) => ({ matches: hover && query.includes("hover"), media: query }) as MediaQueryList);
  return vi.spyOn(window, "open").mockImplementation(() => null);
}

afterEach(() => {
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
  removeToast();
});

describe("call and text buttons", () => {
  it("on a phone-sized window without hover, opens the dialler link and shows no toast", async () => {
    const open = device({ width: 390, hover: false });
    const { result } = renderHook(() => useReachOut());
    await act(async () => result.current.call("988"));
    await waitFor(() => expect(open).toHaveBeenCalledWith("tel:988", "_blank", "noopener,noreferrer"));
    expect(toastState().toasts).toEqual([]);
  });

  it("on a computer, copies the number as shown and says how to call it", async () => {
    const open = device({ width: 1200, hover: true });
    const write = vi.spyOn(navigator.clipboard, "writeText").mockResolvedValue();
    const { result } = renderHook(() => useReachOut());
    await act(async () => result.current.call("+18002221222", "1-800-222-1222"));
    await waitFor(() => expect(toastState().toasts[0]?.title).toBe("📋 Copied 1-800-222-1222"));
    expect(open).toHaveBeenCalledWith("tel:+18002221222", "_blank", "noopener,noreferrer");
    expect(write).toHaveBeenCalledWith("1-800-222-1222");
  });

  it("a failed copy only changes the toast's title", async () => {
    device({ width: 1200, hover: true });
    vi.spyOn(navigator.clipboard, "writeText").mockRejectedValue(new Error("denied"));
    const { result } = renderHook(() => useReachOut());
    await act(async () => result.current.text("838255"));
    await waitFor(() => expect(toastState().toasts[0]).toMatchObject({ title: "📞 838255", description: "If your messages app didn't open: text 838255 from your phone." }));
  });
});
