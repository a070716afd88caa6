import { Activity, Brain, Eye, Gamepad2, Headphones, Heart, Palette, RefreshCw, Snowflake, Sparkles, Wind, Zap, type LucideIcon } from "lucide-react";
import type { Technique } from "@/lib/trackers/coping-techniques";

const ICONS: Record<string, LucideIcon> = {
  wind: Wind,
  zap: Zap,
  eye: Eye,
  headphones: Headphones,
  brain: Brain,
  heart: Heart,
  snowflake: Snowflake,
  activity: Activity,
  refresh: RefreshCw,
  gamepad: Gamepad2,
  palette: Palette,
  sparkles: Sparkles,
};

/** The technique's icon on its colour; any unknown icon name shows the heart. */
export function TechniqueIcon({ technique, size = "h-10 w-10" }: { technique: Pick<Technique, "iconName" | "color">; size?: string }) {
  const Icon = (Object.hasOwn(ICONS, technique.iconName) ? ICONS[technique.iconName] : undefined) ?? Heart;
  return (
    <span aria-hidden className={`inline-flex shrink-0 items-center justify-center rounded-full text-white ${technique.color} ${size}`}>
      <Icon className="h-5 w-5" />
    </span>
  );
}
