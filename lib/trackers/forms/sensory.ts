// The sensory entry form, in the order the dialog shows it. Each chip list
// that takes a value of the user's own ends with an "Other:" text, stored as
// the list's last value; fields of the other entry type are not stored.
import {
  ENVIRONMENT_PREFERENCES,
  OVERLOAD_EFFECTS,
  RECOVERY_STRATEGIES,
  SENSES,
  SENSORY_ENTRY_TYPES,
  SENSORY_SOCIAL_CONTEXTS,
  SENSORY_TOOLS,
  SENSORY_TRIGGERS,
} from "../sensory-log";
import type { EntryFormSchema, FormField, FormPacking, FormState, OptionList } from "./schema";
import { optionValue } from "./schema";

const isOverload = (form: FormState) => form.entryType === "overload";
const isToolkit = (form: FormState) => form.entryType === "toolkit";

/** The chip lists that end with an "Other:" text: where they are drawn, their names and whether only overloads have them. */
const WITH_OTHER = [
  { section: "triggers", list: "overloadTriggers", listLabel: "Triggers", other: "otherTrigger", label: "Other trigger", placeholder: "Type custom trigger...", options: SENSORY_TRIGGERS, overloadOnly: true },
  { section: "effects", list: "overloadSymptoms", listLabel: "Effects", other: "otherSymptom", label: "Other effect", placeholder: "Type custom symptom...", options: OVERLOAD_EFFECTS, overloadOnly: true },
  { section: "recovery", list: "recoveryStrategies", listLabel: "Recovery strategies", other: "otherStrategy", label: "Other recovery strategy", placeholder: "Type custom strategy...", options: RECOVERY_STRATEGIES, overloadOnly: true },
  {
    section: "tools",
    list: "sensoryTools",
    listLabel: "Sensory tools",
    other: "otherTool",
    label: "Other tool",
    placeholder: "Type custom tool...",
    options: SENSORY_TOOLS.map((t) => ({ value: t.value, label: `${t.emoji} ${t.label} — ${t.description}` })) as OptionList,
    overloadOnly: false,
  },
] as const;

function listWithOther(spec: (typeof WITH_OTHER)[number]): FormField[] {
  const only = spec.overloadOnly ? { showWhen: isOverload, storeWhen: isOverload } : {};
  const { section } = spec;
  return [
    { name: spec.list, kind: "list", label: spec.listLabel, section, options: spec.options, ...only },
    { name: spec.other, kind: "text", control: "other", transient: true, label: spec.label, section, placeholder: spec.placeholder, ...only },
  ];
}

const strings = (value: unknown): string[] => (Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : []);

/** The typed "Other" texts become each list's last value, and come back out of it on an edit. */
const OTHER_PACKING: FormPacking = {
  owns: WITH_OTHER.map((s) => s.list),
  toEntry: (fields, form) => {
    const out = { ...fields };
    for (const spec of WITH_OTHER) {
      const typed = typeof fields[spec.other] === "string" ? (fields[spec.other] as string) : "";
      if (!typed || (spec.overloadOnly && !isOverload(form))) continue;
      const list = strings(out[spec.list]);
      out[spec.list] = list.includes(typed) ? list : [...list, typed];
    }
    return out;
  },
  toForm: (entry) => {
    const out: Record<string, unknown> = { ...entry };
    for (const spec of WITH_OTHER) {
      const offered = new Set(spec.options.map(optionValue));
      const list = strings(entry[spec.list]);
      const own = list.map((v) => offered.has(v)).lastIndexOf(false);
      if (own < 0) continue;
      out[spec.other] = list[own];
      out[spec.list] = list.filter((_, i) => i !== own);
    }
    return out;
  },
};

const [triggers, effects, recovery, tools] = WITH_OTHER.map(listWithOther);

export const SENSORY_FORM: EntryFormSchema = {
  sections: [
    { id: "type", title: "", plain: true },
    { id: "overload", title: "", plain: true },
    { id: "triggers", title: "What triggered the overload?" },
    { id: "effects", title: "How did it affect you?" },
    { id: "recovery", title: "What helped you recover?" },
    { id: "tools", title: "Which sensory tools did you use?" },
    { id: "environment", title: "Environment Preferences", plain: true },
    { id: "context", title: "", plain: true },
  ],
  fields: [
    {
      name: "entryType",
      kind: "choice",
      control: "buttons",
      label: "What type of sensory experience is this?",
      section: "type",
      initial: "overload",
      columns: 2,
      options: SENSORY_ENTRY_TYPES.map((t) => ({ value: t.value, label: `${t.emoji} ${t.label}`, description: t.description })),
    },
    {
      name: "overloadLevel",
      kind: "scale",
      label: "Overload",
      section: "overload",
      voiceSlot: "sensory-tracker:overloadLevel",
      allowNone: false,
      heading: (form) => `Overload Level: ${typeof form.overloadLevel === "number" ? form.overloadLevel : "–"}/10`,
      hint: "Mild → Overwhelming",
      showWhen: isOverload,
      storeWhen: isOverload,
    },
    {
      name: "overloadType",
      kind: "list",
      label: "Which senses were affected? (select all that apply)",
      section: "overload",
      options: SENSES,
      heading: () => "Which senses were affected? (select all that apply)",
      showWhen: isOverload,
      storeWhen: isOverload,
    },
    ...triggers,
    ...effects,
    ...recovery,
    ...tools,
    {
      name: "environmentPrefs",
      kind: "list",
      label: "Environment Preferences",
      section: "environment",
      options: ENVIRONMENT_PREFERENCES,
      showWhen: isToolkit,
      storeWhen: isToolkit,
    },
    { name: "location", kind: "text", label: "Where were you?", section: "context", placeholder: "e.g., Home, work, store, restaurant..." },
    { name: "socialContext", kind: "choice", label: "Social situation", section: "context", emptyChoice: "Select social context...", options: SENSORY_SOCIAL_CONTEXTS },
    {
      name: "notes",
      kind: "text",
      control: "textarea",
      rows: 3,
      label: "Additional notes",
      section: "context",
      placeholder: "Anything else you want to remember about this sensory experience...",
    },
    { name: "tags", kind: "list", control: "tags", label: "Tags (optional)", section: "context", placeholder: "Add a tag...", heading: () => "Tags (optional)" },
  ],
  pack: OTHER_PACKING,
};
