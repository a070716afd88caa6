import { StrictMode, lazy, Suspense, type ComponentType } from "react";
import { createRoot } from "react-dom/client";
import { createBrowserRouter, RouterProvider } from "react-router";
import { routePathOf } from "@/lib/routes";
import { ComingSoonOrNotFound } from "@/components/shell/ComingSoon";
import RootLayout from "./layout";
import "@/styles/globals.css";

// The desktop window opens /index.html; the router knows that page as "/".
if (window.location.pathname.endsWith("/index.html")) {
  const path = window.location.pathname.slice(0, -"index.html".length);
  window.history.replaceState(null, "", path + window.location.search + window.location.hash);
}

// The test-PIN tools exist in development builds only.
const pages = {
  ...import.meta.glob<{ default: ComponentType }>(["./**/page.tsx", "!./test-pins/page.tsx"]),
  ...(import.meta.env.DEV ? import.meta.glob<{ default: ComponentType }>("./test-pins/page.tsx") : {}),
};

const children = Object.entries(pages).map(([file, load]) => {
  const Page = lazy(load);
  const path = routePathOf(file);
  return {
    ...(path === "/" ? { index: true } : { path: path.slice(1) }),
    element: (
      <Suspense fallback={null}>
        <Page />
      </Suspense>
    ),
  };
});

const router = createBrowserRouter([
  { path: "/", element: <RootLayout />, children: [...children, { path: "*", element: <ComingSoonOrNotFound /> }] },
]);

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <RouterProvider router={router} />
  </StrictMode>,
);
