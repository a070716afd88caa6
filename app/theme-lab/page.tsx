import { useEffect, useState, type ReactNode } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { ContrastCheck } from "@/components/appearance/ContrastCheck";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import { applyAppearance } from "@/lib/appearance/applyAppearance";
import { LAB_THEMES, previewTheme, shownTheme } from "@/lib/appearance/themeLab";

const CHIPS: [string, number][] = [
  ["Self Care", 330],
  ["Household", 200],
  ["Errands", 40],
  ["Social", 280],
  ["Physical", 140],
  ["Mental", 250],
];

function LabSection({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="grid gap-3">
      <h2 className="text-lg font-semibold">{title}</h2>
      {children}
    </section>
  );
}

const callout = (token: string) => ({
  backgroundColor: `hsl(var(${token}) / 0.12)`,
  borderColor: `hsl(var(${token}))`,
});

// Every reusable visual pattern under any theme; the choice is never stored,
// and leaving the page puts the profile's own look back.
export default function ThemeLabPage() {
  const [theme, setTheme] = useState(shownTheme);
  const [refresh, setRefresh] = useState(0);
  useEffect(() => {
    setRefresh((count) => count + 1);
    return applyAppearance;
  }, []);

  const choose = (next: string) => {
    setTheme(next);
    previewTheme(next, () => setRefresh((count) => count + 1));
  };

  return (
    <PageContainer currentPage="theme-lab">
      <h1 className="text-3xl font-bold">🧪 Theme Lab</h1>
      <div className="mt-4 grid max-w-xs gap-1 text-sm font-medium">
        <label htmlFor="lab-theme">Theme</label>
        <select id="lab-theme" className="rounded-md border border-input bg-background px-3 py-2" value={theme} onChange={(event) => choose(event.target.value)}>
          {LAB_THEMES.map((id) => (
            <option key={id} value={id}>
              {id.replace("theme-", "")}
            </option>
          ))}
        </select>
      </div>
      <div className="mt-6 grid gap-8">
        <LabSection title="Semantic callouts (token tints)">
          <div className="rounded-lg border-2 p-4" style={callout("--destructive")}>
            <p className="font-bold">Call 911 NOW if any of these:</p>
            <ul className="list-disc pl-5 text-sm">
              <li>Trouble breathing or throat tightness</li>
              <li>Chest pain or pressure</li>
              <li>Sudden weakness, confusion or trouble speaking</li>
            </ul>
            <p className="mt-2 text-sm font-semibold">When in doubt, call 911. Documentation can wait.</p>
          </div>
          {[
            ["--warning", "⚠️ Heads up"],
            ["--success", "✅ Logged"],
            ["--info", "ℹ️ Helpful tip"],
          ].map(([token, text]) => (
            <div key={token} className="rounded-lg border-2 p-3 text-sm" style={callout(token)}>
              {text}
            </div>
          ))}
        </LabSection>
        <LabSection title="Surfaces & type">
          <Card className="p-4">
            <h3 className="font-semibold">Card title</h3>
            <p>Body text on a card reads like this.</p>
            <p className="text-sm text-muted-foreground">Muted helper text for hints.</p>
          </Card>
          <div className="rounded-lg bg-muted p-4 text-muted-foreground">A muted panel</div>
        </LabSection>
        <LabSection title="Buttons">
          <div className="flex flex-wrap gap-2">
            <button type="button" className={buttonStyles.default}>
              Primary
            </button>
            <button type="button" className={`${buttonStyles.default} bg-secondary text-secondary-foreground hover:bg-secondary/80`}>
              Secondary
            </button>
            <button type="button" className={buttonStyles.outline}>
              Outline
            </button>
            <button type="button" className={buttonStyles.ghost}>
              Ghost
            </button>
            <button type="button" className={buttonStyles.destructive}>
              Destructive
            </button>
          </div>
        </LabSection>
        <LabSection title="Status badges (token tints)">
          <div className="flex flex-wrap gap-2 text-sm">
            {[
              ["success", "--success"],
              ["info", "--info"],
              ["warning", "--warning"],
              ["danger", "--destructive"],
            ].map(([label, token]) => (
              <span key={label} className="rounded-full border px-3 py-0.5" style={callout(token)}>
                {label}
              </span>
            ))}
            <span className="rounded-full bg-primary px-3 py-0.5 text-primary-foreground">default</span>
            <span className="rounded-full bg-secondary px-3 py-0.5 text-secondary-foreground">secondary</span>
          </div>
        </LabSection>
        <LabSection title="Category chips (gentle hue tints)">
          <div className="flex flex-wrap gap-2 text-sm">
            {CHIPS.map(([label, hue]) => (
              <span key={label} className="rounded-full border px-3 py-0.5" style={{ backgroundColor: `hsl(${hue} 70% 55% / 0.15)`, borderColor: `hsl(${hue} 60% 50%)` }}>
                {label}
              </span>
            ))}
          </div>
        </LabSection>
        <LabSection title="Inputs">
          <input aria-label="Sample input" className="max-w-sm rounded-md border border-input bg-background px-3 py-2 text-sm" placeholder="Type something…" />
        </LabSection>
        <LabSection title="Contrast meter">
          <ContrastCheck key={`${theme}-${refresh}`} themeKey={`${theme}-${refresh}`} embedded />
        </LabSection>
      </div>
    </PageContainer>
  );
}
