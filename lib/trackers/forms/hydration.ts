// The drink form: what was drunk, how much, notes and tags (the time is the dialog's When field).
import { DRINK_KINDS } from "../hydration-log";
import type { EntryFormSchema } from "./schema";

export const HYDRATION_FORM: EntryFormSchema = {
  sections: [
    { id: "drink", title: "💧 What did you drink?" },
    { id: "notes", title: "Notes (optional)" },
    { id: "tags", title: "Tags (optional)" },
  ],
  fields: [
    { name: "drinkType", kind: "choice", initial: "water", label: "💧 What did you drink?", section: "drink", options: DRINK_KINDS.map(([value, label]) => ({ value, label })) },
    { name: "amount", kind: "integer", measures: { quantity: "volume", unit: "oz" }, initial: 8, label: "Amount (oz)", section: "drink", min: 2, max: 48, step: 1, hint: "Common amounts: 8oz (1 cup), 12oz (small bottle), 16oz (large bottle), 24oz (sports bottle), 32oz (1 quart)" },
    { name: "notes", kind: "text", control: "textarea", rows: 2, label: "Notes (optional)", section: "notes", placeholder: "How did it taste? Temperature? Any observations..." },
    { name: "tags", kind: "list", control: "tags", label: "Tags (optional)", section: "tags", placeholder: "Add a tag..." },
  ],
};
