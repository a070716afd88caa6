// The self-care tracker's own rules: its categories and activities, the
// stored shape around the form (time, fixed fields), the history filters and
// the insights.
import { excludeNopeTagged } from "@/lib/store/systemTags";
import { wholeDaysAgo } from "./entry-log";
import type { TrackerEntry } from "./storage";
import { newestByDateTime, stampTimedEntry, withTimestamp } from "./timed-entry";

export const SELF_CARE_CATEGORIES = [
  { value: "physical", label: "Physical Self-Care", emoji: "💪", description: "Caring for your body and physical health", examples: ["Exercise", "Rest", "Nutrition", "Medical care"] },
  { value: "emotional", label: "Emotional Self-Care", emoji: "💜", description: "Processing feelings and emotional wellbeing", examples: ["Journaling", "Therapy", "Boundaries", "Crying"] },
  { value: "mental", label: "Mental Self-Care", emoji: "🧠", description: "Caring for your mind and cognitive health", examples: ["Reading", "Learning", "Puzzles", "Mental breaks"] },
  { value: "spiritual", label: "Spiritual Self-Care", emoji: "🌟", description: "Connecting with meaning and purpose", examples: ["Meditation", "Prayer", "Nature", "Values reflection"] },
  { value: "social", label: "Social Self-Care", emoji: "👥", description: "Nurturing relationships and social needs", examples: ["Friend time", "Family calls", "Community", "Alone time"] },
  { value: "environmental", label: "Environmental Self-Care", emoji: "🏠", description: "Creating nurturing spaces around you", examples: ["Organizing", "Decorating", "Cleaning", "Comfort items"] },
  { value: "creative", label: "Creative Self-Care", emoji: "🎨", description: "Expressing yourself and creating beauty", examples: ["Art", "Music", "Writing", "Crafts"] },
  { value: "professional", label: "Professional Self-Care", emoji: "💼", description: "Caring for your work and career wellbeing", examples: ["Boundaries", "Skill building", "Networking", "Work breaks"] },
] as const;

type Activity = { value: string; category: string; emoji: string; label: string; description: string };
const act = (category: string, value: string, emoji: string, label: string, description: string): Activity => ({ value, category, emoji, label, description });

export const SELF_CARE_ACTIVITIES: readonly Activity[] = [
  act("physical", "gentle-exercise", "🚶", "Gentle exercise/movement", "Light walking, stretching, yoga"),
  act("physical", "bath-shower", "🛁", "Relaxing bath or shower", "Warm water, nice products, taking time"),
  act("physical", "nap-rest", "😴", "Nap or rest", "Intentional rest when tired"),
  act("physical", "skincare", "🧴", "Skincare routine", "Caring for your skin mindfully"),
  act("physical", "nutrition", "🥗", "Nourishing meal/snack", "Eating something that feels good"),
  act("emotional", "journaling", "📝", "Journaling", "Writing about feelings and experiences"),
  act("emotional", "crying", "😭", "Having a good cry", "Allowing yourself to feel and release"),
  act("emotional", "boundaries", "🛡️", "Setting boundaries", "Saying no or protecting your energy"),
  act("emotional", "affirmations", "💖", "Positive affirmations", "Speaking kindly to yourself"),
  act("emotional", "therapy-support", "🤝", "Therapy or support call", "Professional or peer emotional support"),
  act("mental", "reading", "📚", "Reading for pleasure", "Books, articles, or content you enjoy"),
  act("mental", "puzzles-games", "🧩", "Puzzles or brain games", "Crosswords, sudoku, video games"),
  act("mental", "learning", "🎓", "Learning something new", "Online courses, tutorials, skills"),
  act("mental", "mental-break", "🧘", "Mental break/rest", "Stepping away from thinking/work"),
  act("spiritual", "meditation", "🧘♀️", "Meditation or mindfulness", "Quiet reflection and presence"),
  act("spiritual", "nature-time", "🌳", "Time in nature", "Outside time, plants, natural beauty"),
  act("spiritual", "gratitude", "🙏", "Gratitude practice", "Reflecting on what you appreciate"),
  act("spiritual", "prayer-ritual", "✨", "Prayer or spiritual ritual", "Personal spiritual practices"),
  act("social", "friend-time", "👯", "Quality time with friends", "Connecting with people you care about"),
  act("social", "alone-time", "🏠", "Intentional alone time", "Solitude to recharge and reflect"),
  act("social", "family-connection", "👨👩👧👦", "Family connection", "Quality time with family members"),
  act("social", "community", "🤝", "Community involvement", "Groups, volunteering, shared activities"),
  act("environmental", "organizing", "📦", "Organizing/decluttering", "Creating order in your space"),
  act("environmental", "decorating", "🏡", "Decorating/beautifying space", "Making your space more beautiful"),
  act("environmental", "comfort-items", "🧸", "Using comfort items", "Blankets, candles, cozy things"),
  act("creative", "art-drawing", "🎨", "Art or drawing", "Visual creative expression"),
  act("creative", "music", "🎵", "Playing or listening to music", "Musical enjoyment and expression"),
  act("creative", "writing", "✍️", "Creative writing", "Stories, poetry, creative expression"),
  act("creative", "crafts", "🧶", "Crafts or DIY projects", "Hands-on creative projects"),
  act("professional", "work-boundaries", "⏰", "Setting work boundaries", "Protecting work-life balance"),
  act("professional", "skill-building", "📈", "Professional skill building", "Learning for career growth"),
  act("professional", "work-break", "☕", "Taking proper work breaks", "Stepping away from work tasks"),
];

