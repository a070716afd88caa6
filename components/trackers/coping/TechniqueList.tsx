// The list of techniques: recommendations first, one card per technique with
// how often it was used and helped, and the card that adds one's own.
import { useState } from "react";
import { Link } from "react-router";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { minutesOf, recommended, usageOf, type CopingSession } from "@/lib/trackers/coping-log";
import type { Technique } from "@/lib/trackers/coping-techniques";
import { Badge } from "../parts";
import { CustomTechniqueForm } from "./CustomTechniqueForm";
import { TechniqueIcon } from "./TechniqueIcon";

type Props = {
  techniques: readonly Technique[];
  sessions: readonly CopingSession[];
  onStart: (technique: Technique) => void;
  onAddTechnique: (technique: Technique) => Promise<boolean>;
};

function TechniqueCard({ technique, sessions, onStart }: { technique: Technique; sessions: readonly CopingSession[]; onStart: () => void }) {
  const { used, helped } = usageOf(sessions, technique.id);
  const minutes = minutesOf(technique);
  return (
    // The whole card starts the session on a click; the button is the keyboard's way in.
    <Card className="flex cursor-pointer flex-col gap-2 p-4 hover:bg-accent/40" onClick={onStart}>
      <div className="flex items-start justify-between gap-2">
        <TechniqueIcon technique={technique} />
        <div className="flex flex-wrap justify-end gap-1">
          {used > 0 && <Badge>Used {used} times</Badge>}
          {helped > 0 && <Badge className="bg-green-100 text-green-800">✓ Helpful {helped} times</Badge>}
        </div>
      </div>
      <h3 className="font-semibold">{technique.name}</h3>
      <p className="text-sm text-muted-foreground">{technique.description}</p>
      {minutes > 0 && (
        <p className="text-xs text-muted-foreground">
          ~{minutes} min ({technique.defaultSecondsPerStep}s/step)
        </p>
      )}
      <button
        type="button"
        className={`${buttonStyles.default} mt-auto`}
        aria-label={`Start Session: ${technique.name}`}
        onClick={(e) => {
          e.stopPropagation();
          onStart();
        }}
      >
        Start Session
      </button>
    </Card>
  );
}

export function TechniqueList({ techniques, sessions, onStart, onAddTechnique }: Props) {
  const [adding, setAdding] = useState(false);
  const picks = recommended(sessions, techniques);
  return (
    <div className="space-y-4">
      <header className="space-y-1">
        <h1 className="text-2xl font-bold">🫂 Coping & Regulation</h1>
        <p className="text-muted-foreground">Tools, techniques, and grounding tricks — for when brain or body needs a hand</p>
      </header>
      {picks.length > 0 && (
        <Card className="space-y-3 p-4">
          <div>
            <h2 className="text-lg font-semibold">Recommended for You</h2>
            <p className="text-sm text-muted-foreground">Based on what's helped you before</p>
          </div>
          <div className="flex flex-wrap gap-2">
            {picks.map((t) => (
              <button key={t.id} type="button" className={`${buttonStyles.outline} gap-2`} onClick={() => onStart(t)}>
                <TechniqueIcon technique={t} size="h-7 w-7" />
                {t.name}
              </button>
            ))}
          </div>
        </Card>
      )}
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-3">
        {techniques.map((t) => (
          <TechniqueCard key={t.id} technique={t} sessions={sessions} onStart={() => onStart(t)} />
        ))}
      </div>
      {adding ? (
        <CustomTechniqueForm onSave={onAddTechnique} onClose={() => setAdding(false)} />
      ) : (
        <Card className="space-y-2 p-4">
          <h2 className="text-lg font-semibold">Add Your Own</h2>
          <p className="text-sm text-muted-foreground">Create a custom coping technique that works for you</p>
          <button type="button" className={buttonStyles.outline} onClick={() => setAdding(true)}>
            Add Custom Technique
          </button>
        </Card>
      )}
      <div className="flex justify-center">
        <Link to="/choice" className={buttonStyles.outline}>
          Back to Choice
        </Link>
      </div>
    </div>
  );
}
