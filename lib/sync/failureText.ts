// What a person reads when a sync, a pairing or the camera fails: a sentence
// that says what happened and what to do, in place of the host's codes and
// the platform's own wording.
import { reasonCode } from "@/lib/host";

export const NOT_ANSWERING = "The other device did not answer; is it on and on the same network?";
const UPDATE_BOTH = "update the app on both devices and sync again.";

// Why a sync with `peerName` did not complete, from the outcome's reason.
export function syncFailureText(reason: string | null, peerName: string): string {
  if (!reason) return "Unknown reason — check both devices are on the same WiFi.";
  const code = reasonCode(reason);
  if (code?.startsWith("http_")) {
    const status = code.slice("http_".length);
    return status === "413"
      ? `${peerName} refused the data as too large — ${UPDATE_BOTH}`
      : `${peerName} answered with an error (HTTP ${status}) — ${UPDATE_BOTH}`;
  }
  switch (code) {
    case "peer_not_found":
      return `This device is no longer paired with ${peerName} — pair again.`;
    case "unreachable":
      return NOT_ANSWERING;
    case "unreachable_cleared":
      return `${peerName} has not answered for three days, so this device forgot the pairing — pair again when it is back.`;
    case "local_pin_mismatch":
      return `${peerName} was paired by a different family member — sign in with that PIN to sync with it.`;
    case "no_known_ip":
      return `This device does not know where to find ${peerName} — pair again.`;
    case "bad_auth":
      return `${peerName} did not recognise this device's pairing key — unpair on both devices and pair again.`;
    case "bad_body":
      return `${peerName} could not read what this device sent — ${UPDATE_BOTH}`;
    case "snapshot_missing":
      return `${peerName} has nothing to share yet — sign in there once, then sync again.`;
    case "clock_skew":
      return `The clocks of this device and ${peerName} are more than 5 minutes apart — set the right date and time on both, then sync again.`;
    case "replayed_request":
      return `${peerName} had already answered that request — sync again.`;
    default:
      return `${peerName} did not complete the sync (${reason}) — try again.`;
  }
}

// A sync command that failed outright; texts the host does not make pass unchanged.
export function syncErrorText(error: string, peerName: string): string {
  if (error.startsWith("Failed to parse sync response")) return `${peerName} sent an answer this device could not read — ${UPDATE_BOTH}`;
  if (error.startsWith("Unknown peer: ")) return `This device is no longer paired with ${peerName} — pair again.`;
  return error;
}

// A pairing command that failed outright; the texts of its own stand as they are.
export function pairingErrorText(error: string): string {
  if (error.startsWith("Failed to reach pairing host")) return NOT_ANSWERING;
  if (error.startsWith("Invalid QR"))
    return 'That is not a pairing code of this app — scan the code that "Show QR Code" shows on the other device.';
  return error;
}

const NO_CAMERA = 'This device has no camera that can scan — tap "Show QR Code" here and scan it from the other device instead.';

// A camera that did not start, by the kind of failure the browser reports.
export function cameraErrorText(error: unknown): string {
  const name = error instanceof Error || error instanceof DOMException ? error.name : "";
  switch (name) {
    case "NotAllowedError":
    case "SecurityError":
      return "The camera was not allowed — allow this app to use the camera and try again.";
    case "NotFoundError":
    case "OverconstrainedError":
      return NO_CAMERA;
    case "NotReadableError":
    case "AbortError":
      return "The camera is busy or could not start — close other programs that use it and try again.";
    default:
      if (typeof navigator === "undefined" || !navigator.mediaDevices?.getUserMedia) return NO_CAMERA;
      return "The camera could not start — check that this app may use it and try again.";
  }
}
