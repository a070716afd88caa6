import { lazy, type ComponentType } from "react";
import type { LucideIcon } from "lucide-react";
import { Bell, Bot, Database, Download, Globe, LifeBuoy, Lock, Palette, Printer, RefreshCw, RotateCcw, Tags } from "lucide-react";

// Every settings dialog takes whether it is open and what to call on closing.
export type PanelProps = { open: boolean; onClose: () => void };

type Card = { id: string; title: string; description: string; icon: LucideIcon };

// A card opens its own dialog (as the section of the same id), goes to
// another page, or restarts the welcome flow.
export type SettingsPanel = Card &
  ({ Dialog: ComponentType<PanelProps>; hideOnMobile?: boolean } | { to: string } | { restartsOnboarding: true });

// Dialogs load when first opened, so the hub itself stays small.
const panel = (load: () => Promise<{ default: ComponentType<PanelProps> }>) => lazy(load);

// The settings hub, in display order.
export const SETTINGS_PANELS: readonly SettingsPanel[] = [
  {
    id: "visual",
    title: "Visual Settings",
    description: "Themes, fonts, colors, and goblin mode",
    icon: Palette,
    Dialog: panel(() => import("./VisualSettingsDialog")),
  },
  {
    id: "localization",
    title: "Localization",
    description: "Units, date formats, language preferences",
    icon: Globe,
    Dialog: panel(() => import("./LocalizationSettings")),
  },
  {
    id: "data",
    title: "Data Management",
    description: "Export, backup, PIN setup, and G-Spot protocol",
    icon: Database,
    Dialog: panel(() => import("./DataPanel")),
  },
  {
    id: "notifications",
    title: "Notifications",
    description: "Reminder settings and alert preferences",
    icon: Bell,
    Dialog: panel(() => import("./NotificationSettings")),
  },
  {
    id: "tags",
    title: "Tags",
    description: "Manage user tags and special tags",
    icon: Tags,
    Dialog: panel(() => import("./TagManager")),
  },
  {
    id: "support",
    title: "Support & Info",
    description: "Help, contact, and app information",
    icon: LifeBuoy,
    Dialog: panel(() => import("./SupportDialog")),
  },
  {
    id: "print",
    title: "Print / Export",
    description: "Generate reports for doctors, lawyers, or yourself",
    icon: Printer,
    Dialog: panel(() => import("./report/ReportWizard")),
  },
  {
    id: "sync",
    title: "Device Sync",
    description: "Sync data between desktop and phone over WiFi (bidirectional — one QR scan syncs both ways)",
    icon: RefreshCw,
    to: "/sync",
  },
  {
    id: "autolock",
    title: "Auto-lock in background",
    description: "Require your PIN again whenever you switch away from the app — not just when you fully close it.",
    icon: Lock,
    Dialog: panel(() => import("./AutoLockDialog")),
  },
  {
    id: "aiaccess",
    title: "AI Access (MCP)",
    description: "Optional: let an AI assistant you use read your logs and add entries. Off until you turn it on.",
    icon: Bot,
    Dialog: panel(() => import("./AiAccessDialog")),
    hideOnMobile: true,
  },
  {
    id: "updates",
    title: "Updates",
    description: "Manually check for a newer version (opt-in, never automatic)",
    icon: Download,
    Dialog: panel(() => import("./UpdatesDialog")),
  },
  {
    id: "onboarding",
    title: "Restart Onboarding",
    description: "Reset your setup and go through the welcome flow again",
    icon: RotateCcw,
    restartsOnboarding: true,
  },
];

// The dialog of a section id, when the id names one.
export function panelOfSection(section: string | null): (SettingsPanel & { Dialog: ComponentType<PanelProps> }) | undefined {
  const found = SETTINGS_PANELS.find((entry) => entry.id === section);
  return found && "Dialog" in found ? found : undefined;
}
