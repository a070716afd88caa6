// Times one search keystroke on the medical timeline (filter 2,000 events and
// render the first page of the list) and the provider text parser over pastes at
// its cap (ordinary cards and the runs its patterns could backtrack over), each
// next to a plain filter over the same events.
import { renderToStaticMarkup } from "react-dom/server";
import { MemoryRouter } from "react-router";
import { EventList } from "../components/records/timeline/EventList";
import { TimelineView } from "../components/records/timeline/TimelineView";
import { PROVIDER_PARSER_CONFIG } from "../lib/records/providers/parser/providerPatterns";
import { MAX_PARSE_CHARS, SmartTextParser } from "../lib/records/providers/parser/smartTextParser";
import type { MedicalEvent } from "../lib/records/timeline/medicalEvent";
import { ALL_TYPES, filterEvents } from "../lib/records/timeline/view";
import { random, medianMs } from "./measure";

const TYPES = ["diagnosis", "surgery", "hospitalization", "treatment", "test", "medication", "dismissed_findings"];
const TITLES = ["Migraine", "Appendectomy", "ER visit", "Physical therapy", "Blood panel", "Started metformin", "Told it was stress"];
const PROVIDERS = ["Heart Cardiology Associates", "Dr. Lee", "City Hospital", "Dr. Ortiz", ""];

function events(count: number, rand: () => number): MedicalEvent[] {
  return Array.from({ length: count }, (_, i) => {
    const year = 2000 + Math.floor(rand() * 26);
    const month = String(1 + Math.floor(rand() * 12)).padStart(2, "0");
    return {
      id: `medical-${i}`,
      type: TYPES[i % TYPES.length],
      title: `${TITLES[i % TITLES.length]} ${i}`,
      date: `${year}-${month}-15`,
      provider: PROVIDERS[Math.floor(rand() * PROVIDERS.length)] || undefined,
      description: rand() < 0.4 ? "Follow-up in three months; discussed cardio exercise" : "",
      status: "active",
      tags: [],
      createdAt: "",
      updatedAt: "",
    };
  });
}

function report(name: string, size: string, workMs: number, plainMs: number) {
  console.log(`${name}: ${size} — ${workMs.toFixed(3)} ms, plain filter ${plainMs.toFixed(3)} ms, ratio ${(workMs / plainMs).toFixed(1)}x`);
}

const all = events(2000, random(19));
const noop = () => {};
const plain = medianMs(50, () => all.filter((e) => e.title.toLowerCase().includes("cardio")));

const listKeystroke = medianMs(20, () => {
  const shown = filterEvents(all, { search: "cardio", type: ALL_TYPES });
  return renderToStaticMarkup(
    <MemoryRouter>
      <EventList events={shown} selection="cardio" selecting={false} selected={new Set()} onToggle={noop} onEdit={noop} onDelete={noop} />
    </MemoryRouter>,
  );
});
report("timeline search keystroke, list shown", "2,000 events", listKeystroke, plain);
console.log(`timeline search keystroke at 2,000 events: ${listKeystroke.toFixed(1)} ms (goal: at most 50 ms)`);

const timelineKeystroke = medianMs(20, () =>
  renderToStaticMarkup(
    <MemoryRouter>
      <TimelineView events={filterEvents(all, { search: "", type: "diagnosis" })} selection="diagnosis" onEdit={noop} />
    </MemoryRouter>,
  ),
);
report("timeline type filter, year-month view shown", "2,000 events", timelineKeystroke, plain);

const card = (i: number) => `Dr. Maria Lopez ${i}, MD Internal Medicine Phone: (206) 555-0100 123 Main Street, Seattle, WA 98101 `;
const WORDS = ["Lorem", "Ipsum", "Dolor", "Sitamet", "Consect", "Adipis", "Tempor", "Magna", "Aliqua"];
const atCap = (make: (i: number) => string) => Array.from({ length: MAX_PARSE_CHARS }, (_, i) => make(i)).join("").slice(0, MAX_PARSE_CHARS);
const PASTES: [string, string][] = [
  ["provider cards", atCap((i) => (i % 100 === 0 ? card(i / 100) + "\n" : ""))],
  ["one run of digits", "Smith, John MD " + "5".repeat(MAX_PARSE_CHARS)],
  ["capitalised words without punctuation", atCap((i) => WORDS[i % WORDS.length] + " ")],
  ["one endless word", "B" + "e".repeat(MAX_PARSE_CHARS)],
  ["single capitals", atCap(() => "A ")],
];
const parser = new SmartTextParser(PROVIDER_PARSER_CONFIG);
let slowest = 0;
for (const [name, text] of PASTES) {
  const ms = medianMs(5, () => parser.parse(text));
  slowest = Math.max(slowest, ms);
  report("provider parser", `${MAX_PARSE_CHARS.toLocaleString("en-US")}-character paste, ${name}`, ms, plain);
}
console.log(`provider parser, slowest paste at the cap: ${slowest.toFixed(1)} ms (goal: at most 100 ms)`);
