// The user's own details and emergency information, as stored; readers are
// this page, the clinician report and document import (which keeps the
// user's own name and contacts out of extracted events).
import { z } from "zod";
import { dateLimits, dateProblem } from "@/lib/dateRules";
import { phoneProblem } from "../links";

export const DEMOGRAPHICS_SUBCATEGORY = "demographics";

const text = z.string().catch("");

export const insuranceSchema = z.object({ company: text, memberNumber: text, groupNumber: text, phone: text });
export const medicalPlanSchema = insuranceSchema.extend({ id: z.string().catch(""), label: text });
export const contactSchema = z.object({ id: z.string().catch(""), name: text, relationship: text, phone: text, email: text, isPrimary: z.boolean().catch(false) });

const EMPTY_INSURANCE = { company: "", memberNumber: "", groupNumber: "", phone: "" };

export const demographicsSchema = z.looseObject({
  id: z.string().catch(""),
  legalName: text,
  preferredName: text,
  hideLegalName: z.boolean().catch(false),
  dateOfBirth: text,
  address: z.object({ street: text, city: text, state: text, zipCode: text }).catch({ street: "", city: "", state: "", zipCode: "" }),
  phone: text,
  email: text,
  emergencyContacts: z.array(contactSchema).catch([]),
  insuranceInfo: z
    .looseObject({
      medicalPlans: z.array(medicalPlanSchema).optional().catch(undefined),
      medical: insuranceSchema.optional().catch(undefined),
      dental: insuranceSchema.catch(EMPTY_INSURANCE),
      vision: insuranceSchema.catch(EMPTY_INSURANCE),
    })
    .catch({ dental: EMPTY_INSURANCE, vision: EMPTY_INSURANCE }),
  createdAt: text,
  updatedAt: text,
});

export type Insurance = z.infer<typeof insuranceSchema>;
export type MedicalPlan = z.infer<typeof medicalPlanSchema>;
export type EmergencyContact = z.infer<typeof contactSchema>;
export type Demographics = z.infer<typeof demographicsSchema>;

/** What the form edits: the record with its plan list always present. */
export type DemographicsForm = Demographics & {
  insuranceInfo: { medicalPlans: MedicalPlan[]; medical?: Insurance; dental: Insurance; vision: Insurance };
};

export const emptyInsurance = (): Insurance => ({ ...EMPTY_INSURANCE });

export function emptyDemographics(): DemographicsForm {
  return {
    id: "",
    legalName: "",
    preferredName: "",
    hideLegalName: false,
    dateOfBirth: "",
    address: { street: "", city: "", state: "", zipCode: "" },
    phone: "",
    email: "",
    emergencyContacts: [],
    insuranceInfo: { medicalPlans: [], dental: emptyInsurance(), vision: emptyInsurance() },
    createdAt: "",
    updatedAt: "",
  };
}

/** The first reason the record cannot be saved, as a sentence: a birth date that is no day or lies ahead, or an overlong phone number. */
export function demographicsProblem(record: Demographics, now = new Date()): string | undefined {
  const info = record.insuranceInfo;
  const phones: [string, string][] = [
    ["Phone number", record.phone],
    ...record.emergencyContacts.map((c, i): [string, string] => [`Phone number of contact ${i + 1}`, c.phone]),
    ...(info.medicalPlans ?? []).map((p, i): [string, string] => [`Insurance phone of medical plan ${i + 1}`, p.phone]),
    ["Dental insurance phone", info.dental.phone],
    ["Vision insurance phone", info.vision.phone],
  ];
  return (
    dateProblem("Date of birth", record.dateOfBirth, { limits: [dateLimits.notFuture(now)] }) ??
    phones.map(([name, phone]) => phoneProblem(name, phone)).find(Boolean)
  );
}

const hasAny = (entry: Insurance | undefined) => !!entry && [entry.company, entry.memberNumber, entry.groupNumber, entry.phone].some((v) => v.trim());

/**
 * A stored record as the form edits it. Records from before plan lists carry a
 * single `medical` entry: one with any detail becomes the plan "Primary".
 * `legacyMedical` tells whether the record came without a plan list.
 */
export function toForm(record: Demographics): { form: DemographicsForm; legacyMedical: boolean } {
  const info = record.insuranceInfo;
  const legacyMedical = info.medicalPlans === undefined;
  const medicalPlans = info.medicalPlans ?? (hasAny(info.medical) ? [{ id: "primary", label: "Primary", ...info.medical! }] : []);
  return { form: { ...record, insuranceInfo: { ...info, medicalPlans } }, legacyMedical };
}

/**
 * The record to save: the first plan is copied to `medical` for older readers.
 * With every plan removed `medical` is cleared, unless the record never had a
 * plan list nor a plan made from its old entry (then the old entry stays).
 */
export function toRecord(form: DemographicsForm, previous: { legacyMedical: boolean; hadPlans: boolean }, now = new Date()): Demographics {
  const [first] = form.insuranceInfo.medicalPlans;
  const keepOld = previous.legacyMedical && !previous.hadPlans;
  const medical = first ? { company: first.company, memberNumber: first.memberNumber, groupNumber: first.groupNumber, phone: first.phone } : keepOld ? form.insuranceInfo.medical : undefined;
  const stamp = now.toISOString();
  return {
    ...form,
    id: form.id || String(now.getTime()),
    createdAt: form.createdAt || stamp,
    updatedAt: stamp,
    insuranceInfo: { ...form.insuranceInfo, medical },
  };
}
