// @vitest-environment happy-dom
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, renderHook, screen } from "@testing-library/react";
import { changeValues } from "@/lib/trackers/forms/editorForm";
import { controlOf, emptyForm, entryFieldsFromForm, formFromEntry, optionLabel, optionValue, type EntryFormSchema, type FormState, type OptionList } from "@/lib/trackers/forms/schema";
import { entryFormsOf, TRACKERS, TRACKER_IDS } from "@/lib/trackers/registry";
import type { TrackerStore } from "@/lib/trackers/storage";
import { SchemaForm } from "./SchemaForm";
import { useEntryEditor } from "./useEntryEditor";

vi.mock("@/components/AppWrapper/UserProvider", () => ({ useUser: () => ({ userPin: null }) }));

afterEach(cleanup);

const FORMS = TRACKER_IDS.flatMap((id) => entryFormsOf(TRACKERS[id]).map((form, i) => [i ? `${id} #${i + 1}` : id, form] as const));

function Harness({ schema, onValues }: { schema: EntryFormSchema; onValues: (values: FormState) => void }) {
  const [values, setValues] = useState(() => emptyForm(schema));
  return (
    <SchemaForm
      schema={schema}
      values={values}
      onChange={(patch) =>
        setValues((v) => {
          const next = changeValues(schema, undefined, v, patch);
          onValues(next);
          return next;
        })
      }
    />
  );
}

describe.each(FORMS)("the %s dialog's fields", (_id, schema) => {
  it("draws every visible labelled field once its section is open, and edits reach the form", () => {
    let values: FormState = emptyForm(schema);
    render(<Harness schema={schema} onValues={(v) => (values = v)} />);
    for (const button of screen.queryAllByRole("button", { expanded: false })) fireEvent.click(button);
    const shown = schema.fields.filter((f) => f.label && !f.showWhen);
    for (const field of shown) {
      const control = controlOf(field);
      if (control === "scale") expect(screen.getAllByRole("radiogroup", { name: field.label }).length, field.name).toBeGreaterThan(0);
      else if (control === "checks") expect(screen.getAllByRole("group", { name: field.label }).length, field.name).toBeGreaterThan(0);
      else if (control === "attachments") expect(screen.getByRole("button", { name: /Add image or PDF/ }), field.name).toBeTruthy();
      else if (control === "tags") expect(screen.getByPlaceholderText(field.placeholder!), field.name).toBeTruthy();
      else expect(screen.getAllByLabelText(field.label!).length, field.name).toBeGreaterThan(0);
    }
    const text = shown.find((f) => controlOf(f) === "text" || controlOf(f) === "textarea")!;
    fireEvent.change(screen.getAllByLabelText(text.label!)[0], { target: { value: "typed" } });
    // A form without boxes ticks its first chip instead (a form with neither edits its text only).
    const box = shown.find((f) => controlOf(f) === "box");
    const chips = box ? undefined : shown.find((f) => controlOf(f) === "checks" && typeof f.options !== "function");
    const chip = chips && (chips.options as OptionList)[0];
    if (box) fireEvent.click(screen.getAllByLabelText(box.label!)[0]);
    else if (chip) fireEvent.click(screen.getAllByLabelText(optionLabel(chip))[0]);
    // A box that starts ticked (an allergen is active unless unticked) flips to false.
    const ticked = box ? { [box.name]: emptyForm(schema)[box.name] !== true } : chips && chip ? { [chips.name]: [optionValue(chip)] } : {};
    expect(values).toMatchObject({ [text.name]: "typed", ...ticked });
  });
});

describe("a failed save", () => {
  const refusing: TrackerStore = {
    loadDay: async () => [],
    listRange: async () => [], readRange: async () => ({ records: [], unreadable: 0 }),
    create: async () => Promise.reject(new Error("disk full")),
    update: async () => Promise.reject(new Error("disk full")),
    remove: async () => undefined,
  };
  const fail = { logLine: "fail:", title: "Save Error" };
  const messages = { saved: () => ({ title: "Saved" }), updated: { title: "Updated" }, deleted: { title: "Deleted" }, saveFailed: fail, updateFailed: fail, deleteFailed: fail };

  it.each<["head-pain" | "pain" | "substance" | "bathroom", FormState, FormState]>([
    ["head-pain", { episodeType: "cluster" }, { notes: "before the failure", painIntensity: 8, triggers: ["stress"] }],
    ["pain", { episodeType: "post-surgical" }, { notes: "before the failure", painLevel: 6, painLocations: ["Left knee"], daysPostSurgery: "4", legWeakness: true }],
    ["substance", { substanceType: "cannabis" }, { notes: "before the failure", amount: "2", effectsExperienced: ["Relaxation"], effectIntensity: 6 }],
    ["bathroom", { episodeType: "urinary" }, { notes: "before the failure", urinaryType: "painful", feverWithUrinary: true, urinaryPainScore: 6, triggers: ["Travel"] }],
  ])("keeps the %s dialog open with every value typed", async (id, preset, typedValues) => {
    const record = TRACKERS[id];
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const reload = vi.fn();
    const { result } = renderHook(() =>
      useEntryEditor(record, { schema: record.entryForm!, newId: (now) => `${id}-${now.getTime()}`, messages, store: refusing, canWrite: () => true, reload }),
    );
    act(() => result.current.openNew({ ...preset }));
    act(() => result.current.change({ ...typedValues }));
    act(() => result.current.setWhen("2024-05-01", "07:15"));
    const typed = result.current.form;
    expect(typed.values).toMatchObject(typedValues);
    await act(() => result.current.save());
    expect(result.current.open).toBe(true);
    expect(result.current.form).toEqual(typed);
    expect(reload).not.toHaveBeenCalled();
  });
});

describe("a slider in a decimal-comma locale", () => {
  afterEach(() => vi.unstubAllGlobals());

  it("stands at the stored half hour, names it as the locale writes it, and gives back what it was moved to", () => {
    vi.stubGlobal("navigator", { language: "de-DE", languages: ["de-DE"] });
    const schema = TRACKERS.sleep.entryForm!;
    let values: FormState = formFromEntry(schema, { hoursSlept: 7.5 });
    function Edited() {
      const [state, setState] = useState(values);
      return <SchemaForm schema={schema} values={state} onChange={(patch) => setState((v) => (values = { ...v, ...patch }))} />;
    }
    render(<Edited />);
    const slider = screen.getByLabelText("Hours slept") as HTMLInputElement;
    // "7,5" is no number to a range input, which would stand at its middle (7).
    expect(slider.value).toBe("7.5");
    expect(screen.getByText("Hours Slept: 7,5 hours")).toBeTruthy();
    fireEvent.change(slider, { target: { value: "8.5" } });
    expect(values.hoursSlept).toBe("8,5");
    expect(screen.getByText("Hours Slept: 8,5 hours")).toBeTruthy();
    expect(entryFieldsFromForm(schema, values)).toMatchObject({ hoursSlept: 8.5 });
  });
});
