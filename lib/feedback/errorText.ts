// The text of a failure as it reaches the pages: the host rejects with plain
// strings, everything else with an Error. A schema check's failure carries its
// issues as JSON in its message; the user gets one sentence per issue instead.
import { z } from "zod";

export function errorText(error: unknown, fallback = "Something went wrong"): string {
  if (error instanceof z.ZodError) return schemaSentences(error);
  if (typeof error === "string" && error) return error;
  if (error instanceof Error && error.message) return error.message;
  return fallback;
}

/** "endDate" → "End date": the last named step of an issue's path, in words. */
function fieldName(path: readonly PropertyKey[]): string {
  const key = [...path].reverse().find((step): step is string => typeof step === "string");
  if (!key) return "The record";
  const words = key
    .replace(/[_-]+/g, " ")
    .replace(/([a-z0-9])([A-Z])/g, "$1 $2")
    .toLowerCase();
  return words[0].toUpperCase() + words.slice(1);
}

function issueSentence(issue: z.core.$ZodIssue): string {
  // Refinements carry sentences of their own.
  if (issue.code === "custom") return issue.message;
  const name = fieldName(issue.path);
  if (issue.code === "too_small" && issue.origin === "string" && Number(issue.minimum) === 1) return `${name} is required.`;
  if (issue.code === "invalid_type") return `${name} is missing or not the right kind of value.`;
  if (issue.code === "invalid_format") return `${name} is not written in a form that can be stored.`;
  return `${name} is not valid.`;
}

/** The issues of a failed schema check as sentences, each field once. */
export function schemaSentences(error: z.ZodError): string {
  return [...new Set(error.issues.map(issueSentence))].join(" ");
}
