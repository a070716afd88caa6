import { Link, useLocation } from "react-router";
import { isPlannedRoute } from "@/lib/shell/plannedRoutes";
import { PageContainer } from "./PageContainer";

// Routes the hubs and the sidebar name before their page exists say so;
// anything else is the plain not-found screen.
export function ComingSoonOrNotFound() {
  const { pathname } = useLocation();
  return isPlannedRoute(pathname) ? <ComingSoon /> : <NotFound />;
}

function ComingSoon() {
  return (
    <PageContainer currentPage="coming-soon">
      <div className="mx-auto mt-16 max-w-md rounded-lg border border-border bg-card p-8 text-center text-card-foreground">
        <p className="text-4xl" aria-hidden>
          🚧
        </p>
        <h1 className="mt-4 text-2xl font-semibold">Coming soon</h1>
        <p className="mt-2 text-muted-foreground">This tracker isn't built yet — it's on its way. Everything you've already saved is safe.</p>
        <Link to="/" className="mt-6 inline-block font-medium text-primary underline">
          ← Back to Quorvane Center
        </Link>
      </div>
    </PageContainer>
  );
}

function NotFound() {
  return (
    <div className="flex min-h-[80vh] items-center justify-center gap-4">
      <title>404: This page could not be found.</title>
      <h1 className="border-r border-border pr-4 text-3xl font-semibold">404</h1>
      <p>This page could not be found.</p>
    </div>
  );
}
