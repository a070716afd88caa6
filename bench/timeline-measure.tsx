// Times one search keystroke on the medical timeline (filter, group and
// render the list of 2,000 events) and one parse of a 20,000-character
// provider paste, each next to a plain filter over the same events.
import { renderToStaticMarkup } from "react-dom/server";
import { MemoryRouter } from "react-router";
import { EventList } from "../components/records/timeline/EventList";
import { TimelineView } from "../components/records/timeline/TimelineView";
import { PROVIDER_PARSER_CONFIG } from "../lib/records/providers/parser/providerPatterns";
import { SmartTextParser } from "../lib/records/providers/parser/smartTextParser";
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
      <EventList events={shown} selecting={false} selected={new Set()} onToggle={noop} onEdit={noop} onDelete={noop} />
    </MemoryRouter>,
  );
});
report("timeline search keystroke, list shown", "2,000 events", listKeystroke, plain);

const timelineKeystroke = medianMs(20, () =>
  renderToStaticMarkup(
    <MemoryRouter>
      <TimelineView events={filterEvents(all, { search: "", type: "diagnosis" })} onEdit={noop} />
    </MemoryRouter>,
  ),
);
report("timeline type filter, year-month view shown", "2,000 events", timelineKeystroke, plain);

const paste = Array.from({ length: 400 }, (_, i) => `Dr. Maria Lopez ${i}, MD Internal Medicine Phone: (206) 555-0100 123 Main Street, Seattle, WA 98101 `)
  .join("\n")
  .slice(0, 20_000);
const parser = new SmartTextParser(PROVIDER_PARSER_CONFIG);
report("provider parser", "20,000-character paste", medianMs(20, () => parser.parse(paste)), plain);
const digits = "Smith, John MD " + "5".repeat(20_000);
report("provider parser", "20,000-digit run", medianMs(5, () => parser.parse(digits)), plain);
