// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { FoodChoiceDialog } from "./FoodChoiceDialog";

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

describe("the detailed meal's number boxes", () => {
  it.each([
    ["en-US", "350,5", "Calories is written with a decimal point here (for example 70.5); “350,5” has a comma."],
    ["en-US", "2.5", "Calories must be a whole number."],
    ["de-DE", "1.200", "Calories: “1.200” could mean 1200 or 1,200; write it as one of these."],
    ["en-US", "-5", "Calories must be between 0 and"],
  ])("in %s, refuse %j with a sentence and keep it, instead of saving the meal without it", async (locale, typed, sentence) => {
    vi.stubGlobal("navigator", { language: locale, languages: [locale] });
    const onSave = vi.fn(async () => true);
    render(<FoodChoiceDialog kind="detailed" onClose={() => undefined} onSave={onSave} />);
    const food = screen.getByPlaceholderText("Add a food...");
    fireEvent.change(food, { target: { value: "oatmeal" } });
    fireEvent.keyDown(food, { key: "Enter" });
    fireEvent.change(screen.getByLabelText("Calories"), { target: { value: typed } });
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "📊 Save Nutrition Data" })));
    expect(screen.getByRole("alert").textContent).toContain(sentence);
    expect(onSave).not.toHaveBeenCalled();
    expect((screen.getByLabelText("Calories") as HTMLInputElement).value).toBe(typed);

    fireEvent.change(screen.getByLabelText("Calories"), { target: { value: locale === "de-DE" ? "1.200,0" : "350" } });
    expect(screen.getByRole("alert").textContent).toBe("");
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "📊 Save Nutrition Data" })));
    expect(onSave).toHaveBeenCalledWith("detailed", expect.objectContaining({ foods: ["oatmeal"], calories: locale === "de-DE" ? 1200 : 350 }));
  });
});
