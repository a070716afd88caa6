// Fluids other than blood a result may be of. A creatinine of urine is
// another test than the one of serum printed under the same name: the fluid
// goes on with the name where the report prints it, in a column of its own
// or as the heading of the section the row is under.
import { collectedOn, isCollectionDateLine } from "../collectionDate";
import { held, type ParsedLabResult } from "../labResult";
import { memoized } from "../memo";
import { fluidKind, foreignUnit, mayBeOfBlood, ownUnit, sameFluid, testIn } from "./fluidTests";
import { isSectionHeading } from "./wrappedNames";

// With urine and stool as reports in other languages name them, in the forms their headings print ("Badanie ogólne moczu").
const FLUID =
  "(?:(?:spot |random |24[- ]?h(?:ou)?r )?urine|urines|urin|harn|spontanurin|sammelurin|orina|urina|mocz|moczu|moč|moči|idrar|моча|мочи|ούρα|ούρων|vizelet|virtsa|csf|cerebrospinal fluid|liquor|(?:pleural|peritoneal|ascitic|synovial|amniotic) fluid|stool|stuhl|feces|faeces|heces|selles|feci|saliva|sweat)";
/** A cell that is a fluid and nothing else ("Urine", "CSF"). */
export const OTHER_FLUID = new RegExp(`^${FLUID}$`, "i");
const FLUID_IN = new RegExp(String.raw`(?<!\p{L})${FLUID}(?!\p{L})`, "iu");
// A heading of a section of blood's results, which ends the section of another fluid above it.
const BLOOD = /^(?:serum|plasma|(?:whole )?blood|serum\s*\/\s*plasma)$/i;
const URINALYSIS = /(?<!\p{L})urinalys[ie]s(?!\p{L})/iu;
// The parts of a urinalysis ("Microscopic"), which neither open a section nor end one.
const PART_OF_URINALYSIS = /^(?:macroscopic|microscopic|microscopy|dipstick|sediment|(?:physical|chemical|macroscopic|microscopic) (?:examination|exam))$/i;
// Words a fluid's heading may print beside the fluid ("URINE ROUTINE EXAMINATION", "CSF Analysis", "Urine Microscopy").
const FLUID_HEADING_WORDS = new Set(
  [
    "analysis examination exam routine complete general full microscopy microscopic macroscopic dipstick sediment chemistries studies tests profile panel report collection timed r/e",
    "examen esame análisis analisis exame badanie ogólne rozbor tam tahlili tahlil анализ общий εξέταση γενική generale completo completa de des delle della di del da",
  ].flatMap((line) => line.split(" ")),
);
const fluidHeading = (text: string) => {
  const fluid = FLUID_IN.exec(text);
  const rest = fluid ? (text.slice(0, fluid.index) + " " + text.slice(fluid.index + fluid[0].length)).trim().toLowerCase() : "";
  return fluid && rest !== "" && rest.split(/[\s,&-]+/).every((word) => word === "" || FLUID_HEADING_WORDS.has(word)) ? asWritten(fluid[0]) : undefined;
};
// A heading prints no number but a collection's hours ("24-hour urine"), and a few words.
const HEADING_WORDS = 5;
const MAX_HEADING = 80;
// With its collection date set apart at the far side of the page.
const MAX_DATED_HEADING = 200;

/** The name with the fluid `fluid`, unless the name says a fluid already ("Urine Creatinine"). */
export function namedWithFluid(name: string, fluid: string | undefined): string {
  return fluid && name && !FLUID_IN.test(name) && !URINALYSIS.test(name) ? `${name}, ${fluid}` : name;
}

// The fluid as a name writes it where a heading declines it ("moczu" of "Badanie ogólne moczu" is "Mocz").
const DECLINED: Readonly<Record<string, string>> = { moczu: "Mocz", moči: "Moč", мочи: "Моча", ούρων: "Ούρα" };
// A heading in capitals gives its fluid as a name writes it ("URINE" gives "Urine"); a short form stays ("CSF").
// A random and a spot urine are one specimen, and a day's collection another: each is written one way, so that a test's trend goes on whatever its heading printed.
const COLLECTED: ReadonlyArray<readonly [RegExp, string]> = [
  [/^(?:spot|random) urine$/i, "Urine"],
  [/^24[- ]?h(?:ou)?r urine$/i, "24-hour urine"],
];
const asWritten = (fluid: string) =>
  DECLINED[fluid.toLowerCase()] ??
  COLLECTED.find(([form]) => form.test(fluid))?.[1] ??
  (fluid.length > 3 && fluid === fluid.toUpperCase() ? fluid[0] + fluid.slice(1).toLowerCase() : fluid);

