import type { LucideIcon } from "lucide-react";
import {
  Activity, Apple, Archive, BatteryMedium, BookOpen, Bone, Brain, Briefcase, Cable, CloudSun, Droplets, Ear, Eye,
  FlaskConical, Flower2, Footprints, Gauge, Hand, HeartHandshake, HeartPulse, History, IdCard, LifeBuoy, Moon, Pill,
  Plus, Scan, ShieldCheck, Smile, Soup, Sparkles, Sprout, Stethoscope, Thermometer, Timer, Toilet, Upload, Users,
  Waves, Wind, Wine, Zap, Baby,
} from "lucide-react";

// Card icons by entry id; each hub's entries have one.
export const HUB_ICONS: Record<string, LucideIcon> = {
  "upper-digestive": Soup,
  "digestive-health": Toilet,
  "pain-tracking": Activity,
  "head-pain": Zap,
  dysautonomia: Gauge,
  endocrine: Droplets,
  "food-allergens": Apple,
  "reproductive-health": Flower2,
  "weather-environment": CloudSun,
  "seizure-tracking": Brain,
  cardiac: HeartPulse,
  respiratory: Wind,
  skin: Hand,
  postpartum: Baby,
  gu: Waves,
  ent: Ear,
  joint: Bone,
  neuro: Scan,
  autoimmune: ShieldCheck,
  vitals: Thermometer,
  "pulse-oximetry": Activity,
  "brain-fog": Eye,
  "mental-health-general": Smile,
  "anxiety-tracker": HeartHandshake,
  "self-care-tracker": Sparkles,
  "sensory-tracker": Ear,
  "crisis-support": LifeBuoy,
  journal: BookOpen,
  sleep: Moon,
  hydration: Droplets,
  "food-choice": Apple,
  movement: Footprints,
  energy: BatteryMedium,
  "coping-regulation": Sprout,
  substance: Wine,
  medications: Pill,
  devices: Timer,
  "lines-tubes": Cable,
  providers: Stethoscope,
  timeline: History,
  add: Plus,
  import: Upload,
  demographics: IdCard,
  "lab-results": FlaskConical,
  "work-disability": Briefcase,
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
