// The playful-wording switch, a per-profile preference that is on unless turned off.
import { getPref } from "@/lib/prefs";

export const GOBLIN_PREF = "quorv-goblin-mode";

export const goblinModeOn = () => getPref(GOBLIN_PREF) !== "false";
