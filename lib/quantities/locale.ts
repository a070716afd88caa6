// How the person's locale writes numbers: the language of the browser, its
// decimal mark, a number written back the way a number box reads it, and a
// number as a sentence shows it.

/** The browser's first language, or the platform's where there is no browser. */
export function browserLocale(): string {
  const nav = typeof navigator === "undefined" ? undefined : navigator;
  return nav?.languages?.[0] ?? nav?.language ?? Intl.NumberFormat().resolvedOptions().locale;
}

/** The decimal mark the locale writes ("." in en-US and en-GB, "," in de-DE). */
export function decimalMark(locale: string = browserLocale()): string {
  try {
    return new Intl.NumberFormat(locale).formatToParts(1.5).find((part) => part.type === "decimal")?.value ?? ".";
  } catch {
    return ".";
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
