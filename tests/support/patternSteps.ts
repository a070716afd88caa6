// Counts the work a backtracking engine does to search a text with a
// pattern, so that tests can tell a pattern whose work grows with the
// square (or worse) of its input from one that stays linear, without
// timing anything. The pattern is compiled to a small backtracking machine
// of the kind the browsers' engines are: every instruction it carries out
// is a step, and a search tries each start in turn as theirs do. Each
// character is tested by the engine itself (a one-character pattern of the
// same flags), so classes, properties and case folding mean what they mean
// there.
import { RegExpParser } from "@eslint-community/regexpp";
import type { AST } from "@eslint-community/regexpp";

type Test = (char: string) => boolean;
type Instruction =
  | { op: "char"; test: Test }
  | { op: "split"; first: number; second: number }
  | { op: "jump"; to: number }
  | { op: "save"; slot: number }
  | { op: "edge"; kind: "start" | "end" | "word" | "notWord" }
  | { op: "look"; program: Program; negate: boolean }
  | { op: "backref"; group: number }
  | { op: "mark"; register: number }
  | { op: "progress"; register: number }
  | { op: "match" };
type Program = { code: Instruction[]; backward: boolean };

export class StepLimit extends Error {}

const LINE_END = /[\n\r\u2028\u2029]/;
const WORD = /\w/;

class Compiler {
  registers = 0;
  private readonly tests = new Map<string, Test>();
  constructor(private readonly flags: string) {}

  // One character, tested by the engine with the pattern's own flags.
  private test(raw: string): Test {
    let test = this.tests.get(raw);
    if (!test) {
      const single = new RegExp(`^(?:${raw})$`, this.flags.replace(/[gyd]/g, ""));
      const known = new Map<string, boolean>();
      test = (char) => {
        let answer = known.get(char);
        if (answer === undefined) known.set(char, (answer = single.test(char)));
        return answer;
      };
      this.tests.set(raw, test);
    }
    return test;
  }

  program(alternatives: readonly AST.Alternative[], backward: boolean): Program {
    const code: Instruction[] = [];
    this.alternatives(alternatives, code, backward);
    code.push({ op: "match" });
    return { code, backward };
  }

  private alternatives(alternatives: readonly AST.Alternative[], code: Instruction[], backward: boolean) {
    const jumps: Array<{ op: "jump"; to: number }> = [];
    alternatives.forEach((alternative, index) => {
      const last = index === alternatives.length - 1;
      const split = last ? undefined : { op: "split" as const, first: code.length + 1, second: -1 };
      if (split) code.push(split);
      const elements = backward ? [...alternative.elements].reverse() : alternative.elements;
      for (const element of elements) this.element(element, code, backward);
      if (split) {
        const jump = { op: "jump" as const, to: -1 };
        code.push(jump);
        jumps.push(jump);
        split.second = code.length;
      }
    });
    for (const jump of jumps) jump.to = code.length;
  }

  private element(node: AST.Element, code: Instruction[], backward: boolean): void {
    switch (node.type) {
      case "Character":
      case "CharacterClass":
      case "ExpressionCharacterClass":
        code.push({ op: "char", test: this.test(node.raw) });
        return;
      case "CharacterSet":
        code.push({ op: "char", test: this.test(node.raw) });
        return;
      case "Group":
        this.alternatives(node.alternatives, code, backward);
        return;
      case "CapturingGroup": {
        const index = groupIndex(node);
        code.push({ op: "save", slot: index * 2 + (backward ? 1 : 0) });
        this.alternatives(node.alternatives, code, backward);
        code.push({ op: "save", slot: index * 2 + (backward ? 0 : 1) });
        return;
      }
      case "Backreference":
        code.push({ op: "backref", group: typeof node.ref === "number" ? node.ref : groupIndex(node.resolved as AST.CapturingGroup) });
        return;
      case "Assertion":
        if (node.kind === "start" || node.kind === "end") code.push({ op: "edge", kind: node.kind });
        else if (node.kind === "word") code.push({ op: "edge", kind: node.negate ? "notWord" : "word" });
        else if (node.kind === "lookahead" || node.kind === "lookbehind")
          code.push({ op: "look", program: this.program(node.alternatives, node.kind === "lookbehind"), negate: node.negate });
        return;
      case "Quantifier":
        this.quantifier(node, code, backward);
        return;
      default:
        throw new Error(`no step count for ${(node as AST.Node).raw}`);
    }
  }

  // {min,max}: min copies, then up to max − min optional ones, or a loop
  // that fails an iteration matching nothing, as the engines do.
  private quantifier(node: AST.Quantifier, code: Instruction[], backward: boolean) {
    for (let count = 0; count < node.min; count++) this.element(node.element, code, backward);
    const optional = (body: () => void) => {
      const split = { op: "split" as const, first: code.length + 1, second: -1 };
      code.push(split);
      body();
      split.second = code.length;
      if (!node.greedy) [split.first, split.second] = [split.second, split.first];
    };
    if (node.max === Infinity) {
      const register = this.registers++;
      const loop = code.length;
      optional(() => {
        code.push({ op: "mark", register });
        this.element(node.element, code, backward);
        code.push({ op: "progress", register });
        code.push({ op: "jump", to: loop });
      });
      return;
    }
    const exits: Array<{ op: "split"; first: number; second: number }> = [];
    for (let count = node.min; count < node.max; count++) {
      const split = { op: "split" as const, first: code.length + 1, second: -1 };
      code.push(split);
      exits.push(split);
      this.element(node.element, code, backward);
    }
    for (const split of exits) {
      split.second = code.length;
      if (!node.greedy) [split.first, split.second] = [split.second, split.first];
    }
  }
}

