// Fields most entry forms share: the episode type, attachments, notes and tags.
import type { EpisodeType } from "../definitions/shape";
import type { EntryFormSection, FormField } from "./schema";

export const NOTES_SECTION: EntryFormSection = { id: "notes", title: "Notes (Optional)" };
export const TAGS_SECTION: EntryFormSection = { id: "tags", title: "Tags (Optional)" };

export const NOTES_FIELD: FormField = { name: "notes", kind: "text", control: "textarea", rows: 3, label: "Notes", section: "notes", placeholder: "Additional details..." };
export const TAGS_FIELD: FormField = { name: "tags", kind: "list", control: "tags", label: "Tags", section: "tags", placeholder: "Add tags..." };

/** The attachment picker's field (`attachmentImages`, absent when empty) with the page's own texts. */
export function attachmentsField(label: string, helpText: string): FormField {
  return { name: "attachmentImages", kind: "list", control: "attachments", label, helpText, section: "attachments" };
}

/** The episode-type select: the definition's types by icon and name, the chosen type's description under it. */
export function episodeTypeField(types: readonly EpisodeType[], typeOf: (id: string) => EpisodeType): FormField {
  return {
    name: "episodeType",
    kind: "choice",
    initial: "general",
    label: "Episode type",
    section: "type",
    options: types.map((t) => ({ value: t.id, label: `${t.icon} ${t.name}` })),
    hint: (form) => typeOf(String(form.episodeType ?? "")).description,
  };
}
