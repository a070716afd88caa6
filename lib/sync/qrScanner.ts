// A camera QR reader: the rear camera at ten frames a second, read inside a
// 250 × 250 px box in the middle of the picture.
import jsQR from "jsqr";

const FRAME_MS = 100;
const BOX = 250;

export type Scanner = { stop: () => void };

export const SCAN_CANCELLED = "The scan was cancelled before the camera came up.";

// `isWanted` is asked once the camera is granted: a scan cancelled meanwhile
// (the user left the page during the permission prompt) releases it at once.
export async function startQrScanner(
  container: HTMLElement,
  onCode: (text: string) => void,
  isWanted: () => boolean = () => true,
): Promise<Scanner> {
  const stream = await navigator.mediaDevices.getUserMedia({ video: { facingMode: "environment" }, audio: false });
  if (!isWanted()) {
    for (const track of stream.getTracks()) track.stop();
    throw new Error(SCAN_CANCELLED);
  }
  const video = document.createElement("video");
  video.setAttribute("playsinline", "true");
  video.muted = true;
  video.srcObject = stream;
  video.className = "w-full rounded-md";
  container.replaceChildren(video);
  await video.play();
  const canvas = document.createElement("canvas");
  const context = canvas.getContext("2d", { willReadFrequently: true });
  let timer: ReturnType<typeof setInterval> | undefined;
  const stop = () => {
    if (timer !== undefined) clearInterval(timer);
    timer = undefined;
    for (const track of stream.getTracks()) track.stop();
    video.remove();
  };
  timer = setInterval(() => {
    if (!context || video.videoWidth === 0) return;
    const size = Math.min(BOX, video.videoWidth, video.videoHeight);
    canvas.width = size;
    canvas.height = size;
    context.drawImage(video, (video.videoWidth - size) / 2, (video.videoHeight - size) / 2, size, size, 0, 0, size, size);
    const code = jsQR(context.getImageData(0, 0, size, size).data, size, size);
    if (code?.data) {
      stop();
      onCode(code.data);
    }
  }, FRAME_MS);
  return { stop };
}
