// The lines of the survival check.

export const SURVIVAL_PROMPTS = [
  "Mark this box when your quorv goblin survives another day.",
  "Click when you've made it through. No achievements needed.",
  "Survived today? The checkbox awaits your triumph.",
  "Did you exist today? That's checkbox-worthy.",
  "Goblin still breathing? Check when ready.",
  "Your daily defiance of entropy deserves a check.",
  "Acknowledge your continued existence when ready.",
  "The goblin awaits news of your survival.",
  "Check when your meat suit has completed another rotation.",
  "Survived the day? The checkbox craves your validation.",
];

export const SURVIVAL_AFFIRMATIONS = [
  "You're still alive? That's literally a power move.",
  "Your body is loud, your brain is weird, and you showed up anyway.",
  "Today's quest: survive and vibe. You win by existing.",
  "Your bones are confused but your heart's a gremlin war drum.",
  "Behold, the goblin approves your semi-functional quorv.",
  "Brushed your teeth? Took your meds? You absolute legend.",
  "You are made of spite and snacks and you are beautiful.",
  "The world is wild, but your quorv is holy.",
  "You did not perish. The streak continues.",
  "You're allowed to do nothing. That counts as something.",
  "Executive dysfunction isn't a flaw—it's an enchantment delay.",
  "Your mitochondria called. They're proud of you.",
  "You survived again. Your track record is literally 100%.",
  "Another day the void didn't get you. Suck it, void.",
  "Your body tried to mutiny and you stayed captain anyway.",
  "Some people climb Everest. You got out of bed with a chronic illness. Same energy.",
  "Congratulations: you are still a problem for anyone who counted you out.",
  "Your continued existence is an act of beautiful defiance.",
  "The doctors said 'it's fine' and you survived ANYWAY. Out of spite.",
  "Today was hard. You did it anyway. That's not nothing — that's everything.",
  "You magnificent disaster. You made it.",
  "Fun fact: 100% of your worst days have ended. This one will too.",
  "Your quorv goblin is cheering. Can you hear the tiny pom-poms?",
  "Surviving is not the bare minimum. It IS the achievement.",
  "You didn't just survive — you survived while your body played on hard mode.",
  "You stayed. On a day that didn't make it easy. That counts.",
  "Still here, still spiteful, still unkillable. The streak holds.",
  "Your body filed a complaint and you ignored it like a champion.",
  "You survived a day your nervous system tried to cancel. Petty win, real win.",
  "Nobody saw how hard that was. I did. You made it anyway.",
  "Another day the warranty should've voided. Still running.",
  "You did the invisible, unglamorous work of staying alive. Standing ovation.",
  "The day came for you. You came back. 1–0.",
  "You outlasted another one. The body tried; the body lost.",
  "Survived. Again. At this point it's just your brand.",
  "You're not behind. You're alive, which was the actual assignment.",
  "Hard day, soft landing. You made it to the checkbox.",
  "Still kicking, still here, still annoying the prognosis.",
  "You did a whole day in a body that charges admission. Worth it.",
  "Nobody's clapping out there, so I'll do it in here. You made it.",
  "The streak doesn't care if it was pretty. Only that you're here.",
];

export const GENTLE_AFFIRMATIONS = [
  "You are surviving, and that is amazing.",
  "Every day you keep going is a victory.",
  "Your resilience is quietly extraordinary.",
  "You matter, especially on the hard days.",
  "Taking care of yourself is an act of courage.",
  "You're doing better than you think you are.",
  "Your existence makes the world a little brighter.",
  "Rest is productive. Healing takes time.",
  "You don't have to be perfect to be worthy.",
  "Small steps still count as progress.",
  "You are enough, exactly as you are.",
  "The hard days don't erase the progress. They ARE the progress.",
  "You showed up for yourself today. That matters.",
  "Being gentle with yourself isn't giving up. It's strategy.",
  "You are not behind. You are on your own timeline.",
  "The fact that you're tracking this means you haven't stopped fighting.",
];

// The line shown after the c-th click on the affirmation.
export function affirmationAfterClicks(clicks: number): string {
  const half = Math.floor(clicks / 2);
  return clicks % 2 === 0
    ? SURVIVAL_AFFIRMATIONS[half % SURVIVAL_AFFIRMATIONS.length]
    : GENTLE_AFFIRMATIONS[half % GENTLE_AFFIRMATIONS.length];
}

export type DailyPrompt = { id: string; category: string; icon: string; text: string };

export const DAILY_PROMPTS: readonly DailyPrompt[] = [
  { id: "self-care-small", category: "self-care", icon: "💜", text: "What one small thing can you do for yourself today that'll move you closer to your goals or make you more content in life?" },
  { id: "energy-check", category: "energy", icon: "⚡", text: "How are your energy levels today? What would help you honor where you're at right now?" },
  { id: "gratitude-quorv", category: "gratitude", icon: "✨", text: "What's one thing (big or tiny) that made you smile or feel grateful today?" },
  { id: "goals-gentle", category: "goals", icon: "🎯", text: "If you could only accomplish ONE thing today, what would make you feel most accomplished?" },
  { id: "reflection-kind", category: "reflection", icon: "🤗", text: "What would you tell a friend who was having the kind of day you're having?" },
  { id: "self-care-boundaries", category: "self-care", icon: "🛡️", text: "What's one boundary you can set today to protect your energy and well-being?" },
  { id: "quorv-celebration", category: "reflection", icon: "🌈", text: "What's one way your beautiful quorv or unique perspective helped you today?" },
  { id: "gentle-progress", category: "goals", icon: "🌱", text: "What's the smallest step you could take today that your future self would thank you for?" },
];

// Day of the year counted from 1 on the first of January (local time).
export function dailyPromptFor(now = new Date()): DailyPrompt {
  const day = (Date.UTC(now.getFullYear(), now.getMonth(), now.getDate()) - Date.UTC(now.getFullYear(), 0, 0)) / 86_400_000;
  return DAILY_PROMPTS[day % DAILY_PROMPTS.length];
}
