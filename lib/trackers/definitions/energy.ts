// Energy pacing definitions: the activity catalogue with its default spoon
// costs, the budget presets, the crash-risk levels and the page's two wordings.

export type EnergyActivity = { id: string; name: string; emoji: string; cost: number; category: string };
export type ActivityCategory = { id: string; label: string; emoji: string };

export const ACTIVITY_CATEGORIES: readonly ActivityCategory[] = [
  { id: "self-care", label: "Self Care", emoji: "🚿" },
  { id: "household", label: "Household", emoji: "🏠" },
  { id: "errands", label: "Errands", emoji: "🛒" },
  { id: "social", label: "Social", emoji: "💬" },
  { id: "physical", label: "Physical", emoji: "🚶" },
  { id: "mental", label: "Mental", emoji: "🧠" },
  { id: "rest", label: "Rest", emoji: "😴" },
];

const group = (category: string, rows: readonly (readonly [string, string, string, number])[]): EnergyActivity[] =>
  rows.map(([id, name, emoji, cost]) => ({ id, name, emoji, cost, category }));

export const ENERGY_ACTIVITIES: readonly EnergyActivity[] = [
  ...group("self-care", [
    ["shower", "Shower/Bath", "🚿", 3], ["quick-wash", "Quick Freshen Up", "💦", 1], ["hair-wash", "Wash Hair", "🧴", 2],
    ["get-dressed", "Get Dressed", "👕", 1], ["full-ready", "Full Getting Ready", "💄", 3], ["teeth-meds", "Teeth & Meds", "💊", 1],
  ]),
  ...group("household", [
    ["cooking-simple", "Simple Cooking", "🍳", 2], ["cooking-full", "Full Cooking", "🍲", 4], ["dishes", "Dishes", "🍽️", 2],
    ["laundry-start", "Start Laundry", "🧺", 1], ["laundry-fold", "Fold Laundry", "👚", 2], ["light-tidying", "Light Tidying", "🧹", 1],
    ["cleaning", "Cleaning", "🧽", 3], ["deep-clean", "Deep Cleaning", "✨", 5],
  ]),
  ...group("errands", [
    ["grocery-quick", "Quick Store Trip", "🛒", 3], ["grocery-full", "Full Grocery Shop", "🛍️", 5], ["doctor-appt", "Doctor Appointment", "🏥", 4],
    ["pharmacy", "Pharmacy Run", "💊", 2], ["driving-short", "Short Drive", "🚗", 1], ["driving-long", "Long Drive", "🚙", 3],
    ["errand-general", "General Errand", "📦", 2],
  ]),
  ...group("social", [
    ["phone-call", "Phone Call", "📱", 2], ["text-convo", "Text Conversation", "💬", 1], ["visit-home", "Visitor at Home", "🏠", 3],
    ["visit-out", "Going Out to Visit", "🚪", 4], ["social-event", "Social Event", "🎉", 5], ["meal-out", "Eating Out", "🍴", 3],
  ]),
  ...group("physical", [
    ["walking-short", "Short Walk", "🚶", 2], ["walking-long", "Longer Walk", "🚶‍♀️", 4], ["standing", "Extended Standing", "🧍", 2],
    ["stairs", "Stairs", "🪜", 2], ["gentle-exercise", "Gentle Exercise", "🧘", 2], ["exercise", "Exercise/Workout", "💪", 4],
  ]),
  ...group("mental", [
    ["work-light", "Light Work", "💻", 2], ["work-focus", "Focused Work", "🎯", 3], ["work-heavy", "Heavy Mental Work", "🧠", 4],
    ["reading", "Reading", "📖", 1], ["studying", "Studying/Learning", "📚", 3], ["decision-making", "Decision Making", "🤔", 2],
  ]),
  ...group("rest", [
    ["rest-lying", "Lying Down Rest", "🛋️", -2], ["rest-nap", "Nap", "😴", -3], ["rest-meditation", "Meditation", "🧘‍♀️", -1],
    ["rest-quiet", "Quiet Sitting", "☁️", -1], ["rest-comfort", "Comfort Activity", "🧸", -1],
  ]),
];

export const BUDGET_PRESETS: readonly { value: number; label: string; emoji: string }[] = [
  { value: 2, label: "Rough day", emoji: "😵" },
  { value: 4, label: "Low energy", emoji: "😔" },
  { value: 6, label: "Moderate", emoji: "😐" },
  { value: 8, label: "Good day", emoji: "🙂" },
  { value: 10, label: "Great day", emoji: "😊" },
];

export type PemLevel = "safe" | "caution" | "warning" | "danger";

export const PEM_LEVEL_ORDER: readonly PemLevel[] = ["safe", "caution", "warning", "danger"];

export const PEM_LEVELS: Readonly<Record<PemLevel, { label: string; emoji: string; message: string; tone: "success" | "warning" | "destructive" }>> = {
  safe: { label: "Looking Good", emoji: "💚", message: "Plenty of spoons left. Keep pacing!", tone: "success" },
  caution: { label: "Pacing Zone", emoji: "💛", message: "Getting into moderate use. Consider what's essential.", tone: "warning" },
  warning: { label: "Low Spoons", emoji: "🧡", message: "Running low! Rest if you can. Prioritize carefully.", tone: "warning" },
  danger: { label: "Crash Risk", emoji: "❤️‍🩹", message: "High PEM risk! Please rest. Tomorrow-you will thank you.", tone: "destructive" },
};

/** The page's texts with the playful wording on and off. */
export function energyWording(goblinMode: boolean) {
  return goblinMode
    ? {
        heading: "Quorv Energy Pacing",
        subtitle: "Track your quorv units and avoid the crash zone",
        budgetTitle: "How Much Quorv Today?",
        budgetText: "How many quorv units does your flesh suit have to work with?",
        spoons: "Quorv Units",
        remaining: "Quorv Reserves",
        insights: "Quorv Wisdom",
      }
    : {
        heading: "Energy & Pacing",
        subtitle: "Spoon theory pacing for chronic illness management",
        budgetTitle: "Set Your Daily Budget",
        budgetText: "How many spoons are you starting with today?",
        spoons: "Energy Units",
        remaining: "Energy Remaining",
        insights: "Pacing Insights",
      };
}
