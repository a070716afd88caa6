// How the person's locale writes numbers: the language of the browser, its
// decimal and thousands marks, a number written back the way a number box
// reads it, and a number as a sentence shows it.

/** The browser's first language, or the platform's where there is no browser. */
export function browserLocale(): string {
  const nav = typeof navigator === "undefined" ? undefined : navigator;
  return nav?.languages?.[0] ?? nav?.language ?? Intl.NumberFormat().resolvedOptions().locale;
}

/** The decimal mark the locale writes ("." in en-US and en-GB, "," in de-DE). */
export function decimalMark(locale: string = browserLocale()): string {
  return partOf(locale, 1.5, "decimal") ?? ".";
}

/** The mark the locale separates thousands with ("," in en-US, "." in de-DE, a narrow blank in fr-FR). */
export function groupMark(locale: string = browserLocale()): string {
  return partOf(locale, 1234567, "group") ?? " ";
}

/** Whether the locale groups by two above the thousands, as en-IN writes 12,34,567. */
export function groupsByTwo(locale: string = browserLocale()): boolean {
  try {
    const parts = new Intl.NumberFormat(locale, { numberingSystem: "latn" }).formatToParts(1234567);
    return parts.filter((part) => part.type === "integer").length === 3 && parts[0].value.length === 2;
  } catch {
    return false;
  }
}

function partOf(locale: string, value: number, type: Intl.NumberFormatPartTypes): string | undefined {
  try {
    return new Intl.NumberFormat(locale).formatToParts(value).find((part) => part.type === type)?.value;
  } catch {
    return undefined;
  }
}

/** A stored number as a box shows it for editing: the locale's decimal mark, no thousands separators, so it reads back unchanged. */
export function numberBoxText(value: number, locale: string = browserLocale()): string {
  const plain = value.toLocaleString("en-US", { useGrouping: false, maximumFractionDigits: 20 });
  return plain.replace(".", decimalMark(locale));
}

/** A number as a sentence shows it: in the locale's marks ("10.000" and "37,5" in de-DE), Latin digits as the boxes show, `decimals` at most. */
export function shownNumber(value: number, locale: string = browserLocale(), decimals = 2): string {
  const options = { maximumFractionDigits: decimals, numberingSystem: "latn" } as const;
  try {
    return value.toLocaleString(locale, options);
  } catch {
    return value.toLocaleString("en-US", options);
  }
}
