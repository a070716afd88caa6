import { focusPageContent } from "@/lib/shell/pageScroll";

// The first Tab stop of every page: shown only while focused, it moves the
// focus past the navigation to the page's content.
export function SkipLink() {
  return (
    <a
      href="#main-content"
      onClick={(event) => {
        event.preventDefault();
        focusPageContent();
      }}
      className="sr-only focus:not-sr-only focus:fixed focus:left-2 focus:top-2 focus:z-[60] focus:rounded-md focus:bg-primary focus:px-4 focus:py-2 focus:font-semibold focus:text-primary-foreground"
    >
      Skip to content
    </a>
  );
}
