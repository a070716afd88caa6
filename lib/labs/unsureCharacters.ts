// A text file whose code page its bytes leave open prints some characters
// that may have been others ("è" where the file may hold "č"): a row
// printing one is not sure to be as the report printed it, so it is held,
// and a row of characters every code page reads alike is read as it stands.
import type { UnsureCharacters } from "@/lib/documents/sources/codePages";
import { held, type ParsedLabResult } from "./labResult";

const quoted = (texts: readonly string[]) => texts.map((text) => (text.length === 1 ? `"${text}"` : text)).join(" or ");

/** Why a row printing the character is held. */
export const unsureReason = (char: string, alternatives: readonly string[]) =>
  `it prints "${char}", which this file's bytes may also give as ${quoted(alternatives)}: the file does not say which code page it was saved in`;

/** The results, each printing an unsure character held for it. */
export function holdUnsure(results: readonly ParsedLabResult[], unsure: UnsureCharacters | undefined): ParsedLabResult[] {
  if (!unsure || unsure.size === 0) return [...results];
  return results.map((result) => {
    if (result.heldReason) return result;
    const printed = [result.testName, result.valueText, result.unit, result.referenceText].join("");
    const char = [...printed].find((one) => unsure.has(one));
    return char ? held(result, unsureReason(char, unsure.get(char)!)) : result;
  });
}