export const SELF_CARE_DURATIONS = ["5 minutes", "10-15 minutes", "20-30 minutes", "30-45 minutes", "1 hour", "1-2 hours", "2-3 hours", "Half day", "Full day", "Multiple days"];

export const SELF_CARE_SAVE_MESSAGES = [
  "Self-care logged with love! The nurturing sprites are cheering for you! 💖✨",
  "Your self-care journey has been witnessed! The comfort goblins are so proud! 🤗",
  "Care documented! The wellness fairies are dancing for your self-compassion! 🧚♀️💜",
  "Self-care entry saved! Your inner caregiver is glowing with appreciation! ✨",
  "Nurturing tracked! The self-love pixies are celebrating your kindness to yourself! 🌟",
  "Care logged! The boundary guardians applaud your self-respect! 🛡️💖",
  "Self-care saved! Your future self is sending gratitude back through time! 💕",
  "Wellness documented! The healing sprites are weaving magic around your care! 🌈✨",
] as const;

export const categoryOf = (value: unknown) => SELF_CARE_CATEGORIES.find((c) => c.value === value);
export const activityOf = (value: unknown) => SELF_CARE_ACTIVITIES.find((a) => a.value === value);

/** Fields the form has no input for, stored with these values. */
const FIXED_FIELDS = {
  motivation: [],
  moodBefore: [],
  enjoyment: 5,
  difficulty: 5,
  moodAfter: [],
  physicalImpact: [],
  mentalImpact: [],
  emotionalImpact: [],
  whatWorked: [],
  whatDidnt: [],
  insights: "",
  location: "",
  alone: true,
  supportReceived: [],
  barriers: [],
  plannedVsSpontaneous: "spontaneous",
  timeOfDay: "",
  seasonalFactors: [],
  nextSteps: [],
  photos: [],
};

/** A stored entry as the editor holds it: its date and time as the layer's timestamp. */
export const normalizeSelfCare = withTimestamp;

/** The stored shape of a formed entry: "time" instead of the timestamp, the texts the form may leave empty, the fixed fields, the two instants. */
export function stampSelfCare(entry: TrackerEntry, previous: TrackerEntry | null, now: Date = new Date()): TrackerEntry {
  return stampTimedEntry(entry, previous, now, { ...FIXED_FIELDS, activity: "", customActivity: "", duration: "", notes: "", tags: [] });
}

