// The pages scroll inside the shell's content column, not the window: moving
// to the top of a page means moving that column.
export const MAIN_CONTENT_ID = "main-content";

export function scrollPageToTop(): void {
  document.getElementById(MAIN_CONTENT_ID)?.scrollTo?.({ top: 0, left: 0 });
}

// The content column takes the focus (it is focusable from script only), so
// that the next Tab goes to the first control of the page.
export function focusPageContent(): void {
  document.getElementById(MAIN_CONTENT_ID)?.focus({ preventScroll: true });
}
