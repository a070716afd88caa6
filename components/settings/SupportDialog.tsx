import { useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { APP_VERSION, BUILD_DATE } from "@/lib/dashboard/updateCheck";
import { isDesktopApp } from "@/lib/host";
import { PRIVACY_URL, SOURCE_URL, SUPPORT_EMAIL, TYPEFACE_CREDITS } from "@/lib/settings/support";
import { openExternal } from "@/lib/shell/openExternal";
import { PanelDialog } from "./PanelDialog";
import { PanelSection } from "./PanelSection";
import type { PanelProps } from "./panels";

const HELP = [
  {
    title: "Getting Started Guide",
    text: "Use the sidebar to reach every hub. The Quorvane Zone home page holds your daily survival check, schedule and tasks. Documents keep your paperwork; reports turn what you log into something to hand a doctor.",
  },
  {
    title: "Understanding Tags",
    text: "How to use NOPE, I KNOW, and custom tags: NOPE keeps an entry out of analytics and reports, I KNOW logs a choice without nagging about it, and your own tags let you sort and filter.",
  },
  {
    title: "Reading Your Data",
    text: "Patterns show how things move together (r-values near 1 or -1 are strong links). Trends need at least two weeks of data. Reports come in doctor and attorney modes.",
  },
];

const rule = <hr className="border-border" />;

export default function SupportDialog({ open, onClose }: PanelProps) {
  const [help, setHelp] = useState<string | null>(null);
  return (
    <PanelDialog open={open} onClose={onClose} title="Support & Information" widthClass="max-w-2xl">
      <PanelSection title="Quick Help">
        {HELP.map((item) => (
          <div key={item.title}>
            <button
              type="button"
              className={`${buttonStyles.outline} w-full justify-start`}
              aria-expanded={help === item.title}
              onClick={() => setHelp(help === item.title ? null : item.title)}
            >
              {item.title}
            </button>
            {help === item.title && <p className="mt-1 px-2 text-sm">{item.text}</p>}
          </div>
        ))}
      </PanelSection>
      {rule}
      <PanelSection title="Contact & Feedback">
        <a className={`${buttonStyles.outline} justify-start`} href={`mailto:${SUPPORT_EMAIL}`}>
          Email Support
        </a>
        {["Community Forum", "Report a Bug"].map((label) => (
          <button key={label} type="button" disabled className={`${buttonStyles.outline} justify-start`}>
            {label} <span className="rounded bg-muted px-2 text-xs">Coming Soon</span>
          </button>
        ))}
      </PanelSection>
      {rule}
      <PanelSection title="App Information" className="grid gap-1">
        <dl className="mt-1 grid grid-cols-2 gap-x-4 text-sm">
          <dt className="text-muted-foreground">Version</dt>
          <dd>{APP_VERSION}</dd>
          <dt className="text-muted-foreground">Build Date</dt>
          <dd>{BUILD_DATE}</dd>
          <dt className="text-muted-foreground">Platform</dt>
          <dd>{isDesktopApp() ? "Quorvane Desktop (Linux)" : "Web browser"}</dd>
          <dt className="text-muted-foreground">Data Storage</dt>
          <dd>Local Only</dd>
        </dl>
      </PanelSection>
      {rule}
      <PanelSection title="Legal & Privacy">
        <button type="button" className={`${buttonStyles.outline} justify-start`} onClick={() => void openExternal(PRIVACY_URL)}>
          Privacy Policy & Terms
        </button>
        <button type="button" className={`${buttonStyles.outline} justify-start`} onClick={() => void openExternal(SOURCE_URL)}>
          Source Code
        </button>
      </PanelSection>
      {rule}
      <PanelSection title="About the Creators" className="grid gap-1">
        <p className="mt-1 rounded-md border border-border p-3 text-sm">
          Built by people who live with chronic illness, for people who do too — and for everyone who has ever had to
          explain their whole medical history in a seven-minute appointment.
        </p>
      </PanelSection>
      {rule}
      <PanelSection title="Resources & Acknowledgements" className="grid gap-1">
        <p className="mt-1 text-sm">Every font is self-hosted, so using the app never contacts a third party.</p>
        <ul className="mt-1 grid gap-1 text-sm">
          {TYPEFACE_CREDITS.map((credit) => (
            <li key={credit.name}>
              <button type="button" className="font-medium text-primary underline-offset-4 hover:underline" onClick={() => void openExternal(credit.url)}>
                {credit.name}
              </button>{" "}
              — {credit.licence}
            </li>
          ))}
        </ul>
        <p className="mt-2 text-sm">
          Document parsing runs on this device with an open language model and open medical vocabularies for lab names and
          units.
        </p>
      </PanelSection>
      {rule}
      <PanelSection title="About Quorvane" className="grid gap-1">
        <p className="mt-1 text-sm">
          Quorvane is a privacy-first health tracking app designed for neurodivergent individuals and anyone managing
          complex health conditions. Everything runs on your device. Nothing is sent to the cloud. No accounts, no
          telemetry, no data harvesting. Your health data is yours alone.
        </p>
        <p className="mt-2 flex flex-wrap gap-2 text-xs">
          {["Powered by Quorv", "Made with Spite", "Anti-Capitalist Code"].map((badge) => (
            <span key={badge} className="rounded-full border border-border px-2 py-0.5">
              {badge}
            </span>
          ))}
        </p>
      </PanelSection>
    </PanelDialog>
  );
}
