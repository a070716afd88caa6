// Fluids other than blood a result may be of. A creatinine of urine is
// another test than the one of serum printed under the same name: the fluid
// goes on with the name where the report prints it, in a column of its own
// or as the heading of the section the row is under.
import { isSectionHeading } from "./wrappedNames";

const FLUID =
  "(?:(?:spot |random |24[- ]?h(?:ou)?r )?urine|urin|harn|spontanurin|sammelurin|csf|cerebrospinal fluid|liquor|(?:pleural|peritoneal|ascitic|synovial|amniotic) fluid|stool|stuhl|feces|faeces|saliva|sweat)";
/** A cell that is a fluid and nothing else ("Urine", "CSF"). */
export const OTHER_FLUID = new RegExp(`^${FLUID}$`, "i");
const FLUID_IN = new RegExp(String.raw`(?<!\p{L})${FLUID}(?!\p{L})`, "iu");
// A heading of a section of blood's results, which ends the section of another fluid above it.
const BLOOD = /^(?:serum|plasma|(?:whole )?blood|serum\s*\/\s*plasma)$/i;
const URINALYSIS = /(?<!\p{L})urinalys[ie]s(?!\p{L})/iu;
// A heading prints no number but a collection's hours ("24-hour urine"), and a few words.
const HEADING_WORDS = 5;

/** The name with the fluid `fluid`, unless the name says a fluid already ("Urine Creatinine"). */
export function namedWithFluid(name: string, fluid: string | undefined): string {
  return fluid && name && !FLUID_IN.test(name) && !URINALYSIS.test(name) ? `${name}, ${fluid}` : name;
}

// A heading in capitals gives its fluid as a name writes it ("URINE" gives "Urine"); a short form stays ("CSF").
const asWritten = (fluid: string) => (fluid.length > 3 && fluid === fluid.toUpperCase() ? fluid[0] + fluid.slice(1).toLowerCase() : fluid);

/**
 * The fluid the section under a heading line is of ("URINE CHEMISTRY",
 * "Urinalysis", "24-hour urine", "CSF"); null for the heading of a section
 * of blood or of no fluid ("CHEMISTRY"), which ends the one above; undefined
 * for a line that is no heading.
 */
export function sectionFluid(line: string): string | null | undefined {
  const text = line.trim().replace(/\s+/g, " ");
  if (!text || /\d/.test(text.replace(/24[- ]?h(?:ou)?r/i, "")) || text.split(" ").length > HEADING_WORDS) return undefined;
  if (OTHER_FLUID.test(text)) return asWritten(text);
  if (BLOOD.test(text)) return null;
  if (!isSectionHeading(text)) return undefined;
  const fluid = FLUID_IN.exec(text)?.[0];
  if (fluid) return asWritten(fluid);
  return URINALYSIS.test(text) ? "Urine" : null;
}

/**
 * The names rows are stored under, each row given with the fluid of the
 * section it is printed under. A name printed in sections of two fluids
 * ("Creatinine" under "SERUM CHEMISTRY" and under "URINE CHEMISTRY") goes
 * on with its section's fluid. Elsewhere a heading cannot say that every
 * row under it is of its fluid (a report headed "URINALYSIS" may go on to
 * a ferritin), and the name stays as printed.
 */
export function namesInSections(rows: readonly { name: string; fluid?: string }[]): string[] {
  const key = (name: string) => name.trim().toLowerCase();
  const fluidsOf = new Map<string, Set<string>>();
  for (const { name, fluid } of rows) fluidsOf.set(key(name), (fluidsOf.get(key(name)) ?? new Set<string>()).add(fluid ?? ""));
  return rows.map(({ name, fluid }) => ((fluidsOf.get(key(name))?.size ?? 0) > 1 ? namedWithFluid(name, fluid) : name));
}
