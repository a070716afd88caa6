// Button looks shared by the dialogs and screens of the session and feedback components.
const BASE =
  "inline-flex min-h-11 items-center justify-center gap-2 rounded-md px-4 py-2 text-sm font-medium transition-colors focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-2 disabled:pointer-events-none disabled:opacity-50";

// A filled button keeps its colours on hover (a see-through fill let the page
// show through and its text lose contrast) and lifts with a shadow instead.
export const buttonStyles = {
  default: `${BASE} bg-primary text-primary-foreground hover:shadow-md`,
  destructive: `${BASE} bg-destructive text-destructive-foreground hover:shadow-md`,
  outline: `${BASE} border border-input bg-background hover:bg-accent hover:text-accent-foreground`,
  ghost: `${BASE} hover:bg-accent hover:text-accent-foreground`,
} as const;
