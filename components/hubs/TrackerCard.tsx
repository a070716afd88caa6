import { useState } from "react";
import { Link } from "react-router";
import { CircleHelp } from "lucide-react";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import { HubIcon } from "./hubIcons";

type Props = { id: string; name: string; description: string; route?: string; helpContent?: string; onOpen?: () => void };

// A hub card: the whole card opens the route; the help button beside the
// name opens the help text without leaving the hub.
export function TrackerCard({ id, name, description, route, helpContent, onOpen }: Props) {
  const [help, setHelp] = useState(false);
  const title = (
    <>
      <span className="block font-semibold">{name}</span>
      <span className="mt-1 block text-sm text-muted-foreground">{description}</span>
    </>
  );
  return (
    <div className="hover-lift relative flex gap-3 rounded-lg border border-border bg-card p-4 text-card-foreground shadow-sm">
      <HubIcon id={id} className="mt-0.5 h-6 w-6 shrink-0 text-primary" />
      <div className="min-w-0 flex-1">
        {route ? (
          <Link to={route} className="after:absolute after:inset-0 after:rounded-lg">
            {title}
          </Link>
        ) : (
          <button type="button" onClick={onOpen} className="text-left after:absolute after:inset-0">
            {title}
          </button>
        )}
      </div>
      {helpContent && (
        <button
          type="button"
          aria-label={`About ${name}`}
          onClick={() => setHelp(true)}
          className="relative z-10 flex h-11 w-11 shrink-0 items-center justify-center rounded-md text-muted-foreground hover:bg-accent"
        >
          <CircleHelp aria-hidden className="h-5 w-5" />
        </button>
      )}
      {helpContent && (
        <SimpleDialog
          open={help}
          onOpenChange={setHelp}
          title={
            <span className="flex items-center gap-2">
              <HubIcon id={id} className="h-5 w-5 text-primary" /> {name}
            </span>
          }
        >
          <p className="text-sm">{helpContent}</p>
        </SimpleDialog>
      )}
    </div>
  );
}
