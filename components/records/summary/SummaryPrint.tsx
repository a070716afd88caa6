// The print copy of the medical summary: hidden on screen, the only thing on
// the page when printing, black on white whatever the theme. User text is
// rendered as text, never as markup.
import { createPortal } from "react-dom";
import type { CSSProperties, ReactNode } from "react";
import { formatSummaryDate, type MedicalSummary } from "@/lib/records/summary/summary";

export const CLOSING_SENTENCE = "Condensed summary generated from Quorvane. Not a complete medical record — verify against source documentation.";

// Themes paint headings with clipped-background gradient text and shadows,
// which would print as a faint ghost: every element gets solid dark ink.
const PRINT_RULES = `
.quorv-summary-print { display: none; }
@media print {
  html, body { background: #fff !important; }
  body > :not(.quorv-summary-print) { display: none !important; }
  .quorv-summary-print { display: block !important; position: absolute; top: 0; left: 0; width: 100%; padding: 0.4in; box-sizing: border-box; }
  .quorv-summary-print, .quorv-summary-print * { font-family: system-ui, sans-serif !important; }
  .quorv-summary-print * { visibility: visible !important; color: #111 !important; -webkit-text-fill-color: #111 !important;
    background: none !important; background-image: none !important; text-shadow: none !important; }
  .quorv-summary-print .muted { color: #444 !important; -webkit-text-fill-color: #444 !important; }
  .quorv-summary-print .faint { color: #555 !important; -webkit-text-fill-color: #555 !important; }
  .quorv-summary-print .closing { color: #666 !important; -webkit-text-fill-color: #666 !important; }
}`;

const item: CSSProperties = { display: "flex", justifyContent: "space-between", fontSize: 12, lineHeight: 1.5 };
const date: CSSProperties = { color: "#444", whiteSpace: "nowrap", marginLeft: 12 };

function Section({ title, empty, children }: { title: string; empty: boolean; children: ReactNode }) {
  return (
    <section style={{ marginBottom: 14, breakInside: "avoid" }}>
      <h2 style={{ fontSize: 11, fontWeight: 700, textTransform: "uppercase", letterSpacing: "0.05em", borderBottom: "1px solid #999", margin: "0 0 4px" }}>
        {title}
      </h2>
      {empty ? <p className="faint" style={{ fontSize: 12, fontStyle: "italic", color: "#555", margin: 0 }}>None recorded.</p> : children}
    </section>
  );
}

const STATUS_TEXT: Record<string, string> = { needs_review: "needs review", resolved: "resolved" };

export function SummaryPrint({ summary, generated }: { summary: MedicalSummary; generated: string }) {
  const { header, diagnoses, surgical, medications, family } = summary;
  return createPortal(
    <div className="quorv-summary-print" style={{ fontFamily: "system-ui, sans-serif", color: "#111", maxWidth: "7.5in" }}>
      <style>{PRINT_RULES}</style>
      <header style={{ borderBottom: "2px solid #111", paddingBottom: 8, marginBottom: 14 }}>
        <div style={{ display: "flex", justifyContent: "space-between", alignItems: "baseline" }}>
          <span style={{ fontSize: 22, fontWeight: 700 }}>{header.displayName}</span>
          <span className="faint" style={{ fontSize: 10, color: "#555" }}>Generated {generated}</span>
        </div>
        <div className="muted" style={{ fontSize: 11, color: "#444", display: "flex", gap: 16 }}>
          {header.legalName && <span>Legal name: {header.legalName}</span>}
          {header.birthDate && (
            <span>
              DOB: {formatSummaryDate(header.birthDate)}
              {header.age !== undefined && ` (age ${header.age})`}
            </span>
          )}
        </div>
      </header>
      <Section title="Diagnoses & Conditions" empty={diagnoses.length === 0}>
        {diagnoses.map((event) => (
          <div key={event.id} style={item}>
            <span>
              <strong>{event.title}</strong>
              {STATUS_TEXT[event.status] && <span className="faint" style={{ color: "#555" }}> ({STATUS_TEXT[event.status]})</span>}
            </span>
            <span style={date}>{formatSummaryDate(event.date)}</span>
          </div>
        ))}
      </Section>
      <Section title="Surgical & Hospital History" empty={surgical.length === 0}>
        {surgical.map((event) => (
          <div key={event.id} style={item}>
            <span>{event.title}</span>
            <span style={date}>{formatSummaryDate(event.date)}</span>
          </div>
        ))}
      </Section>
      <Section title="Current Medications" empty={medications.length === 0}>
        {medications.map((med) => (
          <div key={med.id} style={item}>
            <span>
              <strong>{med.name}</strong>
              <span className="muted" style={{ color: "#444" }}>
                {med.dose && ` — ${med.dose}`}
                {med.condition && ` · for ${med.condition}`}
              </span>
            </span>
          </div>
        ))}
      </Section>
      <Section title="Family History" empty={family.length === 0}>
        {family.map((entry) => (
          <div key={entry.id} style={item}>
            <span>
              <strong>{entry.relation}:</strong> {entry.condition}
              <span className="muted" style={{ color: "#444" }}>
                {entry.ageOfOnset && ` (onset ${entry.ageOfOnset})`}
                {entry.note && ` — ${entry.note}`}
              </span>
            </span>
          </div>
        ))}
      </Section>
      <p className="closing" style={{ fontSize: 9, color: "#666", borderBottom: "1px solid #ccc", marginTop: 18, paddingBottom: 4 }}>
        {CLOSING_SENTENCE}
      </p>
    </div>,
    document.body,
  );
}
