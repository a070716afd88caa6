// The pairing flow of the sync page: show a QR and wait for the other device,
// or scan the other device's QR and complete the pairing.
import { useEffect, useRef, useState } from "react";
import QRCode from "qrcode";
import { toast } from "@/lib/feedback/toast";
import { closePairingWindow, completePairingFromQr, listPeers, openPairingWindow, type Peer } from "@/lib/sync/client";
import { startQrScanner, type Scanner } from "@/lib/sync/qrScanner";

export type PairingState = "idle" | "host" | "scan" | "pairing" | "paired";

export const SCANNER_ELEMENT_ID = "qr-scanner";
const POLL_MS = 1_500;
const WINDOW_MS = 130_000;
const PAIRED_TEXT = "Future syncs are silent and don't need a QR.";

const errorText = (error: unknown) => (error instanceof Error ? error.message : String(error));
const closeWindow = () => closePairingWindow().catch(() => undefined);

export function usePairing(pin: string | null, peerCount: number, onPeers: (peers: Peer[]) => void, reloadPeers: () => void) {
  const [state, setState] = useState<PairingState>("idle");
  const [status, setStatus] = useState("");
  const [error, setError] = useState("");
  const [qrImage, setQrImage] = useState<string | undefined>(undefined);
  const scanner = useRef<Scanner | undefined>(undefined);
  const stopPoll = useRef<(() => void) | undefined>(undefined);
  const peerCountRef = useRef(peerCount);
  peerCountRef.current = peerCount;

  const stopCamera = () => {
    scanner.current?.stop();
    scanner.current = undefined;
  };
  const stopPolling = () => {
    stopPoll.current?.();
    stopPoll.current = undefined;
  };

  useEffect(
    () => () => {
      stopCamera();
      stopPolling();
      void closeWindow();
    },
    [],
  );

  const watchForNewPeer = (known: number) => {
    let stopped = false;
    const poll = setInterval(() => {
      void listPeers(pin!)
        .then((peers) => {
          if (stopped || peers.length <= known) return;
          stopPolling();
          onPeers(peers);
          const name = peers[peers.length - 1].peer_name;
          setStatus("Paired with " + name + ".");
          setState("paired");
          setQrImage(undefined);
          toast({ title: "Paired with " + name, description: PAIRED_TEXT, duration: 6_000 });
          void closeWindow();
        })
        .catch(() => undefined);
    }, POLL_MS);
    const expiry = setTimeout(() => {
      stopPolling();
      setStatus('Pairing window expired. Tap "Show QR Code" to try again.');
    }, WINDOW_MS);
    stopPoll.current = () => {
      stopped = true;
      clearInterval(poll);
      clearTimeout(expiry);
    };
  };

  const showQr = async () => {
    if (!pin) return setError("You need to be logged in to pair");
    setState("host");
    setError("");
    setStatus("Generating pairing QR…");
    try {
      const payload = await openPairingWindow(pin);
      setQrImage(
        await QRCode.toDataURL(JSON.stringify(payload), {
          width: 280,
          errorCorrectionLevel: "M",
          margin: 2,
          color: { dark: "#000000", light: "#ffffff" },
        }),
      );
      setStatus("Scan this QR from the other device. Pairing window: 2 minutes.");
      watchForNewPeer(peerCountRef.current);
    } catch (failure) {
      setError(errorText(failure));
      setState("idle");
      setStatus("");
    }
  };

  const completePairing = async (qrJson: string) => {
    setState("pairing");
    setStatus("QR captured. Completing pairing…");
    try {
      const outcome = await completePairingFromQr(qrJson, pin);
      if (outcome.success) {
        setStatus("Paired with " + outcome.host_device_name + ".");
        setState("paired");
        reloadPeers();
        toast({ title: "Paired with " + outcome.host_device_name, description: PAIRED_TEXT, duration: 6_000 });
      } else {
        setError(outcome.message || "Pairing failed");
        setState("idle");
      }
    } catch (failure) {
      setError(errorText(failure));
      setState("idle");
    }
  };

  const scanQr = () => {
    if (!pin) return setError("You need to be logged in to pair");
    setState("scan");
    setError("");
    setStatus("Point camera at the QR code on the other device");
    setTimeout(() => {
      const element = document.getElementById(SCANNER_ELEMENT_ID);
      if (!element) return;
      startQrScanner(element, (text) => {
        scanner.current = undefined;
        void completePairing(text);
      })
        .then((started) => (scanner.current = started))
        .catch((failure) => {
          setError("Camera error: " + errorText(failure) + ". Camera permission granted?");
          setState("idle");
        });
    }, 100);
  };

  const cancel = () => {
    stopCamera();
    stopPolling();
    void closeWindow();
    setState("idle");
    setQrImage(undefined);
    setError("");
    setStatus("");
  };

  const done = () => {
    setState("idle");
    setStatus("");
  };

  return { state, status, error, setError, qrImage, showQr, scanQr, cancel, done };
}
