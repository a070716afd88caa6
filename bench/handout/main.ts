// Seeds the profiles of the onboarding and handout benchmark through the
// records' own save functions: a full one (50 medications, 30 providers, 200
// timeline events) and one that has not been through onboarding.
import { addMedication } from "@/lib/records/medications/actions";
import { EMPTY_PROVIDER_FIELDS } from "@/lib/records/providers/provider";
import { saveProvider } from "@/lib/records/providers/storage";
import { saveMedicalEvent } from "@/lib/records/timeline/storage";
import { formatLocalDate, nowIso } from "@/lib/store";
import { openSeedProfile } from "../seed-flags";

const EVENT_TYPES = ["diagnosis", "surgery", "hospitalization", "treatment", "test"];

async function seedFullProfile(pin: string): Promise<void> {
  await openSeedProfile(pin, { onboarding: true });
  for (let i = 1; i <= 50; i++) {
    await addMedication({ brandName: `Medication ${i}`, dose: `${i * 5} mg`, time: "08:00", active: true });
  }
  // Provider ids come from the save time, so each gets its own millisecond.
  const base = Date.now();
  for (let i = 1; i <= 30; i++) {
    await saveProvider({ ...EMPTY_PROVIDER_FIELDS, name: `Dr. Provider ${i}`, specialty: "Neurology" }, undefined, new Date(base + i));
  }
  const now = nowIso();
  for (let i = 1; i <= 200; i++) {
    const date = formatLocalDate(new Date(base - i * 7 * 86_400_000));
    const type = EVENT_TYPES[i % EVENT_TYPES.length];
    await saveMedicalEvent({ id: `bench-${i}`, type, title: `Event ${i}`, date, description: "seeded", status: "active", tags: [], createdAt: now, updatedAt: now });
  }
}

async function seedNewProfile(pin: string): Promise<void> {
  await openSeedProfile(pin, { onboarding: false });
}

Object.assign(window, { seedFullProfile, seedNewProfile });