/**
 * The fluid the section under a heading line is of ("URINE CHEMISTRY",
 * "Urinalysis", "24-hour urine", "CSF"); null for the heading of a section
 * of blood or of no fluid ("CHEMISTRY"), which ends the one above; undefined
 * for a line that is no heading. `dated`: whether the line prints a
 * collection date, where that was asked of it already.
 */
export function sectionFluid(line: string, dated?: boolean): string | null | undefined {
  return dated === undefined ? fluidOfLine(line) : fluidOf(line, dated);
}

// The text layouts ask each line of a text for its heading's fluid more than once.
const fluidOfLine = memoized((line) => fluidOf(line, undefined));

function fluidOf(line: string, dated: boolean | undefined): string | null | undefined {
  const fluid = headingFluid(line);
  if (fluid !== undefined || line.length > MAX_DATED_HEADING) return fluid;
  const titled = letterheadFluid(line);
  if (titled || !(dated ?? collectedOn(line, null) !== null)) return titled;
  // A heading may print its draw's collection date after it ("URINALYSIS, COMPLETE   Collected: 11/04/2024 10:20").
  const words = line.trim().split(/\s+/);
  for (let cut = 1; cut <= HEADING_WORDS && cut < words.length; cut++) {
    if (isCollectionDateLine(words.slice(cut).join(" "))) return headingFluid(words.slice(0, cut).join(" "));
  }
  return undefined;
}

// A letterhead may print the report's title after the lab's name and a dash,
// with the page's number ("Elmwood Outpatient Laboratory — Urinalysis   Page 1 of 1"):
// a title of a fluid opens its section, and any other leaves the section as it is.
const TITLE_AFTER = /\s[—–|]\s/;
const PAGE_NUMBER = /(?<!\p{L})page \d+(?: of \d+)?(?!\d)/giu;
function letterheadFluid(line: string): string | undefined {
  if (!TITLE_AFTER.test(line)) return undefined;
  return headingFluid(line.replace(PAGE_NUMBER, " ").split(TITLE_AFTER).pop() ?? "") ?? undefined;
}

// A banner at the top of a page may print the report's title at one of its
// ends, set apart from the lab's name, the patient's or the page's number
// ("Elm Street Family Practice · Reference Lab        Urinalysis"). Its title
// of a fluid is that of the table under it, where no other cell of the banner
// is a heading of its own ("HEMATOLOGY      URINALYSIS" heads two panels).
export function bannerSection(cells: readonly string[], id: number): PrintedSection | undefined {
  if (cells.filter((cell) => cell.trim() !== "").length < 2) return undefined;
  const printed = cells.map((cell) => cell.replace(PAGE_NUMBER, " ").trim()).filter((cell) => cell !== "");
  if (printed.length === 0) return undefined;
  const titled = [...new Set([printed[0], printed[printed.length - 1]])].filter((cell) => sectionFluid(cell));
  if (titled.length !== 1) return undefined;
  const [title] = titled;
  if (printed.some((cell) => cell !== title && sectionFluid(cell) !== undefined)) return undefined;
  return { id, heading: title.replace(/\s+/g, " "), fluid: sectionFluid(title)! };
}

function headingFluid(line: string): string | null | undefined {
  // Most lines print a number, and no collection's hours: a plain look first.
  if (/\d/.test(line) && !line.includes("24")) return undefined;
  const trimmed = line.trim();
  if (trimmed.length > MAX_HEADING) return undefined;
  const text = trimmed.replace(/\s+/g, " ");
  if (!text || /\d/.test(text.replace(/24[- ]?h(?:ou)?r/i, "")) || text.split(" ").length > HEADING_WORDS) return undefined;
  if (PART_OF_URINALYSIS.test(text)) return undefined;
  if (OTHER_FLUID.test(text)) return asWritten(text);
  if (BLOOD.test(text)) return null;
  const withWords = fluidHeading(text);
  if (withWords) return withWords;
  if (!isSectionHeading(text)) return undefined;
  const fluid = FLUID_IN.exec(text)?.[0];
  if (fluid) return asWritten(fluid);
  return URINALYSIS.test(text) ? "Urine" : null;
}

/** A section of a report: the heading over its rows, and the fluid other than blood it names, if any. */
export type PrintedSection = { id: number; heading: string; fluid?: string };