/** A missing effectiveness, energy or stress value counts as 5. */
export const valueOr5 = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 5);
export const energyChange = (e: TrackerEntry) => valueOr5(e.energyAfter) - valueOr5(e.energyBefore);
export const stressRelief = (e: TrackerEntry) => valueOr5(e.stressLevelBefore) - valueOr5(e.stressLevelAfter);

export const selfCareNewestFirst = newestByDateTime;

export const EFFECTIVENESS_LEVELS = [
  { value: "high", label: "High (8-10)", keeps: (v: number) => v >= 8 },
  { value: "medium", label: "Medium (5-7)", keeps: (v: number) => v >= 5 && v < 8 },
  { value: "low", label: "Low (1-4)", keeps: (v: number) => v < 5 },
] as const;

export type SelfCareFilter = { search: string; category: string; date: string; effectiveness: string };
export const NO_SELF_CARE_FILTER: SelfCareFilter = { search: "", category: "all", date: "", effectiveness: "all" };

export function filterSelfCare(entries: readonly TrackerEntry[], filter: SelfCareFilter): TrackerEntry[] {
  const needle = filter.search.trim().toLowerCase();
  const level = EFFECTIVENESS_LEVELS.find((l) => l.value === filter.effectiveness);
  return entries.filter((e) => {
    const texts = [e.activity, e.customActivity, e.notes, ...(Array.isArray(e.tags) ? e.tags : [])];
    if (needle && !texts.some((t) => typeof t === "string" && t.toLowerCase().includes(needle))) return false;
    if (filter.category !== "all" && e.category !== filter.category) return false;
    if (filter.date && e.date !== filter.date) return false;
    if (!level) return true;
    return typeof e.effectiveness === "number" && level.keeps(e.effectiveness);
  });
}

const mean = (values: readonly number[]) => (values.length ? values.reduce((a, b) => a + b, 0) / values.length : 0);
const share = (entries: readonly TrackerEntry[], test: (e: TrackerEntry) => boolean) => (entries.length ? Math.round((entries.filter(test).length / entries.length) * 100) : 0);

export type InsightPeriod = 7 | 30 | null;

/** The insights over the period (entries tagged "nope" left out). */
export function selfCareInsights(all: readonly TrackerEntry[], period: InsightPeriod, now: Date = new Date()) {
  const entries = excludeNopeTagged(all).filter((e) => {
    if (period === null) return true;
    const days = wholeDaysAgo(e.date, now);
    return days !== null && days < period;
  });
  const effectiveness = (list: readonly TrackerEntry[]) => mean(list.map((e) => valueOr5(e.effectiveness)));
  const byCategory = SELF_CARE_CATEGORIES.map((category) => {
    const list = entries.filter((e) => e.category === category.value);
    return {
      category,
      count: list.length,
      effectiveness: effectiveness(list),
      energy: mean(list.map(energyChange)),
      stress: mean(list.map(stressRelief)),
      share: entries.length ? Math.round((list.length / entries.length) * 100) : 0,
    };
  })
    .filter((row) => row.count > 0)
    .sort((a, b) => b.count - a.count);
  const groups = new Map<string, TrackerEntry[]>();
  for (const e of entries) {
    const key = (typeof e.customActivity === "string" && e.customActivity) || (typeof e.activity === "string" && e.activity) || "";
    if (key) groups.set(key, [...(groups.get(key) ?? []), e]);
  }
  const bestActivities = [...groups]
    .filter(([, list]) => list.length >= 2)
    .map(([key, list]) => ({ key, label: activityOf(key)?.label ?? key, category: categoryOf(list[0].category)?.label ?? String(list[0].category ?? ""), count: list.length, effectiveness: effectiveness(list) }))
    .sort((a, b) => b.effectiveness - a.effectiveness)
    .slice(0, 5);
  return {
    total: entries.length,
    effectiveness: effectiveness(entries),
    energy: mean(entries.map(energyChange)),
    stress: mean(entries.map(stressRelief)),
    guilt: share(entries, (e) => e.feltGuilty === true),
    interrupted: share(entries, (e) => e.interrupted === true),
    again: share(entries, (e) => e.wouldDoAgain === true),
    byCategory,
    bestActivities,
  };
}
