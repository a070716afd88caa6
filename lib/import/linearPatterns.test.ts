// Every pattern the document and lab readers run does work in proportion
// to its input: searched through long runs of the marks reports and pastes
// are made of (blanks, points, dashes, digits, letters and their mixes), the
// steps it takes grow with the run, never with its square. One pattern that
// backtracks over a long pasted line freezes the page for minutes.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import ts from "typescript";
import "@/tests/support/promiseResolvers";
import "@/tests/support/domParser";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { StepLimit, stepCounter } from "@/tests/support/patternSteps";
import { quietModelTests } from "@/tests/support/quietModel";

vi.mock("@/lib/documents/pdfReader", () => ({ loadPdfReader: () => import("pdfjs-dist/legacy/build/pdf.mjs") }));

quietModelTests();

const READERS = ["lib/labs", "lib/documents", "lib/import"];
const isReaderFile = (path: string) => /\.tsx?$/.test(path) && !/\.test\.tsx?$/.test(path);
const READER_FRAME = new RegExp(String.raw`/(?:${READERS.join("|")})/.+\.tsx?:\d+`);

function readerFiles(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? readerFiles(path) : isReaderFile(path) ? [path] : [];
  });
}

type Found = { pattern: RegExp; origin: string };

// The pattern literals of the readers' source.
function literals(): Found[] {
  const found: Found[] = [];
  for (const file of READERS.flatMap(readerFiles)) {
    const source = ts.createSourceFile(file, readFileSync(file, "utf8"), ts.ScriptTarget.Latest, true);
    const visit = (node: ts.Node) => {
      if (node.kind === ts.SyntaxKind.RegularExpressionLiteral) {
        const text = node.getText(source);
        const end = text.lastIndexOf("/");
        const line = source.getLineAndCharacterOfPosition(node.getStart(source)).line + 1;
        found.push({ pattern: new RegExp(text.slice(1, end), text.slice(end + 1)), origin: `${file}:${line}` });
      }
      node.forEachChild(visit);
    };
    visit(source);
  }
  return found;
}

// The patterns the readers build at run time, caught as they are made
// while the readers load and read a few reports.
async function builtPatterns(lines: string[]): Promise<Found[]> {
  const built: Found[] = [];
  const Original = RegExp;
  globalThis.RegExp = new Proxy(Original, {
    construct(target, args, newTarget) {
      const made = Reflect.construct(target, args, newTarget) as RegExp;
      const caller = new Error().stack?.split("\n")[2] ?? "";
      const origin = READER_FRAME.exec(caller);
      if (origin) built.push({ pattern: made, origin: origin[0].slice(1) });
      return made;
    },
  });
  const quiet = vi.spyOn(console, "info").mockImplementation(() => {});
  try {
    const { readDocument } = await import("./readDocument");
    const { LAB_CORPUS, fixtureFile } = await import("@/tests/support/labCorpus");
    for (const fixture of LAB_CORPUS.filter((_, index) => index % 4 === 0)) {
      const file = fixtureFile(fixture);
      const reading = await readDocument(Buffer.from(file.bytes).toString("base64"), file.type, file.name, { mode: "lab", aiEnabled: false });
      lines.push(...reading.text.split("\n").slice(0, 12));
    }
  } finally {
    globalThis.RegExp = Original;
    quiet.mockRestore();
  }
  return built;
}

// Runs of what reports print, and an end that stops a match. A sticky
// pattern is tried once where the lexer stands, so one try must be linear;
// any other is searched from every start, as the engine searches.
const PUMPS = [" ", ".", "-", " - ", "1", "a", "A", "\t", "_", "…", "=", ":", "1.", "1 ", "a ", ". ", ",", "/", "\n", "a1", "1,", "-1", "(", "1-", "aA", "a.", "* ", " :", "1 a ", "a -", "– ", "<1", "H "];
const ENDS = ["", "!"];
const SHORT = 2_000;
const LONG = 2 * SHORT;
// A linear search takes about twice the steps on twice the input; one that
// backtracks over the run takes four times (or more).
const GROWTH = 3;
// Past this many steps a character the search has gone wild.
const STEPS_PER_CHARACTER = 400;

const run = (pump: string, length: number, end: string) => pump.repeat(Math.ceil(length / pump.length)) + end;

/** How the steps grow from a short run to one twice as long, or undefined when they stay linear. */
function growth(pattern: RegExp, pump: string, end: string): string | undefined {
  const counter = stepCounter(pattern);
  const limit = STEPS_PER_CHARACTER * LONG;
  try {
    const short = counter.count(run(pump, SHORT, end), limit);
    const long = counter.count(run(pump, LONG, end), limit);
    return long > GROWTH * short ? `${short} → ${long} steps` : undefined;
  } catch (error) {
    if (!(error instanceof StepLimit)) throw error;
    return `over ${limit} steps`;
  }
}

let patterns: Found[] = [];
// Lines of real reports, on which the machine must find what the engine finds.
const lines: string[] = [];
beforeAll(async () => {
  const distinct = new Map<string, Found>();
  for (const found of [...literals(), ...(await builtPatterns(lines))]) {
    if (!distinct.has(found.pattern.toString())) distinct.set(found.pattern.toString(), found);
  }
  patterns = [...distinct.values()];
}, 120_000);

describe("the readers' patterns", () => {
  it("are found in the source and as built", () => {
    expect(patterns.length).toBeGreaterThan(300);
  });

  it("are counted by a machine that finds what the engine finds", () => {
    const differ: string[] = [];
    for (const { pattern } of patterns) {
      const counter = stepCounter(pattern);
      for (const line of lines) {
        pattern.lastIndex = 0;
        const found = pattern.exec(line);
        const expected = found ? [found.index, found.index + found[0].length] : null;
        if (JSON.stringify(counter.firstMatch(line)) !== JSON.stringify(expected)) differ.push(`${pattern} on ${JSON.stringify(line)}`);
      }
    }
    expect(lines.length).toBeGreaterThan(100);
    expect(differ).toEqual([]);
  });

  it("search long runs in steps proportional to the run", () => {
    const slow: string[] = [];
    for (const { pattern, origin } of patterns) {
      // The first run that shows it is enough.
      runs: for (const pump of PUMPS) {
        for (const end of ENDS) {
          const found = growth(pattern, pump, end);
          if (found === undefined) continue;
          slow.push(`${origin} ${pattern} on ${JSON.stringify(pump)}… ${JSON.stringify(end)}: ${found}`);
          break runs;
        }
      }
    }
    expect(slow).toEqual([]);
  }, 600_000);
});

// Patterns that froze the page on a long pasted line: the count sees them grow.
describe.each([
  [/(?:\.{2,}|…+|_{2,}|\s=)[\s.…_=]*$/u, ".", "x"],
  [/(?:[\s:]|\s[-–—]+)+$/, " - ", "x"],
  [/(?:^\s*|\t| {2,})(?:page|seite)\s+\d+\s*$/i, " ", ""],
  [/(?<=[.,]\d+)\+/u, "1", ""],
])("a pattern that backtracks over its run (%s)", (pattern, pump, end) => {
  it("is found", () => expect(growth(pattern, pump, end)).toBeDefined());
});
