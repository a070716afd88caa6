// @vitest-environment happy-dom
import { useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { SeverityScale } from "./SeverityScale";

afterEach(cleanup);

function Scale({ start }: { start?: number }) {
  const [value, setValue] = useState<number | undefined>(start);
  return <SeverityScale value={value} onChange={setValue} label={(v) => `level ${v}`} />;
}

describe("the severity scale by keyboard", () => {
  it.each<[number | undefined, string, number | undefined]>([
    [undefined, "{ArrowRight}{ArrowRight}{ArrowRight}", 3],
    [5, "{ArrowLeft}{ArrowDown}", 3],
    [2, "{End}", 10],
    [7, "{Home}", undefined],
    [4, "{Delete}", undefined],
  ])("from %s, %s leaves radio %s chosen, with the focus on the chosen radio", async (start, keys, value) => {
    render(<Scale start={start} />);
    await userEvent.tab();
    await userEvent.tab();
    expect(document.activeElement?.getAttribute("role")).toBe("radio");
    await userEvent.keyboard(keys);
    const checked = screen.queryByRole("radio", { checked: true });
    expect(checked ? Number(checked.textContent) : undefined).toBe(value);
    // The focus is on the radio that is the Tab stop: the chosen one, or the first while none is.
    expect(document.activeElement).toBe(checked ?? screen.getByRole("radio", { name: "1 of 10, level 1" }));
  });
});
