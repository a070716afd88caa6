// @vitest-environment happy-dom
import { useState } from "react";
import { afterEach, expect, it } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { OtherInput } from "./FormControls";

afterEach(cleanup);

function Harness() {
  const [value, setValue] = useState("");
  return <OtherInput label="Other trigger" value={value} placeholder="Type custom trigger..." onChange={setValue} />;
}

it("ticks the Other box while its text holds something, and unticking it empties the text", () => {
  render(<Harness />);
  const box = screen.getByRole("checkbox", { name: "Other:" }) as HTMLInputElement;
  const text = screen.getByLabelText("Other trigger") as HTMLInputElement;
  fireEvent.click(box);
  expect([box.checked, document.activeElement]).toEqual([false, text]);
  fireEvent.change(text, { target: { value: "Sirens" } });
  expect(box.checked).toBe(true);
  fireEvent.click(box);
  expect([box.checked, text.value]).toEqual([false, ""]);
});
