// "/customize": every visibility and display switch of the profile in one
// place, as five collapsible cards (all closed when the page opens).
import { useId, useState, type ReactNode } from "react";
import { Link } from "react-router";
import { ChevronDown, Palette, PartyPopper, PanelRight, SlidersHorizontal, UserRound, Eye, type LucideIcon } from "lucide-react";
import { AboutYouForm } from "@/components/AboutYou/AboutYouForm";
import { VisualSettings } from "@/components/appearance/VisualSettings";
import { VisibleTrackersEditor } from "@/components/hubs/VisibleTrackersEditor";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import { CelebrationSwitchesPanel } from "./CelebrationSwitchesPanel";
import { HiddenCustomTrackersPanel } from "./HiddenCustomTrackersPanel";
import { SidebarDeclutterPanel } from "./SidebarDeclutterPanel";

function Collapsible({ icon: Icon, title, description, children }: { icon: LucideIcon; title: string; description: ReactNode; children: ReactNode }) {
  const [open, setOpen] = useState(false);
  const contentId = useId();
  return (
    <Card>
      <button
        type="button"
        aria-expanded={open}
        aria-controls={contentId}
        className="flex w-full items-start gap-3 p-4 text-left"
        onClick={() => setOpen((was) => !was)}
      >
        <Icon className="mt-0.5 h-5 w-5 shrink-0 text-primary" aria-hidden="true" />
        <span className="grid flex-1 gap-1">
          <span className="font-semibold">{title}</span>
          <span className="text-sm text-muted-foreground">{description}</span>
        </span>
        <ChevronDown className={`h-5 w-5 shrink-0 transition-transform ${open ? "rotate-180" : ""}`} aria-hidden="true" />
      </button>
      {open && (
        <div id={contentId} className="border-t border-border p-4">
          {children}
        </div>
      )}
    </Card>
  );
}

export function CustomizePage() {
  return (
    <PageContainer currentPage="customize">
      <div className="mx-auto grid max-w-[48rem] gap-4">
        <header className="grid gap-1">
          <h1 className="flex items-center gap-2 text-2xl font-semibold">
            <SlidersHorizontal className="h-6 w-6 text-primary" aria-hidden="true" /> Customize
          </h1>
          <p className="text-muted-foreground">All your visibility and display toggles in one place.</p>
        </header>
        <Collapsible icon={Palette} title="Visual Settings" description="Theme, motion intensity, celebration level, font.">
          <VisualSettings />
        </Collapsible>
        <Collapsible
          icon={UserRound}
          title="About You"
          description='Your name, pronouns, and the language we use for you. Neutral by default; gendered terms like "Mama" are yours if you want them.'
        >
          <AboutYouForm />
        </Collapsible>
        <Collapsible
          icon={Eye}
          title="Visible Trackers"
          description={
            <>
              Hide trackers you don't use across <strong>Body</strong>, <strong>Mind</strong>, <strong>Choice</strong>, and{" "}
              <strong>Manage</strong>. Same toggles as the per-page Customize buttons — flip them on either surface, both stay in sync.
            </>
          }
        >
          <VisibleTrackersEditor />
        </Collapsible>
        <Collapsible
          icon={PartyPopper}
          title="Celebrate When I Save"
          description='Pick which trackers fire confetti on save. Off by default for crisis and mental-health trackers — dopamine confetti on "logged a panic attack" is gross. Re-enable any of them if you want it. Global confetti level still applies on top of this.'
        >
          <CelebrationSwitchesPanel />
        </Collapsible>
        <Collapsible
          icon={PanelRight}
          title="Sidebar Declutter"
          description="Turn off whole sidebar sections you don't use — never touch Maintain, Forge, Patterns, or Routines? Hide the buttons. Home, Customize, Settings, and Logout always stay."
        >
          <SidebarDeclutterPanel />
        </Collapsible>
        <HiddenCustomTrackersPanel />
        <Link to="/" className="font-medium text-primary underline">
          ← Back to Quorvane Center
        </Link>
      </div>
    </PageContainer>
  );
}
