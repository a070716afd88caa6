// The coping and regulation page: the technique list, or the running session
// of the technique chosen. A finished session is stored before anything
// celebrates it; a failed store says so and keeps the session open.
import { useState } from "react";
import { Loader2 } from "lucide-react";
import { useUser } from "@/components/AppWrapper/UserProvider";
import { toast } from "@/components/feedback";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import { celebrateSave } from "@/lib/trackers/celebrate";
import { allTechniques, finishedSession } from "@/lib/trackers/coping-log";
import type { Technique } from "@/lib/trackers/coping-techniques";
import { TRACKERS } from "@/lib/trackers/registry";
import { CopingSessionView } from "./CopingSessionView";
import { TechniqueList } from "./TechniqueList";
import { useCopingData } from "./useCopingData";

type Running = { technique: Technique; startedAt: number };

export function CopingPage() {
  const { userPin } = useUser();
  const { sessions, custom, loading, addSession, addTechnique } = useCopingData();
  const [running, setRunning] = useState<Running | null>(null);

  const finish = async ({ technique, startedAt }: Running, helpful: boolean | undefined) => {
    const stored = await addSession(finishedSession(technique.id, new Date(startedAt), helpful, new Date()));
    if (!stored) {
      toast({ title: "Session not saved", description: "It could not be stored. Try again in a moment.", variant: "destructive" });
      return false;
    }
    celebrateSave(TRACKERS["coping-regulation"].celebrationId, userPin);
    setRunning(null);
    return true;
  };

  if (running) {
    return (
      <PageContainer currentPage="coping-session">
        <CopingSessionView key={running.startedAt} technique={running.technique} startedAt={running.startedAt} onFinish={(helpful) => finish(running, helpful)} onBack={() => setRunning(null)} />
      </PageContainer>
    );
  }
  return (
    <PageContainer currentPage="coping-regulation">
      {loading ? (
        <Card className="flex items-center justify-center gap-2 p-8" role="status">
          <Loader2 aria-hidden className="h-5 w-5 animate-spin" />
          Loading...
        </Card>
      ) : (
        <TechniqueList techniques={allTechniques(custom)} sessions={sessions} onStart={(technique) => setRunning({ technique, startedAt: Date.now() })} onAddTechnique={addTechnique} />
      )}
    </PageContainer>
  );
}
