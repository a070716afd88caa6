// The pairing flow of the sync page: show a QR and wait for the other device,
// or scan the other device's QR and complete the pairing.
import { useEffect, useRef, useState } from "react";
import QRCode from "qrcode";
import { toast } from "@/lib/feedback/toast";
import {
  closePairingWindow,
  completePairingFromQr,
  listPeers,
  openPairingWindow,
  pairingWindowState,
  type Peer,
} from "@/lib/sync/client";
import { startQrScanner, type Scanner } from "@/lib/sync/qrScanner";
import { cameraErrorText, pairingErrorText } from "@/lib/sync/failureText";

export type PairingState = "idle" | "host" | "scan" | "pairing" | "paired";

export const SCANNER_ELEMENT_ID = "qr-scanner";
const POLL_MS = 1_500;
const WINDOW_MS = 130_000;
const PAIRED_TEXT = "Future syncs are silent and don't need a QR.";
const TOO_MANY_WRONG_PINS = "Too many wrong PINs — show a new QR code to try again";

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
  // Each QR shown or scan started is one attempt; cancelling or leaving the
  // page ends it, and whatever it was still waiting for is undone on arrival.
  const attempt = useRef(0);
  const scanStart = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  const stopCamera = () => {
    clearTimeout(scanStart.current);
    scanStart.current = undefined;
    scanner.current?.stop();
    scanner.current = undefined;
  };
  const stopPolling = () => {
    stopPoll.current?.();
    stopPoll.current = undefined;
  };

  useEffect(
    () => () => {
      attempt.current++;
      stopCamera();
      stopPolling();
      void closeWindow();
    },
    [],
  );

  const watchForNewPeer = (known: number) => {
    let stopped = false;
    const poll = setInterval(() => {
      void Promise.all([listPeers(pin!), pairingWindowState()])
        .then(([peers, windowState]) => {
          if (stopped) return;
          if (peers.length <= known) {
            // The QR is used up: whoever scanned it tried too many PINs.
            if (windowState !== "too_many_wrong_pins") return;
            stopPolling();
            setQrImage(undefined);
            setState("idle");
            setStatus("");
            setError(TOO_MANY_WRONG_PINS);
            return;
          }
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
    const mine = ++attempt.current;
    try {
      const payload = await openPairingWindow(pin);
      // Cancelled while the host opened it: close the window it just opened.
      if (attempt.current !== mine) return void closeWindow();
      const image = await QRCode.toDataURL(JSON.stringify(payload), {
        width: 280,
        errorCorrectionLevel: "M",
        margin: 2,
        color: { dark: "#000000", light: "#ffffff" },
      });
      if (attempt.current !== mine) return void closeWindow();
      setQrImage(image);
      setStatus("Scan this QR from the other device. Pairing window: 2 minutes.");
      watchForNewPeer(peerCountRef.current);
    } catch (failure) {
      if (attempt.current !== mine) return;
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
      setError(pairingErrorText(errorText(failure)));
      setState("idle");
    }
  };

  const scanQr = () => {
    if (!pin) return setError("You need to be logged in to pair");
    setState("scan");
    setError("");
    setStatus("Point camera at the QR code on the other device");
    const mine = ++attempt.current;
    scanStart.current = setTimeout(() => {
      scanStart.current = undefined;
      const element = document.getElementById(SCANNER_ELEMENT_ID);
      if (!element || attempt.current !== mine) return;
      startQrScanner(
        element,
        (text) => {
          scanner.current = undefined;
          void completePairing(text);
        },
        () => attempt.current === mine,
      )
        .then((started) => {
          // The camera came up after a cancel or after the page was left.
          if (attempt.current !== mine) started.stop();
          else scanner.current = started;
        })
        .catch((failure) => {
          if (attempt.current !== mine) return;
          setError(cameraErrorText(failure));
          setState("idle");
        });
    }, 100);
  };

  const cancel = () => {
    attempt.current++;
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
