import { useEffect, useRef, useState } from "react";
import { attachConfirmHost, type ConfirmRequest } from "@/lib/feedback/confirm";
import { ConfirmDialogView } from "./ConfirmDialogView";

// Shows the requests of confirmDialog; mounted once by the root layout.
export function ConfirmHost() {
  const [request, setRequest] = useState<ConfirmRequest | null>(null);
  const current = useRef<ConfirmRequest | null>(null);

  useEffect(() => {
    const detach = attachConfirmHost((next) => {
      current.current?.resolve(false);
      current.current = next;
      setRequest(next);
    });
    return () => {
      detach();
      current.current?.resolve(false);
      current.current = null;
    };
  }, []);

  const answer = (confirmed: boolean) => {
    current.current?.resolve(confirmed);
    current.current = null;
    setRequest(null);
  };

  return <ConfirmDialogView options={request} onAnswer={answer} />;
}
