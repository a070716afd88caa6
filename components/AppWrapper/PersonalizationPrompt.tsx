import { ArrowRight, Sparkles } from "lucide-react";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { AboutYouForm } from "@/components/AboutYou/AboutYouForm";
import { PROMPTED_KEY, markFlag } from "@/lib/session/firstRun";

export function PersonalizationPrompt({ onClose }: { onClose: () => void }) {
  const close = () => {
    markFlag(PROMPTED_KEY);
    onClose();
  };
  return (
    <div className="flex min-h-dvh items-center justify-center bg-background p-4 text-foreground">
      <Card className="grid w-full max-w-lg gap-5 p-6">
        <div className="grid justify-items-center gap-2 text-center">
          <Sparkles className="h-8 w-8 text-primary" aria-hidden="true" />
          <h1 className="text-2xl font-semibold">Make It Yours</h1>
          <p className="text-sm text-muted-foreground">
            New in this update: tell Quorvane your name and the words that fit you. All optional, all private, all
            changeable anytime in Customize.
          </p>
        </div>
        <AboutYouForm />
        <div className="flex justify-end gap-2">
          <button type="button" className={buttonStyles.ghost} onClick={close}>
            Skip for now
          </button>
          <button type="button" className={buttonStyles.default} onClick={close}>
            Done <ArrowRight className="h-4 w-4" aria-hidden="true" />
          </button>
        </div>
        <p className="text-center text-xs text-muted-foreground">
          Everything saves as you go. Change it anytime in Customize → About You.
        </p>
      </Card>
    </div>
  );
}
