import { renderToStaticMarkup } from "react-dom/server";
import { describe, expect, it, vi } from "vitest";
import { toast } from "@/components/feedback";
import { changeValues, editorFormOf, entryOfForm, newEditorForm } from "@/lib/trackers/forms/editorForm";
import { emptyForm, entryFieldsFromForm, formFromEntry, isShown, settleForm, type EntryFormSchema, type FormField, type FormState } from "@/lib/trackers/forms/schema";
import { entryFormsOf, TRACKERS, TRACKER_IDS } from "@/lib/trackers/registry";
import type { TrackerStore } from "@/lib/trackers/storage";
import { isHiddenSection, SchemaForm } from "./SchemaForm";
import { storeEntry } from "./useEntryEditor";

vi.mock("@/components/feedback", () => ({ toast: vi.fn() }));

const FORMS = TRACKER_IDS.flatMap((id) => entryFormsOf(TRACKERS[id]).map((form, i) => [i ? `${id} #${i + 1}` : id, form] as const));

/** A value of each kind that survives storing and loading. */
function sample(field: FormField, form: FormState): FormState[string] {
  switch (field.kind) {
    case "text":
      return `a ${field.name}`;
    case "number":
      return "2.5";
    case "integer":
      return "3";
    case "flag":
    case "boolean":
      return true;
    case "scale":
      return 4;
    case "duration":
      return `2.5 ${field.units?.[1] ?? "minutes"}`;
    case "choice": {
      const options = typeof field.options === "function" ? field.options(form) : (field.options ?? []);
      const first = options.map((o) => (typeof o === "string" ? o : o.value)).find((v) => v !== field.unset);
      return first ?? "";
    }
    case "list": {
      const options = typeof field.options === "function" ? field.options(form) : (field.options ?? []);
      return options.length ? [typeof options[0] === "string" ? options[0] : options[0].value] : ["k1"];
    }
  }
}

describe.each(FORMS)("the %s entry form", (_id, schema) => {
  it("stores and reloads a value of every field", () => {
    let form = emptyForm(schema);
    for (const field of schema.fields) form = { ...form, [field.name]: sample(field, form) };
    form = settleForm(schema, form);
    const stored = entryFieldsFromForm(schema, form);
    for (const field of schema.fields.filter((f) => !f.transient && (!f.storeWhen || f.storeWhen(form)))) expect(stored, field.name).toHaveProperty(field.name);
    expect(entryFieldsFromForm(schema, formFromEntry(schema, stored))).toEqual(stored);
  });

  it("draws every section, counting the chosen values where the section says so", () => {
    const values = emptyForm(schema);
    const counted = schema.sections.find((section) => section.countOf);
    if (counted) values[counted.countOf!] = ["one", "two"];
    const html = renderToStaticMarkup(<SchemaForm schema={schema} values={values} onChange={() => undefined} slots={{ [schema.sections[0].id]: { title: "Replaced title" } }} />);
    expect(html).toContain("Replaced title");
    const escaped = (text: string) => text.replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/'/g, "&#x27;").replace(/</g, "&lt;");
    for (const section of schema.sections.slice(1).filter((s) => !isHiddenSection(schema, s, values))) {
      const title = section.countOf ? `${section.title} (${section === counted ? 2 : 0})` : section.title;
      expect(html).toContain(escaped(title));
    }
  });

  it("names every drawn field, in a section the schema has", () => {
    const ids = new Set(schema.sections.map((section) => section.id));
    for (const field of schema.fields.filter((f) => f.label)) expect(ids.has(field.section ?? ""), field.name).toBe(true);
  });
});

describe("show-when and options that follow the form", () => {
  const schema: EntryFormSchema = {
    sections: [{ id: "s", title: "Section" }],
    fields: [
      { name: "kind", kind: "choice", label: "Kind", section: "s", options: ["a", "b"] },
      { name: "extra", kind: "flag", label: "Extra", section: "s" },
      { name: "detail", kind: "text", label: "Detail", section: "s", showWhen: { field: "extra" }, clearWhenHidden: true },
      { name: "kept", kind: "text", label: "Kept", section: "s", showWhen: { field: "extra" } },
      { name: "chips", kind: "list", label: "Chips", section: "s", options: (form) => (form.kind === "a" ? ["x", "y"] : ["y"]) },
    ],
  };

  it("hides a field until its box is ticked, and clears it as it hides unless it keeps its value", () => {
    const field = (name: string) => schema.fields.find((f) => f.name === name)!;
    let form = emptyForm(schema);
    expect(isShown(field("detail"), form)).toBe(false);
    form = changeValues(schema, undefined, form, { extra: true, detail: "typed", kept: "also" });
    expect(isShown(field("detail"), form)).toBe(true);
    form = changeValues(schema, undefined, form, { extra: false });
    expect(form).toMatchObject({ detail: "", kept: "also" });
    expect(entryFieldsFromForm(schema, form)).toEqual({ kept: "also" });
  });

  it("drops chips the chosen kind no longer offers", () => {
    let form = changeValues(schema, undefined, emptyForm(schema), { kind: "a", chips: ["x", "y"] });
    expect(form.chips).toEqual(["x", "y"]);
    form = changeValues(schema, undefined, form, { kind: "b" });
    expect(form.chips).toEqual(["y"]);
    expect(entryFieldsFromForm(schema, form)).toEqual({ kind: "b", chips: ["y"] });
  });
});

describe("storing an entry", () => {
  const entry = { id: "1", date: "2024-05-01", episodeType: "absence" };
  const refusing = (): TrackerStore => ({
    loadDay: async () => [],
    listRange: async () => [], readRange: async () => ({ records: [], unreadable: 0 }),
    create: vi.fn(async () => {
      throw new Error("disk full");
    }),
    update: vi.fn(async () => {
      throw new Error("disk full");
    }),
    remove: async () => undefined,
  });
  const messages = {
    saved: () => ({ title: "Saved" }),
    updated: { title: "Updated" },
    deleted: { title: "Deleted" },
    saveFailed: { logLine: "save fail:", title: "Save Error" },
    updateFailed: { logLine: "update fail:", title: "Update Error", description: "Failed to update" },
    deleteFailed: { logLine: "delete fail:", title: "Delete Error" },
  };

  it.each([
    ["a new entry", null, { title: "Save Error", variant: "destructive" }],
    ["an edit", entry, { title: "Update Error", description: "Failed to update", variant: "destructive" }],
  ])("reports a refused write of %s as a failure, never as saved", async (_what, previous, shown) => {
    vi.mocked(toast).mockClear();
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    expect(await storeEntry(refusing(), previous, { ...entry, notes: "typed" }, messages)).toBe(false);
    expect(vi.mocked(toast).mock.calls).toEqual([[shown]]);
  });
});

it("builds an entry from a new form and back", () => {
  const schema = TRACKERS["head-pain"].entryForm!;
  const form = newEditorForm(schema, { episodeType: "cluster" }, undefined, "2024-05-01");
  const entry = entryOfForm(schema, { ...form, when: { date: "2024-05-01", time: "08:30" } }, null, (now) => `head-pain-${now.getTime()}`, new Date(2024, 4, 1, 9));
  expect(entry.id).toBe(`head-pain-${new Date(2024, 4, 1, 9).getTime()}`);
  expect(editorFormOf(schema, entry).when).toEqual({ date: "2024-05-01", time: "08:30" });
});
