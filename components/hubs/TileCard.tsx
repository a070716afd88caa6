import { Link } from "react-router";
import { ArrowRight } from "lucide-react";
import { HubIcon, TILE_CLASSES } from "./hubIcons";

type Props = { id: string; name: string; description: string; route: string; color: string; available?: boolean };

// A Choice or Maintain card: a coloured tile, the title, the description and
// an "Open" button; the whole card opens the route.
export function TileCard({ id, name, description, route, color, available = true }: Props) {
  const body = (
    <>
      <span className={`flex h-12 w-12 items-center justify-center rounded-lg text-white ${TILE_CLASSES[color]}`}>
        <HubIcon id={id} className="h-6 w-6" />
      </span>
      <span className="mt-3 block text-lg font-semibold">{name}</span>
      <span className="mt-1 block flex-1 text-sm text-muted-foreground">{description}</span>
      {available ? (
        <span className="mt-4 flex min-h-11 w-full items-center justify-center gap-2 rounded-md bg-primary px-4 text-sm font-medium text-primary-foreground">
          Open <ArrowRight aria-hidden className="h-4 w-4" />
        </span>
      ) : (
        <span className="mt-4 text-sm font-medium text-muted-foreground">Coming soon</span>
      )}
    </>
  );
  const card = "hover-lift flex flex-col rounded-lg border border-border bg-card p-5 text-card-foreground shadow-sm";
  return available ? (
    <Link to={route} className={card}>
      {body}
    </Link>
  ) : (
    <div className={`${card} opacity-60`} aria-disabled>
      {body}
    </div>
  );
}
