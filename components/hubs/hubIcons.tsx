import type { LucideIcon } from "lucide-react";
import type { TrackerIcon } from "@/lib/trackers/identity";
import { hubEntryId, TRACKER_IDS, TRACKERS } from "@/lib/trackers/registry";
import {
  Activity, Apple, Archive, BatteryMedium, BookOpen, Bone, Brain, Briefcase, Cable, CloudSun, Droplets, Ear, Eye,
  FlaskConical, Flower2, Footprints, Gauge, Hand, HeartHandshake, HeartPulse, History, IdCard, LifeBuoy, Moon, Pill,
  Plus, Scan, ShieldCheck, Smile, Soup, Sparkles, Sprout, Stethoscope, Thermometer, Timer, Toilet, Upload, Users,
  Waves, Wind, Wine, Zap, Baby,
} from "lucide-react";

/** The pictures of the registry's icon names. */
const TRACKER_ICON_PICTURES = {
  Activity, Apple, Baby, BatteryMedium, Bone, BookOpen, Brain, Briefcase, Cable, CloudSun, Droplets, Ear, Eye, FlaskConical,
  Flower2, Footprints, Gauge, Hand, HeartHandshake, HeartPulse, LifeBuoy, Moon, Scan, ShieldCheck, Smile, Soup, Sparkles,
  Sprout, Thermometer, Toilet, Waves, Wind, Wine, Zap,
} satisfies Record<TrackerIcon, LucideIcon>;

// Card icons by entry id; each hub's entries have one. Trackers bring theirs
// from the registry; the other entries (records, tools, hub pages) are named here.
export const HUB_ICONS: Record<string, LucideIcon> = {
  ...Object.fromEntries(TRACKER_IDS.map((id) => [hubEntryId(TRACKERS[id]), TRACKER_ICON_PICTURES[TRACKERS[id].icon]])),
  endocrine: Droplets,
  medications: Pill,
  devices: Timer,
  providers: Stethoscope,
  timeline: History,
  add: Plus,
  import: Upload,
  demographics: IdCard,
  "lab-results": FlaskConical,
  "gaslight-garage": Archive,
  family: Users,
};

export const TILE_CLASSES: Record<string, string> = {
  indigo: "bg-indigo-600",
  blue: "bg-blue-600",
  green: "bg-green-700",
  orange: "bg-orange-600",
  yellow: "bg-yellow-600",
  pink: "bg-pink-600",
  purple: "bg-purple-600",
  teal: "bg-teal-600",
};

export function HubIcon({ id, className = "h-6 w-6" }: { id: string; className?: string }) {
  const Icon = HUB_ICONS[id] ?? Activity;
  return <Icon aria-hidden className={className} />;
}
