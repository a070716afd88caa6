// The fields of an entry or a day's record that hold what a person wrote in
// their own words: every field a tracker's entry form draws as a text area,
// the notes that every entry may carry, and the daily reflection's answer.
// A merge of two devices' versions keeps both devices' words in these.
import { TRACKERS, TRACKER_IDS, entryFormsOf } from "./registry";
import { controlOf } from "./forms/schema";

const ALWAYS = ["notes", "response"];

export const FREE_TEXT_FIELDS: ReadonlySet<string> = new Set([
  ...ALWAYS,
  ...TRACKER_IDS.flatMap((id) => entryFormsOf(TRACKERS[id]).flatMap((form) => form.fields.filter((f) => controlOf(f) === "textarea").map((f) => f.name))),
]);
