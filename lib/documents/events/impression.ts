// Impression items read from the impression section itself, for when the
// model scan gave none, and the short title of an item.
import type { ImpressionItem } from "../scan";

const collapse = (text: string) => text.replace(/\s+/g, " ").trim();
const MAX_SENTENCES = 6;

export function parseImpressionSection(content: string): ImpressionItem[] {
  const numbered = content
    .split(/(?:^|\n|\. )(?=\d+[.)]\s)/)
    .map((piece) => /^\d+[.)]\s+([\s\S]*)$/.exec(piece.trim())?.[1])
    .filter((piece): piece is string => piece !== undefined)
    .map((piece) => collapse(piece).replace(/\.$/, ""))
    .filter((piece) => piece.length >= 5);
  if (numbered.length > 0) return numbered.map((text, index) => ({ number: String(index + 1), text }));
  if (content.length < 10) return [];
  return content
    .split(/(?<=[.;])\s+(?=[A-Z])|\n/)
    .map((piece) => collapse(piece).replace(/\.$/, ""))
    .filter((piece) => piece.length >= 8 && /\p{L}/u.test(piece))
    .slice(0, MAX_SENTENCES)
    .map((text, index) => ({ number: String(index + 1), text }));
}

export const cutTitle = (title: string) => (title.length > 80 ? title.slice(0, 77) + "..." : title);

export function shortTitle(text: string): string {
  const sentence = text.indexOf(". ");
  const side = /\b(?:in|of|with)\s+(?:the\s+)?(?:right|left|bilateral)\b/i.exec(text);
  let end: number;
  if (sentence >= 0 && (!side || sentence < (side.index ?? 0))) end = sentence;
  else if (side) end = side.index ?? 0;
  else end = text.indexOf(".");
  const title = (end >= 0 ? text.slice(0, end) : text).trim();
  return cutTitle(title || text.trim());
}