function groupIndex(group: AST.CapturingGroup): number {
  let index = 0;
  let found = 0;
  const visit = (node: AST.Node) => {
    if (node.type === "CapturingGroup") {
      index++;
      if (node === group) found = index;
    }
    for (const child of children(node)) visit(child);
  };
  let root: AST.Node = group;
  while (root.parent) root = root.parent;
  visit(root);
  return found;
}

function children(node: AST.Node): AST.Node[] {
  if ("alternatives" in node) return node.alternatives;
  if ("elements" in node && node.type === "Alternative") return node.elements;
  if (node.type === "Quantifier") return [node.element];
  return [];
}

export type PatternSteps = {
  count: (text: string, limit: number) => number;
  /** Where the first match starts and ends, as the machine finds it; null for none. */
  firstMatch: (text: string) => [number, number] | null;
};

/**
 * A step counter for `pattern`: `count` searches a text as a global search
 * does (every match, start after start), and throws `StepLimit` past
 * `limit` steps.
 */
export function stepCounter(pattern: RegExp): PatternSteps {
  const parsed = new RegExpParser({ ecmaVersion: 2025 }).parsePattern(pattern.source, 0, pattern.source.length, {
    unicode: pattern.unicode,
    unicodeSets: pattern.flags.includes("v"),
  });
  const compiler = new Compiler(pattern.flags);
  const main = compiler.program(parsed.alternatives, false);
  const wide = pattern.unicode || pattern.flags.includes("v");
  const { multiline, sticky, global } = pattern;
  const search = (text: string, limit: number, onMatch: (start: number, end: number) => boolean): number => {
    let steps = 0;
    const charAt = (at: number, backward: boolean): string | undefined => {
      if (backward ? at <= 0 : at >= text.length) return undefined;
      if (!wide) return text[backward ? at - 1 : at];
      const point = backward ? text.codePointAt(at - 2 >= 0 && text.charCodeAt(at - 1) >= 0xdc00 && text.charCodeAt(at - 1) < 0xe000 ? at - 2 : at - 1)! : text.codePointAt(at)!;
      return String.fromCodePoint(point);
    };
    const isWord = (at: number) => at >= 0 && at < text.length && WORD.test(text[at]);
    const run = (program: Program, start: number, slots: number[], registers: number[]): number => {
      const { code, backward } = program;
      // Threads to come back to: [pc, position], or an undo of a slot or register [−1, index, old value, which].
      const stack: number[][] = [];
      let pc = 0;
      let at = start;
      for (;;) {
        if (++steps > limit) throw new StepLimit();
        const instruction = code[pc];
        let fail = false;
        switch (instruction.op) {
          case "char": {
            const char = charAt(at, backward);
            if (char === undefined || !instruction.test(char)) fail = true;
            else {
              at += backward ? -char.length : char.length;
              pc++;
            }
            break;
          }
          case "split":
            stack.push([instruction.second, at]);
            pc = instruction.first;
            break;
          case "jump":
            pc = instruction.to;
            break;
          case "save":
            stack.push([-1, instruction.slot, slots[instruction.slot], 0]);
            slots[instruction.slot] = at;
            pc++;
            break;
          case "mark":
            stack.push([-1, instruction.register, registers[instruction.register], 1]);
            registers[instruction.register] = at;
            pc++;
            break;
          case "progress":
            if (registers[instruction.register] === at) fail = true;
            else pc++;
            break;
          case "edge": {
            const before = at > 0 ? text[at - 1] : undefined;
            const after = at < text.length ? text[at] : undefined;
            const holds =
              instruction.kind === "start"
                ? at === 0 || (multiline && before !== undefined && LINE_END.test(before))
                : instruction.kind === "end"
                  ? at === text.length || (multiline && after !== undefined && LINE_END.test(after))
                  : (isWord(at - 1) !== isWord(at)) === (instruction.kind === "word");
            if (holds) pc++;
            else fail = true;
            break;
          }
          case "look": {
            const found = run(instruction.program, at, [...slots], [...registers]) >= 0;
            if (found === instruction.negate) fail = true;
            else pc++;
            break;
          }
          case "backref": {
            const [from, to] = [slots[instruction.group * 2], slots[instruction.group * 2 + 1]];
            const captured = from === undefined || to === undefined ? "" : text.slice(from, to);
            steps += captured.length;
            const here = backward ? text.slice(at - captured.length, at) : text.slice(at, at + captured.length);
            if (here.length !== captured.length || (pattern.ignoreCase ? here.toLowerCase() !== captured.toLowerCase() : here !== captured)) fail = true;
            else {
              at += backward ? -captured.length : captured.length;
              pc++;
            }
            break;
          }
          case "match":
            return at;
        }
        if (!fail) continue;
        for (;;) {
          const thread = stack.pop();
          if (!thread) return -1;
          if (thread[0] >= 0) {
            [pc, at] = thread;
            break;
          }
          (thread[3] === 0 ? slots : registers)[thread[1]] = thread[2];
        }
      }
    };
    for (let start = 0; start <= text.length; ) {
      const end = run(main, start, [], []);
      if (sticky && end < 0) break;
      if (end >= 0 && !onMatch(start, end)) break;
      if (end > start) start = end;
      else start += wide && (text.codePointAt(start) ?? 0) > 0xffff ? 2 : 1;
    }
    return steps;
  };
  return {
    count: (text, limit) => search(text, limit, () => global),
    firstMatch(text) {
      let found: [number, number] | null = null;
      search(text, Infinity, (start, end) => {
        found = [start, end];
        return false;
      });
      return found;
    },
  };
}