/** The section a line opens (a heading of a fluid, or of none, which ends the section above), else `before`. */
export function sectionAfter(line: string, id: number, before: PrintedSection | undefined): PrintedSection | undefined {
  const fluid = sectionFluid(line);
  if (fluid === undefined) return before;
  return fluid === null ? undefined : { id, heading: line.trim().replace(/\s+/g, " "), fluid };
}

// A name that says its fluid: "Urine Creatinine", "Urinalysis Protein", "WBC, UA".
const saysFluid = (name: string) => FLUID_IN.test(name) || URINALYSIS.test(name) || /(?<!\p{L})(?:UA|urinary)(?!\p{L})/iu.test(name);

// A row of the section that is no test of its fluid, or is printed in a unit none of them is, whose heading then
// cannot vouch for the rest ("Ferritin" or "WBC 6.4 x10^9/L" under "URINALYSIS"): what the row is, as a reason says it.
function strangerIn(section: PrintedSection & { fluid: string }, rows: readonly ParsedLabResult[]): string | undefined {
  const ofFluid = (name: string) => (saysFluid(name) ? sameFluid(FLUID_IN.exec(name)?.[0] ?? "urine", section.fluid) : testIn(section.fluid, name) !== undefined);
  const fluid = fluidWord(section.fluid);
  for (const row of rows) {
    if (row.testName.trim() === "") continue;
    // A name the lists do not know, printed in a unit of that fluid's results alone ("Renal Tubular Cells 2 /HPF"), is of the fluid.
    if (!ofFluid(row.testName) && !ownUnit(section.fluid, row.unit)) return `"${row.testName}", which is no test of ${fluid}`;
    if (foreignUnit(section.fluid, row.unit)) return `"${row.testName}" in ${row.unit}, a unit no test of ${fluid} is printed in`;
  }
  return undefined;
}

const fluidWord = (fluid: string) => (fluid.length > 3 ? fluid.toLowerCase() : fluid);

/**
 * The results of a report, each named with the fluid of the section it is
 * printed in where blood has a test of that name ("Creatinine" under "URINE
 * CHEMISTRY" is "Creatinine, Urine"). A heading vouches for its rows only
 * where each of them is a test of its fluid: a report headed "URINALYSIS"
 * may go on to a ferritin, and there a creatinine could be of either, so it
 * is held. A name printed in sections of two fluids goes on with its
 * section's fluid in any case; a test of that fluid alone ("Nitrite"), or of
 * no fluid ("Ferritin"), stays as printed.
 */
export function namedBySections(results: readonly ParsedLabResult[]): ParsedLabResult[] {
  const key = (name: string) => name.trim().toLowerCase();
  const fluidsOf = new Map<string, Set<string>>();
  const rowsOf = new Map<number, ParsedLabResult[]>();
  for (const result of results) {
    // Blood and a urine are two, a urine and a day's collection of urine one: a report telling only these apart may go on to blood's tests.
    fluidsOf.set(key(result.testName), (fluidsOf.get(key(result.testName)) ?? new Set<string>()).add(result.section?.fluid ? fluidKind(result.section.fluid) : ""));
    if (!result.section) continue;
    const rows = rowsOf.get(result.section.id);
    if (rows) rows.push(result);
    else rowsOf.set(result.section.id, [result]);
  }
  // Each section is vouched for once, however many rows it holds.
  const strangers = new Map<number, string | undefined>();
  const strangerOf = (section: PrintedSection & { fluid: string }) => {
    if (!strangers.has(section.id)) strangers.set(section.id, strangerIn(section, rowsOf.get(section.id) ?? []));
    return strangers.get(section.id);
  };
  return results.map(({ section, ...result }) => {
    const fluid = section?.fluid;
    if (!section || !fluid || !result.testName || saysFluid(result.testName)) return result;
    const named = { ...result, testName: namedWithFluid(result.testName, fluid) };
    const unsure = `so whether it was measured in ${fluidWord(fluid)} or in blood cannot be told`;
    // A unit of blood's tests alone under the heading of another fluid ("WBC 6.4 x10^9/L" under "URINALYSIS").
    if (foreignUnit(fluid, result.unit) && testIn(fluid, result.testName) === "shared") {
      return result.heldReason ? result : held(result, `it is printed under "${section.heading}" in ${result.unit}, a unit no test of ${fluidWord(fluid)} is printed in, ${unsure}`);
    }
    if ((fluidsOf.get(key(result.testName))?.size ?? 0) > 1) return named;
    if (testIn(fluid, result.testName) !== "shared") return result;
    const stranger = strangerOf({ ...section, fluid });
    if (!stranger) return named;
    return result.heldReason ? result : held(result, `it is printed under "${section.heading}" beside ${stranger}, ${unsure}`);
  });
}

