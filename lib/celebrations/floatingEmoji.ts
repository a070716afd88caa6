// Emoji that float up over the page and remove themselves.

const STYLE_ATTRIBUTE = "data-quorv-sparkle";

const KEYFRAMES = `@keyframes quorv-sparkle-emoji {
  0% { opacity: 0; transform: translate(0, 0) scale(0.5) rotate(0deg); }
  15% { opacity: 1; transform: translate(0, -10px) scale(1) rotate(-8deg); }
  80% { opacity: 1; transform: translate(0, -40px) scale(1) rotate(8deg); }
  100% { opacity: 0; transform: translate(0, -80px) scale(0.7) rotate(0deg); }
}
@keyframes quorv-list-bounce {
  0%, 100% { transform: translateY(0); }
  50% { transform: translateY(-24px); }
}`;

function ensureKeyframes(): void {
  if (document.head.querySelector(`style[${STYLE_ATTRIBUTE}]`)) return;
  const style = document.createElement("style");
  style.setAttribute(STYLE_ATTRIBUTE, "");
  style.textContent = KEYFRAMES;
  document.head.appendChild(style);
}

function placeEmoji(emoji: string): HTMLSpanElement {
  const span = document.createElement("span");
  span.textContent = emoji;
  span.setAttribute("aria-hidden", "true");
  Object.assign(span.style, {
    position: "fixed",
    left: `${10 + Math.random() * 80}vw`,
    top: `${10 + Math.random() * 80}vh`,
    fontSize: "2.5rem",
    zIndex: "10000",
    pointerEvents: "none",
    userSelect: "none",
  });
  document.body.appendChild(span);
  return span;
}

// The sparkle celebration's emoji: staggered, each gone after its animation.
export function floatSparkleEmoji(emojis: string[]): void {
  ensureKeyframes();
  emojis.forEach((emoji, i) => {
    const span = placeEmoji(emoji);
    span.style.opacity = "0";
    span.style.animation = `quorv-sparkle-emoji 3s ease-out ${40 * i}ms forwards`;
    setTimeout(() => span.remove(), 3500 + 40 * i);
  });
}

// The day lists' emoji: bouncing, all removed after three seconds.
export function bounceEmoji(emojis: string[]): void {
  ensureKeyframes();
  const spans = emojis.map((emoji) => {
    const span = placeEmoji(emoji);
    span.style.animation = `quorv-list-bounce 2s ease-in-out ${Math.random() * 0.5}s infinite`;
    return span;
  });
  setTimeout(() => spans.forEach((span) => span.remove()), 3000);
}
