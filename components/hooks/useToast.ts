import { useEffect, useState } from "react";
import { dismissToast, subscribeToasts, toast, toastState } from "@/lib/feedback/toast";

export function useToast() {
  const [state, setState] = useState(toastState);
  useEffect(() => subscribeToasts(setState), []);
  return { toasts: state.toasts, toast, dismiss: dismissToast };
}