/**
 * The results of a text of one cell a line, where a heading of a fluid is
 * printed but not where its rows stand (a viewer copies a table's headings
 * after its cells, and a fluid alone on a line may be a cell of the row above
 * it as well): a result blood has a test of that name for is held.
 */
export function heldBesideFluids(results: readonly ParsedLabResult[], lines: readonly string[]): ParsedLabResult[] {
  // The first heading of each fluid printed: a text of thousands of lines may print one on every other.
  const headings = new Map<string, { heading: string; fluid: string }>();
  for (const line of lines) {
    const fluid = sectionFluid(line);
    if (fluid && !headings.has(fluid.toLowerCase())) headings.set(fluid.toLowerCase(), { heading: line.trim().replace(/\s+/g, " "), fluid });
  }
  if (headings.size === 0) return [...results];
  return results.map((result) => {
    const under = [...headings.values()].find(({ fluid }) => testIn(fluid, result.testName) === "shared");
    if (!under || result.heldReason || saysFluid(result.testName)) return result;
    const fluid = fluidWord(under.fluid);
    return held(result, `the report prints "${under.heading}", and a text of one cell a line does not show the rows under it, so whether it was measured in ${fluid} or in blood cannot be told`);
  });
}

/**
 * The results of a report that prints a fluid's name on a line no section's
 * heading is read from (a copy ran "Urinalysis" into the letterhead: "… Reference
 * Lab Urinalysis"), where no section of that fluid was read: among rows under no
 * fluid's heading beside a test of that fluid alone ("Nitrite"), a result in
 * words, in a unit of that fluid's, or of a test blood measures in a panel
 * that does not stand beside it, of a test blood has too is held
 * ("Glucose Negative", "WBC >50 /HPF", "pH 6.5" with no pCO2 may be of urine).
 */
export function heldBesideUnplacedFluid(results: readonly ParsedLabResult[], text: string): ParsedLabResult[] {
  const placed = new Set(results.flatMap(({ section }) => (section?.fluid ? [fluidKind(section.fluid)] : [])));
  // Each fluid's kind, with the fluid and the word that names it as printed ("Urinalysis" of urine).
  const unplaced = new Map<string, { fluid: string; printed: string }>();
  const names = results.flatMap(({ testName }) => (testName.trim() ? [testName.trim()] : []));
  for (const line of text.split("\n")) {
    const printed = (FLUID_IN.exec(line) ?? URINALYSIS.exec(line))?.[0];
    // A word set apart from the rest of its line is a banner's title, which the layouts place; a row's name says its own fluid.
    if (!printed || /\S(?:\t| {2,})\S/.test(line.trim()) || names.some((name) => line.trimStart().startsWith(name))) continue;
    const fluid = FLUID_IN.test(printed) ? asWritten(printed) : "Urine";
    if (placed.has(fluidKind(fluid)) || unplaced.has(fluidKind(fluid)) || sectionFluid(line) !== undefined) continue;
    unplaced.set(fluidKind(fluid), { fluid, printed });
  }
  if (unplaced.size === 0) return [...results];
  const beside = new Map<string, string>();
  for (const { section, testName } of results) {
    if (section?.fluid || saysFluid(testName)) continue;
    for (const [kind, { fluid }] of unplaced) if (!beside.has(kind) && testIn(fluid, testName) === "only") beside.set(kind, testName.trim());
  }
  return results.map((result) => {
    if (result.section?.fluid || result.heldReason || !result.testName || saysFluid(result.testName)) return result;
    // A number may be blood's; a word or a grade ("Negative", "Trace", "1+"), a number in a unit of the fluid's alone ("/HPF"),
    // or one of a test blood measures in a panel that does not stand beside it (a pH with no pCO2), its test of blood does not print.
    const ofFluid = (fluid: string) => result.value === null || ownUnit(fluid, result.unit) || !mayBeOfBlood(result.testName, names);
    const [kind, named] = [...unplaced].find(([each, { fluid }]) => beside.has(each) && testIn(fluid, result.testName) === "shared" && ofFluid(fluid)) ?? [];
    if (!kind || !named) return result;
    const fluid = fluidWord(named.fluid);
    return held(result, `the report prints "${named.printed}" where no heading of its rows stands, and "${beside.get(kind)}" beside this row is a test of ${fluid} alone, so whether it was measured in ${fluid} or in blood cannot be told`);
  });
}
