// The onboarding questionnaire: experiences (not diagnoses) in fourteen groups.
// Each ticked symptom recommends trackers and may carry a note for the doctor.
// Selection is by id: the two "sound-sensitivity" rows are one selection.

export type Symptom = {
  id: string;
  label: string;
  detail?: string;
  suggestsTrackers: readonly string[];
  suggestsFlag?: string;
};

export type SymptomGroup = { id: string; title: string; icon: string; description: string; symptoms: readonly Symptom[] };

type Extra = { flag?: string; detail?: string };

const symptom = (id: string, label: string, suggestsTrackers: string[], { flag, detail }: Extra = {}): Symptom => ({
  id,
  label,
  suggestsTrackers,
  ...(detail ? { detail } : {}),
  ...(flag ? { suggestsFlag: flag } : {}),
});

export const SYMPTOM_GROUPS: readonly SymptomGroup[] = [
  {
    id: "autonomic",
    title: "When You Stand Up",
    icon: "🫀",
    description: "Things that happen when you change position or stand",
    symptoms: [
      symptom("hr-standing", "Heart races when you stand up", ["dysautonomia"], {
        flag: "POTS screening (tilt table test or active stand)",
        detail: "If it jumps 30+ bpm, that's not just 'getting up too fast'",
      }),
      symptom("dizzy-standing", "Dizzy or lightheaded when you stand", ["dysautonomia"], { flag: "Orthostatic vitals check" }),
      symptom("vision-standing", "Vision goes dark/sparkly when you stand", ["dysautonomia"]),
      symptom("faint-history", "Have fainted or nearly fainted", ["dysautonomia", "seizure"], {
        flag: "Distinguish syncope from seizure — different workup",
      }),
      symptom("blood-pooling", "Feet/hands turn red or purple when standing", ["dysautonomia"], {
        detail: "Blood pooling — your autonomic system isn't pushing blood back up",
      }),
      symptom("temperature-regulation", "Can't regulate body temperature well", ["dysautonomia"], {
        detail: "Always too hot, too cold, or both at the same time",
      }),
    ],
  },
  {
    id: "cardiac",
    title: "Heart & Chest",
    icon: "❤️",
    description: "Heart symptoms that aren't necessarily about standing up",
    symptoms: [
      symptom("palpitations-rest", "Heart palpitations at rest (racing, pounding, fluttering)", ["cardiac", "dysautonomia"], {
        flag: "Holter monitor or event monitor if palpitations are frequent",
        detail: "Not from exercise or standing — just sitting there and your heart decides to freestyle",
      }),
      symptom("heartbeat-skip", "Feeling your heartbeat skip, pause, or do a flip", ["cardiac", "dysautonomia"], {
        flag: "ECG and possible Holter monitor",
        detail: "PVCs/PACs — usually benign but worth documenting frequency and triggers",
      }),
      symptom("chest-pain", "Chest pain or tightness (not during a panic attack)", ["cardiac", "dysautonomia", "pain"], {
        flag: "Cardiac workup — don't let anyone dismiss chest pain as anxiety without testing first",
      }),
      symptom("sob-minimal", "Short of breath with minimal effort", ["respiratory", "dysautonomia", "energy"], {
        flag: "Pulmonary function test and/or echocardiogram",
        detail: "Winded from walking across the room or climbing a few stairs",
      }),
      symptom("exercise-intolerance", "Exercise makes you feel WORSE, not better", ["movement", "energy", "dysautonomia"], {
        flag: "Exercise intolerance workup — could be autonomic, cardiac, or ME/CFS",
        detail: "Doctors say 'just exercise more' but it makes everything worse. That's a symptom, not laziness.",
      }),
      symptom("bp-swings", "Blood pressure swings (too high, too low, or both)", ["cardiac", "dysautonomia", "vitals"]),
      symptom("random-tachycardia", "Heart rate spikes randomly — eating, showering, lying down", ["cardiac", "dysautonomia"], {
        flag: "Autonomic function testing if tachycardia occurs in multiple contexts",
        detail: "Inappropriate sinus tachycardia or autonomic dysfunction — not 'just anxiety'",
      }),
    ],
  },
  {
    id: "neuro-seizure",
    title: "Brain Weirdness",
    icon: "🧠",
    description: "Strange sensory, cognitive, or perceptual experiences",
    symptoms: [
      symptom("smell-hallucination", "Smell things that aren't there", ["seizure", "head-pain"], {
        flag: "EEG — olfactory hallucinations can indicate temporal lobe seizure activity",
        detail: "Burning, chemicals, flowers — olfactory hallucinations can be focal seizures, not psychosis",
      }),
      symptom("taste-hallucination", "Taste things that aren't there (metallic, dirt, etc.)", ["seizure"], {
        flag: "EEG — gustatory hallucinations are a hallmark of temporal lobe seizures",
        detail: "Gustatory hallucinations are classic temporal lobe seizure symptoms. Often misdiagnosed as psychotic features.",
      }),
      symptom("deja-vu-intense", "Sudden intense déjà vu that feels overwhelming", ["seizure"], {
        flag: "EEG evaluation if episodes are frequent or disabling",
        detail: "Brief, intense, sometimes with a rising stomach sensation — classic temporal lobe aura",
      }),
      symptom("jamais-vu", "Familiar things suddenly feel completely unfamiliar", ["seizure"], {
        detail: "The opposite of déjà vu — jamais vu is also associated with temporal lobe activity",
      }),
      symptom("staring-spells", 'Staring spells or "zoning out" where people can\'t reach you', ["seizure", "brain-fog"], {
        flag: "EEG — staring spells with unresponsiveness may be absence seizures",
        detail: "Not daydreaming — absence seizures look exactly like this",
      }),
      symptom("brain-fog", "Brain fog — thinking through mud, can't find words", ["brain-fog", "energy"]),
      symptom("light-sensitivity", "Light sensitivity or visual disturbances", ["head-pain", "sensory"]),
      symptom("sound-sensitivity", "Sound sensitivity — normal sounds feel too loud", ["sensory", "head-pain"]),
      symptom("head-pain-chronic", "Frequent headaches or migraines", ["head-pain"]),
      symptom("muscle-jerks", "Random muscle jerks or twitches (not just falling-asleep twitches)", ["seizure"], {
        flag: "Mention myoclonic jerks to neurologist",
        detail: "Myoclonic jerks can be seizure activity, especially if they happen while awake",
      }),
    ],
  },
  {
    id: "pain-fatigue",
    title: "Pain & Energy",
    icon: "⚡",
    description: "How your body feels day to day",
    symptoms: [
      symptom("pain-baseline", "Pain that never goes below a 3", ["pain"], {
        detail: "Baseline pain isn't 'normal aches' — it's a thing worth tracking",
      }),
      symptom("tired-after-sleep", "Exhausted even after a full night's sleep", ["sleep", "energy"], {
        flag: "Sleep study if persistent — could be apnea, UARS, or narcolepsy",
        detail: "Unrefreshing sleep is a symptom, not a lifestyle",
      }),
      symptom("post-exertional", "Worse the day AFTER activity, not during", ["energy", "movement"], {
        flag: "Post-exertional malaise pattern — discuss ME/CFS screening",
        detail: "Post-exertional malaise — key symptom of ME/CFS. The crash comes 12-72 hours later.",
      }),
      symptom("pain-weather", "Pain gets worse with weather changes", ["pain", "weather"]),
      symptom("joint-hypermobility", "Joints that pop, click, sublux, or hyperextend", ["pain"], {
        flag: "Beighton score assessment for hypermobility spectrum",
        detail: "If you're 'double jointed' AND have other symptoms, that might be a connective tissue thing",
      }),
      symptom("energy-crashes", "Energy crashes — fine one moment, wiped the next", ["energy", "dysautonomia"]),
    ],
  },
  {
    id: "digestive",
    title: "Gut Stuff",
    icon: "🫁",
    description: "Digestive and GI experiences",
    symptoms: [
      symptom("nausea-frequent", "Nausea that isn't food poisoning or pregnancy", ["upper-digestive"]),
      symptom("gastroparesis", 'Feel full after a few bites, or food "sits" forever', ["upper-digestive", "food-choice"], {
        flag: "Gastric emptying study if persistent",
        detail: "Delayed gastric emptying — common with dysautonomia",
      }),
      symptom("reflux", "Acid reflux or heartburn that won't quit", ["upper-digestive"]),
      symptom("food-reactions", "Reactions to foods that used to be fine", ["food-allergens", "upper-digestive"]),
      symptom("bathroom-unpredictable", "Bowel habits that are... chaotic", ["bathroom"]),
    ],
  },
  {
    id: "mental-health",
    title: "Mind & Mood",
    icon: "💭",
    description: "Mental health and emotional experiences",
    symptoms: [
      symptom("anxiety-physical", "Anxiety that feels very physical (chest, stomach, shaking)", ["anxiety", "dysautonomia"], {
        detail: "Physical anxiety symptoms can overlap with dysautonomia. Worth tracking both.",
      }),
      symptom("mood-swings", "Mood changes that seem to come from nowhere", ["mental-health"]),
      symptom("sensory-overwhelm", "Sensory overload — too much input shuts you down", ["sensory", "coping"]),
      symptom("crisis-thoughts", "Thoughts of self-harm or crisis moments", ["crisis", "coping"]),
      symptom("dissociation", "Feeling disconnected from yourself or reality", ["mental-health", "seizure"], {
        detail: "Can be mental health, can be neurological, can be autonomic. Worth tracking context.",
      }),
      symptom("executive-dysfunction", "Know what you need to do but physically cannot start", ["brain-fog", "energy"], {
        detail: "Not laziness — executive dysfunction is neurological",
      }),
    ],
  },
  {
    id: "reproductive",
    title: "Cycles & Hormones",
    icon: "🌙",
    description: "If you have a menstrual cycle or hormonal patterns (skip if not relevant!)",
    symptoms: [
      symptom("cycle-symptoms-worse", "Other symptoms get worse at certain cycle points", ["reproductive"], {
        detail: "Catamenial patterns — many conditions flare with hormonal changes",
      }),
      symptom("period-severe", "Periods that are debilitating (not just uncomfortable)", ["reproductive", "pain"]),
      symptom("pms-extreme", "PMS/PMDD symptoms that significantly impair function", ["reproductive", "mental-health"], {
        flag: "PMDD screening if mood symptoms are severe and cycle-linked",
      }),
      symptom("postpartum-recovery", "Recently gave birth — tracking recovery (yours or baby's)", ["postpartum", "reproductive"], {
        detail: "Postpartum bodies (and newborns) deserve their own log, not a footnote.",
      }),
    ],
  },
  {
    id: "msk-neuro",
    title: "Joints, Muscles & Nerves",
    icon: "🦴",
    description: "Bendy joints, weak muscles, and nerve weirdness",
    symptoms: [
      symptom("joints-hypermobile", 'Joints that bend too far, dislocate, or "pop out"', ["joint", "autoimmune"], {
        flag: "Hypermobility / EDS assessment (Beighton score)",
        detail: "Hypermobility isn't just being 'flexible' — subluxations and dislocations are tracked for a reason",
      }),
      symptom("joints-migrating-pain", "Joint pain that moves around, or flares unpredictably", ["joint", "autoimmune"], {
        flag: "Inflammatory / autoimmune panel (ANA, RF, anti-CCP) if joints swell or flare",
      }),
      symptom("muscle-weakness", 'Muscle weakness, or limbs that "give out"', ["neuro"], {
        flag: "Neuromuscular workup (EMG / nerve conduction) if weakness is real, not just fatigue",
      }),
      symptom("twitching-cramps", "Muscle twitching, cramps, or fasciculations", ["neuro", "joint"]),
      symptom("numbness-tingling", 'Numbness, tingling, or "pins and needles" that isn\'t from sitting wrong', ["neuro"], {
        flag: "Neuropathy workup if persistent or spreading",
      }),
    ],
  },
  {
    id: "skin",
    title: "Skin & Healing",
    icon: "🩹",
    description: "Skin reactions, slow healing, and connective-tissue clues",
    symptoms: [
      symptom("rashes-recurrent", "Rashes, hives, or skin reactions that keep coming back", ["skin", "autoimmune"]),
      symptom("slow-healing-bruising", "Slow-healing wounds, or bruising more easily than seems normal", ["skin"], {
        flag: "Clotting / connective-tissue / nutrient workup if frequent",
      }),
      symptom("stretchy-skin", "Skin that's unusually stretchy or soft, or scars that heal strangely", ["skin", "autoimmune", "joint"], {
        flag: "Connective-tissue (EDS) assessment",
        detail: "Soft/hyperextensible skin + bendy joints can point to a connective-tissue condition",
      }),
    ],
  },
  {
    id: "endocrine",
    title: "Blood Sugar, Thyroid & Hormones",
    icon: "🧪",
    description: "Metabolic and endocrine patterns",
    symptoms: [
      symptom("blood-sugar-swings", "Shaky, sweaty, or foggy when you haven't eaten — or crash after meals", ["diabetes", "energy"], {
        flag: "Fasting glucose + HbA1c (and reactive-hypoglycemia eval if it's post-meal)",
        detail: "Blood-sugar swings (including reactive lows after eating) are worth a log + a glucose check",
      }),
      symptom("temp-intolerance", "Can't tolerate heat or cold the way other people seem to", ["thyroid", "dysautonomia"], {
        flag: "Thyroid panel (TSH, free T4/T3)",
      }),
      symptom("hair-weight-changes", "Unexplained hair loss, weight changes, or temperature shifts", ["thyroid"], {
        flag: "Thyroid + metabolic panel",
      }),
      symptom("salt-craving-crashes", "Intense salt cravings, or big crashes with stress or standing", ["adrenal", "dysautonomia", "hydration"], {
        flag: "Consider adrenal/cortisol evaluation if persistent (esp. with low BP)",
      }),
    ],
  },
  {
    id: "gu",
    title: "Bladder & Plumbing",
    icon: "💧",
    description: "Urinary symptoms (bowel stuff lives in Gut Stuff)",
    symptoms: [
      symptom("urinary-urgency", 'Urinary urgency, frequency, or "gotta go NOW"', ["gu"]),
      symptom("bladder-pain-retention", "Bladder pain, or trouble fully emptying", ["gu"], {
        flag: "Urology referral (e.g. interstitial cystitis or retention) if persistent",
      }),
    ],
  },
  {
    id: "ent",
    title: "Ears, Nose & Throat",
    icon: "👂",
    description: "Sinus, hearing, balance, and swallowing",
    symptoms: [
      symptom("tinnitus-vertigo", "Ringing ears, vertigo, or room-spinning dizziness", ["ent", "dysautonomia"], {
        flag: "ENT / vestibular evaluation",
      }),
      symptom(
        "sound-sensitivity",
        "Everything is too loud (or weirdly muffled) — noise overwhelms or you can't filter it",
        ["sensory", "ent"],
        {
          detail:
            "Sound sensitivity (hyperacusis) and trouble filtering noise are sensory-processing things, not just hearing — common with autism, migraine, and dysautonomia.",
        },
      ),
      symptom("chronic-congestion", "Chronic sinus congestion, post-nasal drip, or recurrent sore throat", ["ent"]),
      symptom("swallowing-trouble", 'Trouble swallowing, or food/pills "getting stuck"', ["ent", "upper-digestive"], {
        flag: "Swallow study if persistent",
      }),
    ],
  },
  {
    id: "respiratory-oxygen",
    title: "Breathing & Oxygen",
    icon: "🫁",
    description: "Breathing patterns and oxygen — beyond just 'winded'",
    symptoms: [
      symptom("breathless-lying", "Breathless lying flat, or waking up gasping", ["respiratory"], {
        flag: "Sleep study + cardiac/pulmonary evaluation",
      }),
      symptom("oxygen-drops", "Oxygen levels dip (if you've checked with a pulse oximeter)", ["pulse-oximetry", "respiratory"], {
        flag: "Overnight oximetry / sleep study",
        detail: "If your O2 drops with activity or sleep, that's data worth charting",
      }),
      symptom("chronic-cough-wheeze", "Chronic cough or wheeze", ["respiratory"]),
    ],
  },
  {
    id: "substances",
    title: "Substances & Intake",
    icon: "🧪",
    description: "Track how what you take affects how you feel (no judgment)",
    symptoms: [
      symptom(
        "substance-effects",
        "Want to track how alcohol, caffeine, nicotine, or cannabis affect your symptoms",
        ["substance"],
        { detail: "Caffeine and alcohol genuinely move dysautonomia, sleep, and migraine — tracking ≠ judgment" },
      ),
    ],
  },
];

