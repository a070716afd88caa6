// The sections of the safety plan: lists of short texts and lists of
// contacts, each with its editor in edit mode and an encouraging empty line
// outside it.
import { X } from "lucide-react";
import type { ReactNode } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { TextField } from "@/components/trackers/FormControls";
import { Card } from "@/components/ui/Card";
import { formatPhone } from "@/lib/trackers/crisis/phone";
import { withText } from "@/lib/trackers/crisis/safety-plan";
import { useReachOut } from "./useReachOut";

const INPUT = "min-h-11 flex-1 rounded-md border border-input bg-background px-3 py-2 text-sm";

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <Card className="space-y-3 p-4">
      <h3 className="text-lg font-semibold">{title}</h3>
      {children}
    </Card>
  );
}

function EmptyLine({ words }: { words: string }) {
  return (
    <p className="text-sm text-muted-foreground">
      No {words} added yet. Tap <strong>Edit Plan</strong> to add some.
    </p>
  );
}

function RemoveButton({ label, onClick }: { label: string; onClick: () => void }) {
  return (
    <button type="button" aria-label={label} className="inline-flex min-h-11 min-w-11 items-center justify-center rounded-md hover:bg-accent" onClick={onClick}>
      <X aria-hidden className="h-4 w-4" />
    </button>
  );
}

type TextListProps = {
  title: string;
  words: string;
  placeholder: string;
  items: readonly string[];
  editing: boolean;
  draft: string;
  onDraft: (text: string) => void;
  onItems: (items: string[]) => void;
};

export function TextListSection({ title, words, placeholder, items, editing, draft, onDraft, onItems }: TextListProps) {
  const add = () => {
    const next = withText(items, draft);
    if (next.length === items.length) return;
    onItems(next);
    onDraft("");
  };
  return (
    <Section title={title}>
      {items.length === 0 && !editing && <EmptyLine words={words} />}
      {items.length > 0 && (
        <ul className="space-y-1" aria-label={title}>
          {items.map((item) => (
            <li key={item} className="flex items-center justify-between gap-2 rounded-md bg-muted/50 px-3 text-sm">
              <span className="py-2">{item}</span>
              {editing && <RemoveButton label={`Remove ${item}`} onClick={() => onItems(items.filter((i) => i !== item))} />}
            </li>
          ))}
        </ul>
      )}
      {editing && (
        <div className="flex gap-2">
          <input
            className={INPUT}
            value={draft}
            placeholder={placeholder}
            aria-label={placeholder}
            onChange={(e) => onDraft(e.target.value)}
            onKeyDown={(e) => {
              if (e.key !== "Enter") return;
              e.preventDefault();
              add();
            }}
          />
          <button type="button" className={buttonStyles.outline} onClick={add}>
            Add
          </button>
        </div>
      )}
    </Section>
  );
}

export type ContactField = { name: string; label: string; type?: "tel" };
type Contact = Record<string, unknown>;
const textOf = (c: Contact, key: string) => (typeof c[key] === "string" ? (c[key] as string) : "");

function ContactLines({ contact, lead }: { contact: Contact; lead?: string }) {
  const { call } = useReachOut();
  const name = textOf(contact, "name");
  const phone = textOf(contact, "phone");
  const address = textOf(contact, "address");
  const notes = textOf(contact, "notes");
  const available = textOf(contact, "available");
  return (
    <div className="min-w-0 space-y-0.5 py-2 text-sm">
      <p className="font-medium">{name}</p>
      <p className="flex flex-wrap items-center gap-1 text-muted-foreground">
        {lead && <span>{lead} •</span>}
        {phone && (
          <a
            href={`tel:${phone}`}
            title={`Call ${name}`}
            className="font-medium text-primary underline"
            onClick={(e) => {
              e.preventDefault();
              call(phone, formatPhone(phone));
            }}
          >
            {formatPhone(phone)}
          </a>
        )}
        {available && <span>• {available}</span>}
      </p>
      {address && (
        <a href={`https://www.openstreetmap.org/search?query=${encodeURIComponent(address)}`} target="_blank" rel="noopener noreferrer" title="Open in maps" className="block text-primary underline">
          {address}
        </a>
      )}
      {notes && <p className="text-muted-foreground">{notes}</p>}
    </div>
  );
}

type ContactListProps = {
  title: string;
  words: string;
  fields: readonly ContactField[];
  /** The field shown before the phone ("relationship" for personal contacts). */
  leadField?: string;
  contacts: readonly Contact[];
  editing: boolean;
  draft: Record<string, string | undefined>;
  onDraft: (draft: Record<string, string>) => void;
  onContacts: (contacts: Contact[]) => void;
};

export function ContactSection({ title, words, fields, leadField, contacts, editing, draft, onDraft, onContacts }: ContactListProps) {
  const add = () => {
    const trimmed = Object.fromEntries(fields.map((f) => [f.name, (draft[f.name] ?? "").trim()]).filter(([, v]) => v));
    if (!trimmed.name || !trimmed.phone) return;
    onContacts([...contacts, trimmed]);
    onDraft({});
  };
  return (
    <Section title={title}>
      {contacts.length === 0 && !editing && <EmptyLine words={words} />}
      {contacts.length > 0 && (
        <ul className="space-y-1" aria-label={title}>
          {contacts.map((contact, i) => (
            <li key={i} className="flex items-start justify-between gap-2 rounded-md bg-muted/50 px-3">
              <ContactLines contact={contact} lead={leadField ? textOf(contact, leadField) : undefined} />
              {editing && <RemoveButton label={`Remove ${textOf(contact, "name")}`} onClick={() => onContacts(contacts.filter((_, j) => j !== i))} />}
            </li>
          ))}
        </ul>
      )}
      {editing && (
        <div className="grid gap-2 rounded-md border border-dashed border-border p-3 sm:grid-cols-2">
          {fields.map((f) => (
            <TextField key={f.name} label={f.label} type={f.type} value={draft[f.name] ?? ""} onChange={(v) => onDraft({ ...draft, [f.name]: v } as Record<string, string>)} />
          ))}
          <div className="sm:col-span-2">
            <button type="button" className={buttonStyles.outline} onClick={add} disabled={!draft.name?.trim() || !draft.phone?.trim()}>
              Add contact
            </button>
          </div>
        </div>
      )}
    </Section>
  );
}
