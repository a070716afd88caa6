// "Emergency Contacts": add, edit and remove contacts; several may be primary.
import { Plus, Trash2 } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { CheckBox, TextField } from "@/components/trackers/FormControls";
import { Card } from "@/components/ui/Card";
import type { EmergencyContact } from "@/lib/records/demographics/demographics";

export function ContactsSection({ contacts, onChange }: { contacts: EmergencyContact[]; onChange: (next: EmergencyContact[]) => void }) {
  const update = (index: number, fields: Partial<EmergencyContact>) => onChange(contacts.map((c, i) => (i === index ? { ...c, ...fields } : c)));
  const add = () => onChange([...contacts, { id: String(Date.now()), name: "", relationship: "", phone: "", email: "", isPrimary: contacts.length === 0 }]);
  return (
    <Card className="space-y-4 p-5">
      <div className="flex flex-wrap items-center justify-between gap-2">
        <h2 className="text-xl font-semibold">Emergency Contacts</h2>
        <button type="button" className={buttonStyles.outline} onClick={add}>
          <Plus aria-hidden className="h-4 w-4" /> Add Contact
        </button>
      </div>
      {contacts.length === 0 ? (
        <div className="text-center text-sm text-muted-foreground">
          <p>No emergency contacts added yet.</p>
          <p>Click "Add Contact" to get started.</p>
        </div>
      ) : (
        contacts.map((contact, index) => (
          <fieldset key={contact.id} className="space-y-3 rounded-md border border-border p-4">
            <legend className="flex items-center gap-2 px-1 font-medium">
              Contact {index + 1}
              {contact.isPrimary && <span className="rounded bg-primary px-2 py-0.5 text-xs text-primary-foreground">Primary</span>}
            </legend>
            <div className="flex justify-end">
              <button type="button" className={buttonStyles.ghost} aria-label={`Remove contact ${index + 1}`} onClick={() => onChange(contacts.filter((_, i) => i !== index))}>
                <Trash2 aria-hidden className="h-4 w-4" />
              </button>
            </div>
            <div className="grid gap-3 sm:grid-cols-2">
              <TextField label="Name" value={contact.name} onChange={(name) => update(index, { name })} placeholder="Contact name" />
              <TextField label="Relationship" value={contact.relationship} onChange={(relationship) => update(index, { relationship })} placeholder="Spouse, Parent, Friend, etc." />
              <TextField type="tel" label="Phone Number" value={contact.phone} onChange={(phone) => update(index, { phone })} />
              <TextField type="email" label="Email (Optional)" value={contact.email} onChange={(email) => update(index, { email })} />
            </div>
            <CheckBox label="Primary emergency contact" checked={contact.isPrimary} onChange={(isPrimary) => update(index, { isPrimary })} />
          </fieldset>
        ))
      )}
    </Card>
  );
}
