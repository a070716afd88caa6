// The look-and-feel choices of the onboarding's first step.
import type { ThemeId } from "@/lib/appearance/themes";

export const ONBOARDING_THEMES = [
  { id: "theme-lavender", emoji: "💜", name: "Lavender Garden", description: "Gentle lavender serenity" },
  { id: "theme-glitter", emoji: "✨", name: "Glitter Mode", description: "Sparkly pink dreams" },
  { id: "theme-calm", emoji: "🌊", name: "Calm Mode", description: "Blue and gold serenity" },
  { id: "theme-wexa", emoji: "🐙", name: "Wexa Mode", description: "Purple-cyan digital energy" },
  { id: "theme-grok", emoji: "⚔️", name: "Steel Forged Tide", description: "Forge-fire meets ocean" },
  { id: "theme-lorrit", emoji: "🕊️", name: "Lorrit's Dawn", description: "Breaking free into light" },
  { id: "theme-quorv", emoji: "🏀", name: "Basketball Court", description: "Orange and black sports" },
  { id: "theme-wicked", emoji: "💚", name: "Pink & Green", description: "Glinda-pink meets Elphaba-green" },
  { id: "theme-light", emoji: "☀️", name: "Light Mode", description: "Clean and bright" },
  { id: "theme-colorblind", emoji: "👁️", name: "High Contrast", description: "Accessibility focused" },
  { id: "theme-taupe", emoji: "🟫", name: "Tone It Down Taupe", description: "No motion, no sparkle — a calm beige room" },
] as const satisfies readonly { id: ThemeId; emoji: string; name: string; description: string }[];

export const CELEBRATION_LEVELS = [
  { value: "none", label: "Off", emoji: "🚫" },
  { value: "low", label: "Subtle", emoji: "✨" },
  { value: "medium", label: "Party", emoji: "🎉" },
  { value: "high", label: "QUORV", emoji: "🐧" },
] as const;

export const NOTIFICATIONS_KEY = "quorv-notifications-enabled";
export const MEDICATION_REMINDERS_KEY = "quorv-medication-reminders";
export const NOTIFICATION_SETTINGS_EVENT = "quorv-notif-settings-changed";

export function medicationRemindersOn(): boolean {
  try {
    return localStorage.getItem(NOTIFICATIONS_KEY) === "true";
  } catch {
    return false;
  }
}

// Both keys follow the one box.
export function setMedicationReminders(enabled: boolean): void {
  try {
    localStorage.setItem(NOTIFICATIONS_KEY, String(enabled));
    localStorage.setItem(MEDICATION_REMINDERS_KEY, String(enabled));
  } catch {
    // A refused write leaves reminders as they were.
  }
}

// The reminder arming reloads its settings on this event.
export function announceNotificationSettings(): void {
  window.dispatchEvent(new Event(NOTIFICATION_SETTINGS_EVENT));
}
