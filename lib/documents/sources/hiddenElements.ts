// What a saved web page does not show: an element marked hidden, or styled
// away in its own attribute or by a class its style sheets hide (a row of
// last month's results a portal folds away, "display: none"; a flag's words
// for screen readers, clipped from sight). A parsed page
// is never laid out, so only these plain forms are known; its text is never
// read as if shown.

const HIDING = /(?:^|;)\s*(?:display\s*:\s*none|visibility\s*:\s*hidden)\s*(?:!important\s*)?(?:;|$)/i;
// Words kept for screen readers alone, clipped from sight ("sr-only", "visually-hidden"): a box clipped to nothing, or of one pixel with its overflow hidden.
const CLIPPED = /(?:^|;)\s*(?:clip\s*:\s*rect\(\s*0(?:px)?[\s,]+0(?:px)?[\s,]+0(?:px)?[\s,]+0(?:px)?\s*\)|clip-path\s*:\s*inset\(\s*50%\s*\))/i;
const ONE_PIXEL = [/(?:^|;)\s*width\s*:\s*1px/i, /(?:^|;)\s*height\s*:\s*1px/i, /(?:^|;)\s*overflow\s*:\s*hidden/i];
const hides = (declarations: string) => HIDING.test(declarations) || CLIPPED.test(declarations) || ONE_PIXEL.every((pattern) => pattern.test(declarations));
// A selector of one class alone (".collapsed"), as a rule may list several.
const ONE_CLASS = /^\.([\w-]{1,80})$/;

// A style sheet with its comments taken out, each "/*" to its "*/" found once.
function withoutComments(sheet: string): string {
  let kept = "";
  let at = 0;
  for (let open = sheet.indexOf("/*"); open >= 0; open = sheet.indexOf("/*", at)) {
    const close = sheet.indexOf("*/", open + 2);
    kept += sheet.slice(at, open);
    at = close < 0 ? sheet.length : close + 2;
  }
  return kept + sheet.slice(at);
}

// A style sheet's rules outside any at-rule ("@media print { … }" hides for print alone): their selectors and declarations.
function topRules(sheet: string): Array<{ selectors: string; declarations: string }> {
  const rules: Array<{ selectors: string; declarations: string }> = [];
  let [depth, start, open] = [0, 0, -1];
  for (let at = 0; at < sheet.length; at++) {
    if (sheet[at] === "{" && depth++ === 0) open = at;
    else if (sheet[at] === "}" && depth > 0 && --depth === 0) {
      const selectors = sheet.slice(start, open);
      if (!selectors.trim().startsWith("@")) rules.push({ selectors, declarations: sheet.slice(open + 1, at) });
      start = at + 1;
    }
  }
  return rules;
}

/** The classes a page's style sheets hide by a rule of their own. */
export function hiddenClasses(sheets: readonly string[]): ReadonlySet<string> {
  const classes = new Set<string>();
  for (const { selectors, declarations } of sheets.flatMap((sheet) => topRules(withoutComments(sheet)))) {
    if (!hides(declarations.trim())) continue;
    for (const selector of selectors.split(",")) {
      const name = ONE_CLASS.exec(selector.trim())?.[1];
      if (name) classes.add(name);
    }
  }
  return classes;
}

/** Whether the page hides the element itself. */
export function isHidden(element: Element, hiddenByClass: ReadonlySet<string>): boolean {
  if (element.hasAttribute("hidden")) return true;
  if (HIDING.test(element.getAttribute("style") ?? "")) return true;
  return hiddenByClass.size > 0 && [...element.classList].some((name) => hiddenByClass.has(name));
}