// Each tracker key: its label on the results screen and the hub registry id it
// is listed under. Several keys share the one endocrine hub entry.
export const SUGGESTIONS: Readonly<Record<string, { label: string; target: string }>> = {
  dysautonomia: { label: "Dysautonomia Tracker", target: "dysautonomia" },
  seizure: { label: "Seizure Tracker", target: "seizure-tracking" },
  "head-pain": { label: "Head Pain Tracker", target: "head-pain" },
  pain: { label: "Pain Tracker", target: "pain-tracking" },
  sleep: { label: "Sleep Tracker", target: "sleep" },
  energy: { label: "Energy & Pacing", target: "energy" },
  "brain-fog": { label: "Brain Fog Tracker", target: "brain-fog" },
  "upper-digestive": { label: "Upper Digestive", target: "upper-digestive" },
  "food-choice": { label: "Food Tracker", target: "food-choice" },
  "food-allergens": { label: "Food Allergens", target: "food-allergens" },
  bathroom: { label: "Bathroom Tracker", target: "digestive-health" },
  "mental-health": { label: "Mind & Mood", target: "mental-health-general" },
  anxiety: { label: "Anxiety Tracker", target: "anxiety-tracker" },
  sensory: { label: "Sensory Tracker", target: "sensory-tracker" },
  coping: { label: "Coping & Regulation", target: "coping-regulation" },
  crisis: { label: "Crisis Support", target: "crisis-support" },
  movement: { label: "Movement Tracker", target: "movement" },
  weather: { label: "Weather & Environment", target: "weather-environment" },
  reproductive: { label: "Reproductive Health", target: "reproductive-health" },
  "self-care": { label: "Self-Care Tracker", target: "self-care-tracker" },
  cardiac: { label: "Heart / Cardiac", target: "cardiac" },
  respiratory: { label: "Respiratory", target: "respiratory" },
  joint: { label: "Joint & MSK", target: "joint" },
  neuro: { label: "Neuro / Neuromuscular", target: "neuro" },
  autoimmune: { label: "Autoimmune / Connective Tissue", target: "autoimmune" },
  skin: { label: "Skin", target: "skin" },
  endocrine: { label: "Endocrine (Diabetes/Thyroid/Adrenal)", target: "endocrine" },
  diabetes: { label: "Blood Sugar / Diabetes", target: "endocrine" },
  thyroid: { label: "Thyroid", target: "endocrine" },
  adrenal: { label: "Adrenal", target: "endocrine" },
  gu: { label: "Genitourinary (GU)", target: "gu" },
  ent: { label: "Ear, Nose & Throat", target: "ent" },
  postpartum: { label: "Postpartum & Newborn", target: "postpartum" },
  "pulse-oximetry": { label: "Pulse Oximetry", target: "pulse-oximetry" },
  vitals: { label: "Vitals", target: "vitals" },
  hydration: { label: "Hydration", target: "hydration" },
  substance: { label: "Substances", target: "substance" },
};
