// The coping page's built-in techniques: timed steps for breathing, muscle
// release, grounding, sensory resets and thought work.

export const ICON_NAMES = ["wind", "zap", "eye", "headphones", "brain", "heart", "snowflake", "activity", "refresh", "gamepad", "palette", "sparkles"] as const;
export type IconName = (typeof ICON_NAMES)[number];

export type TechniqueType = "breathing" | "muscle" | "grounding" | "sensory" | "cognitive";

export type Technique = {
  id: string;
  name: string;
  description: string;
  /** One of `ICON_NAMES`; any other value shows the heart. */
  iconName: string;
  color: string;
  type: TechniqueType;
  defaultSecondsPerStep: number;
  steps: string[];
};

/** The technique whose steps repeat as one breathing cycle. */
export const BOX_BREATHING = "box-breathing";

type Row = [id: string, name: string, description: string, icon: IconName, color: string, type: TechniqueType, seconds: number, steps: string[]];

const ROWS: Row[] = [
  ["box-breathing", "Box Breathing", "Breathe in, hold, out, hold - each for 4 counts", "wind", "bg-blue-500", "breathing", 4, ["Breathe In", "Hold", "Breathe Out", "Hold"]],
  ["progressive-muscle", "Progressive Muscle Relaxation", "Tense and release muscle groups systematically", "zap", "bg-amber-500", "muscle", 8, [
    "Toes - tense for a few seconds, then release", "Calves - tense and release", "Thighs - tense, then let go", "Fists - clench, then relax",
    "Arms - tense, then release", "Face - scrunch, then relax", "Whole body - tense everything, then completely let go",
  ]],
  ["5-4-3-2-1-grounding", "5-4-3-2-1 Grounding", "Name 5 things you see, 4 you hear, 3 you feel, 2 you smell, 1 you taste", "eye", "bg-green-500", "grounding", 15, [
    "Name 5 things you can see", "Name 4 things you can hear", "Name 3 things you can feel", "Name 2 things you can smell", "Name 1 thing you can taste",
  ]],
  ["cold-water", "Cold Water Reset", "Use cold water to activate your dive response", "headphones", "bg-cyan-500", "sensory", 20, [
    "Run cold water over your wrists", "Splash cold water on your face", "Hold an ice cube in your hands", "Take slow, deep breaths",
  ]],
  ["thought-stopping", "Thought Stopping", "Interrupt negative thought spirals", "brain", "bg-purple-500", "cognitive", 10, [
    "Notice the negative thought", 'Say "STOP" out loud or in your head', "Take 3 deep breaths", "Replace with a neutral or positive thought", "Engage in a different activity",
  ]],
  ["ice-cube-grounding", "Ice Cube Grounding", "Use intense cold to ground yourself safely", "snowflake", "bg-sky-500", "grounding", 15, [
    "Hold an ice cube in your hand", "Focus on the sensation of cold", "Notice how it feels as it melts", "Breathe slowly while holding it", "Let the sensation anchor you to the present",
  ]],
  ["intense-physical", "Intense Physical Activity", "Release crisis energy through safe physical activity", "activity", "bg-red-500", "muscle", 30, [
    "Do jumping jacks or run in place", "Do as many push-ups or squats as you can", "Punch a pillow to release tension", "Take a very hot or cold shower",
    "Do intense stretching or yoga poses", "Shake out your whole body",
  ]],
  ["opposite-action", "Opposite Action", "Do the opposite of what crisis urges you to do", "refresh", "bg-orange-500", "cognitive", 20, [
    "Notice what the crisis urge wants you to do", "If you want to isolate, reach out to someone", "If you want to stay in bed, get up and move",
    "If you want to hurt yourself, do something kind for yourself", "Choose the opposite of the destructive urge", "Notice how you feel after the opposite action",
  ]],
  ["intense-distraction", "Intense Distraction", "Engage your mind completely in absorbing activities", "gamepad", "bg-indigo-500", "cognitive", 20, [
    "Watch funny videos or an engaging movie", "Play video games that require concentration", "Do complex puzzles or word games",
    "Read something absorbing or listen to a podcast", "Listen to loud, energizing music and sing along", "Count backwards from 100 by 7s",
  ]],
  ["crisis-art", "Creative Expression", "Express your emotions through safe creative outlets", "palette", "bg-pink-500", "sensory", 30, [
    "Grab paper and draw or scribble your feelings", "Use colors that match your emotions", "Write a letter expressing your feelings (you won't send it)",
    "Create music or sing loudly", "Make something with your hands - clay, crafts, anything", "Tear paper into tiny pieces mindfully",
  ]],
  ["spiritual-grounding", "Spiritual Grounding", "Connect with your spiritual resources for strength", "sparkles", "bg-violet-500", "cognitive", 30, [
    "Connect with whatever brings you peace", "Pray, meditate, or practice mindfulness", "Read texts that bring you comfort", "Visualize a peaceful, safe place",
    "Connect with nature if possible", "Remember times you've overcome difficulty",
  ]],
];

export const BUILT_IN_TECHNIQUES: readonly Technique[] = ROWS.map(([id, name, description, iconName, color, type, defaultSecondsPerStep, steps]) => ({
  id, name, description, iconName, color, type, defaultSecondsPerStep, steps,
}));
