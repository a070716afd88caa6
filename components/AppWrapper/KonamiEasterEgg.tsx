import { useEffect, useMemo, useRef, useState } from "react";
import { toast } from "@/lib/feedback/toast";

const SEQUENCE = ["ArrowUp", "ArrowUp", "ArrowDown", "ArrowDown", "ArrowLeft", "ArrowRight", "ArrowLeft", "ArrowRight", "KeyB", "KeyA"];
const CHEERS = [
  "You found the secret! Your resilience is legendary.",
  "+30 spoons (honorary). You deserve every one.",
  "Chronic illness warrior unlocked: infinite lives mode.",
  "Achievement get: still here, still fighting.",
  "Bonus level: rest counts as progress.",
  "Cheat code accepted: you are allowed to go gently today.",
  "High score! Every logged day is a win.",
  "Power-up acquired: self-compassion at maximum.",
];
const EMOJI = ["🎉", "🌟", "⚡", "💜", "🔥", "🌈", "✨", "🚀", "🎯", "🌹"];
const OVERLAY_MS = 5_000;

const pick = <T,>(items: readonly T[]) => items[Math.floor(Math.random() * items.length)];

function isTextField(target: EventTarget | null): boolean {
  return target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement;
}

function Overlay() {
  const bubbles = useMemo(
    () =>
      Array.from({ length: 20 }, (_, i) => ({
        id: i,
        emoji: pick(EMOJI),
        left: `${Math.random() * 100}%`,
        top: `${Math.random() * 100}%`,
        animationDelay: `${Math.random() * 2}s`,
        animationDuration: `${2 + Math.random() * 3}s`,
        fontSize: `${1.5 + Math.random() * 2}rem`,
      })),
    [],
  );
  return (
    <div className="pointer-events-none fixed inset-0 z-[200]" aria-hidden="true">
      {bubbles.map(({ id, emoji, ...style }) => (
        <span key={id} className="absolute animate-bounce" style={style}>
          {emoji}
        </span>
      ))}
      <div className="absolute left-1/2 top-1/2 -translate-x-1/2 -translate-y-1/2 animate-pulse rounded-xl bg-purple-600 px-8 py-6 text-center text-white shadow-2xl">
        <p className="text-4xl">🎮✨🎮</p>
        <p className="mt-2 text-2xl font-bold">KONAMI CODE ACTIVATED!</p>
        <p className="mt-1">Chronic Illness Warrior Power-Up! 💜</p>
      </div>
    </div>
  );
}

export function KonamiEasterEgg() {
  const [showing, setShowing] = useState(false);
  const recent = useRef<string[]>([]);
  const showingRef = useRef(false);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (isTextField(event.target)) return;
      recent.current = [...recent.current, event.code].slice(-SEQUENCE.length);
      if (showingRef.current || recent.current.join() !== SEQUENCE.join()) return;
      const cheer = pick(CHEERS);
      toast({ title: "🎮 KONAMI CODE ACTIVATED! 🎮", description: cheer, duration: 8_000 });
      console.log("🎮 Konami code:", cheer);
      showingRef.current = true;
      setShowing(true);
      setTimeout(() => {
        showingRef.current = false;
        setShowing(false);
      }, OVERLAY_MS);
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);

  return showing ? <Overlay /> : null;
}
