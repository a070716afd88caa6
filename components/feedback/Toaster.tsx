import { Toast } from "radix-ui";
import { X } from "lucide-react";
import { DEFAULT_TOAST_DURATION_MS } from "@/lib/feedback/toast";
import { useToast } from "@/components/hooks/useToast";

// Renders the toast store: top of the screen on phones, bottom right from the
// small breakpoint on, inside the safe-area insets.
export function Toaster() {
  const { toasts } = useToast();
  return (
    <Toast.Provider swipeDirection="right">
      {toasts.map(({ id, title, description, action, duration, variant, open, onOpenChange }) => (
        <Toast.Root
          key={id}
          open={open}
          onOpenChange={onOpenChange}
          duration={duration ?? DEFAULT_TOAST_DURATION_MS}
          className={`group pointer-events-auto relative flex w-full items-center justify-between gap-3 overflow-hidden rounded-md border p-4 pr-12 shadow-lg data-[swipe=move]:translate-x-[var(--radix-toast-swipe-move-x)] data-[swipe=end]:translate-x-full data-[state=closed]:opacity-0 ${
            variant === "destructive"
              ? "border-destructive bg-destructive text-destructive-foreground"
              : "border-border bg-card text-card-foreground"
          }`}
        >
          <div className="grid gap-1">
            {title && <Toast.Title className="text-sm font-semibold">{title}</Toast.Title>}
            {description && <Toast.Description className="text-sm opacity-90">{description}</Toast.Description>}
          </div>
          {action}
          <Toast.Close
            aria-label="Close"
            className="absolute right-0 top-0 flex h-11 w-11 items-center justify-center rounded-md opacity-100 focus:opacity-100 md:opacity-0 md:group-hover:opacity-100"
          >
            <X className="h-4 w-4" aria-hidden="true" />
          </Toast.Close>
        </Toast.Root>
      ))}
      <Toast.Viewport className="fixed top-0 z-[100] flex max-h-screen w-full flex-col-reverse gap-2 p-4 pt-[max(1rem,env(safe-area-inset-top))] pr-[max(1rem,env(safe-area-inset-right))] outline-none sm:bottom-0 sm:right-0 sm:top-auto sm:flex-col sm:max-w-[420px] sm:pb-[max(1rem,env(safe-area-inset-bottom))]" />
    </Toast.Provider>
  );
}
