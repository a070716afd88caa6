// The crisis-service directory. It is held here, in the page bundle, and never
// fetched: searching and filtering it works offline and tells nobody anything.

export type ResourceType = "hotline" | "chat" | "text" | "website" | "app";

export type CrisisResource = {
  id: string;
  name: string;
  type: ResourceType;
  category: string;
  phone?: string;
  /** A texting instruction such as "Text HOME to 741741". */
  text?: string;
  website: string;
  hours: string;
  description: string;
  languages: readonly string[];
  specialties: readonly string[];
  cost: string;
  country: string;
};

const ALWAYS = { hours: "24/7", cost: "free" } as const;
const EN_ES = ["English", "Spanish"];

export const CRISIS_RESOURCES: readonly CrisisResource[] = [
  {
    id: "us-988",
    name: "988 Suicide & Crisis Lifeline",
    type: "hotline",
    category: "suicide",
    phone: "988",
    website: "https://988lifeline.org",
    description: "Free, confidential support for people in distress and prevention/crisis resources",
    languages: EN_ES,
    specialties: ["Suicide prevention", "Crisis support", "Mental health"],
    country: "US",
    ...ALWAYS,
  },
  {
    id: "us-crisis-text",
    name: "Crisis Text Line",
    type: "text",
    category: "crisis",
    text: "Text HOME to 741741",
    website: "https://www.crisistextline.org",
    description: "Free, 24/7 support via text message",
    languages: EN_ES,
    specialties: ["Crisis support", "Text-based help"],
    country: "US",
    ...ALWAYS,
  },
  {
    id: "us-poison-help",
    name: "Poison Help (US poison control)",
    type: "hotline",
    category: "poison",
    phone: "1-800-222-1222",
    website: "https://poisonhelp.hrsa.gov",
    description:
      'Took something, or not sure if what you took is dangerous? Call and ask if you\'re okay. Poison specialists tell you whether you can stay home or need care. No lecture. Some pills (acetaminophen especially) can feel like nothing for a day and still hurt the liver, so "I feel fine" is a good time to call. Outside the US, use your local poison centre.',
    languages: ["English", "Spanish", "Interpreters available"],
    specialties: ["Overdose or too much medicine", "Mixing medications", "Household chemicals", "Self-triage"],
    country: "US",
    ...ALWAYS,
  },
  {
    id: "us-trevor",
    name: "The Trevor Project",
    type: "hotline",
    category: "lgbtq",
    phone: "1-866-488-7386",
    website: "https://www.thetrevorproject.org",
    description: "Crisis support for LGBTQ+ youth",
    languages: EN_ES,
    specialties: ["LGBTQ+ support", "Youth crisis", "Suicide prevention"],
    country: "US",
    ...ALWAYS,
  },
  {
    id: "us-veterans",
    name: "Veterans Crisis Line",
    type: "hotline",
    category: "veterans",
    phone: "988",
    text: "Text 838255",
    website: "https://www.veteranscrisisline.net",
    description: "Crisis support for veterans: dial 988, then press 1 (as listed on the line's own site when this directory was last checked)",
    languages: EN_ES,
    specialties: ["Veterans support", "Military trauma", "PTSD"],
    country: "US",
    ...ALWAYS,
  },
  {
    id: "us-samhsa",
    name: "SAMHSA National Helpline",
    type: "hotline",
    category: "mental-health",
    phone: "1-800-662-4357",
    website: "https://www.samhsa.gov/find-help/national-helpline",
    description: "Treatment referral and information service for mental health and substance use",
    languages: EN_ES,
    specialties: ["Mental health", "Substance abuse", "Treatment referrals"],
    country: "US",
    ...ALWAYS,
  },
  {
    id: "uk-samaritans",
    name: "Samaritans",
    type: "hotline",
    category: "suicide",
    phone: "116 123",
    website: "https://www.samaritans.org",
    description: "Free support for anyone in emotional distress",
    languages: ["English"],
    specialties: ["Emotional support", "Suicide prevention"],
    country: "UK",
    ...ALWAYS,
  },
  {
    id: "canada-talk",
    name: "Talk Suicide Canada",
    type: "hotline",
    category: "suicide",
    phone: "1-833-456-4566",
    website: "https://talksuicide.ca",
    description: "National suicide prevention service",
    languages: ["English", "French"],
    specialties: ["Suicide prevention", "Crisis support"],
    country: "Canada",
    ...ALWAYS,
  },
  {
    id: "australia-lifeline",
    name: "Lifeline Australia",
    type: "hotline",
    category: "suicide",
    phone: "13 11 14",
    website: "https://www.lifeline.org.au",
    description: "Crisis support and suicide prevention",
    languages: ["English"],
    specialties: ["Crisis support", "Suicide prevention"],
    country: "Australia",
    ...ALWAYS,
  },
];

export const POISON_HELP = { display: "1-800-222-1222", dial: "+18002221222", website: "https://poisonhelp.hrsa.gov" } as const;

export type FilterOption = { value: string; label: string };

export const CATEGORY_OPTIONS: readonly FilterOption[] = [
  { value: "all", label: "All Categories" },
  { value: "suicide", label: "Suicide Prevention" },
  { value: "mental-health", label: "Mental Health" },
  { value: "substance", label: "Substance Abuse" },
  { value: "domestic-violence", label: "Domestic Violence" },
  { value: "sexual-assault", label: "Sexual Assault" },
  { value: "lgbtq", label: "LGBTQ+ Support" },
  { value: "youth", label: "Youth Support" },
  { value: "veterans", label: "Veterans" },
  { value: "eating-disorders", label: "Eating Disorders" },
  { value: "poison", label: "Poison / Overdose" },
];

export const TYPE_OPTIONS: readonly FilterOption[] = [
  { value: "all", label: "All Types" },
  { value: "hotline", label: "Phone Hotline" },
  { value: "chat", label: "Online Chat" },
  { value: "text", label: "Text Support" },
  { value: "website", label: "Website" },
  { value: "app", label: "Mobile App" },
];

export const COUNTRY_OPTIONS: readonly FilterOption[] = [
  { value: "all", label: "All Countries" },
  { value: "US", label: "United States" },
  { value: "UK", label: "United Kingdom" },
  { value: "Canada", label: "Canada" },
  { value: "Australia", label: "Australia" },
  { value: "international", label: "International" },
];

export type ResourceFilter = { search: string; category: string; type: string; country: string };

export const NO_FILTER: ResourceFilter = { search: "", category: "all", type: "all", country: "all" };

const chosen = (choice: string, value: string) => choice === "all" || choice === value;

export function filterResources(resources: readonly CrisisResource[], filter: ResourceFilter): CrisisResource[] {
  const needle = filter.search.trim().toLowerCase();
  const matches = (r: CrisisResource) =>
    !needle || [r.name, r.description, ...r.specialties].some((text) => text.toLowerCase().includes(needle));
  return resources.filter(
    (r) => matches(r) && chosen(filter.category, r.category) && chosen(filter.type, r.type) && chosen(filter.country, r.country),
  );
}

/** A stored key shown as words: the first hyphen becomes a space ("mental-health" → "mental health"). */
export const keyWords = (key: string) => key.replace("-", " ");
