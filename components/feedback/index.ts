// Messages and confirmations for every page.
export { toast, dismissToast, type ToastOptions, type ToastHandle } from "@/lib/feedback/toast";
export { confirmDialog, type ConfirmOptions } from "@/lib/feedback/confirm";
export { Toaster } from "./Toaster";
export { ConfirmHost } from "./ConfirmHost";
export { useToast } from "@/components/hooks/useToast";
export { useConfirm } from "@/components/hooks/useConfirm";
