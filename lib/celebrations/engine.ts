// The particle engine: two full-window canvases (a trail layer and a particle
// layer) that exist only while particles do; the frame loop ends by itself.
import { DEFAULT_CONFIG, getThemeConfig, type CelebrationConfig, type CelebrationOptions, type Shape } from "./config";
import { SHAPES } from "./shapes";

type Particle = {
  x: number;
  y: number;
  vx: number;
  vy: number;
  life: number;
  totalLife: number;
  size: number;
  color: string;
  shape: Shape;
  rotation: number;
  turn: number;
  bounce: number;
  trail: boolean;
  gravity: number;
};

// "#rgb" or "#rrggbb" at no opacity ("transparent" for any other colour text).
export function clearOf(color: string): string {
  const hex = /^#([0-9a-f]{3}|[0-9a-f]{6})$/i.exec(color)?.[1];
  if (!hex) return "transparent";
  const full = hex.length === 3 ? [...hex].map((digit) => digit + digit).join("") : hex;
  const [r, g, b] = [0, 2, 4].map((at) => parseInt(full.slice(at, at + 2), 16));
  return `rgba(${r}, ${g}, ${b}, 0)`;
}

const pick = <T>(list: readonly T[]): T => list[Math.floor(Math.random() * list.length)];
const toRadians = (degrees: number) => (degrees * Math.PI) / 180;

function makeLayer(zIndex: number): HTMLCanvasElement {
  const canvas = document.createElement("canvas");
  canvas.setAttribute("aria-hidden", "true");
  Object.assign(canvas.style, { position: "fixed", inset: "0", pointerEvents: "none", zIndex: String(zIndex) });
  return canvas;
}

export class CelebrationEngine {
  private particles: Particle[] = [];
  private frame: number | undefined;
  private readonly trailLayer = makeLayer(9998);
  private readonly particleLayer = makeLayer(9999);

  constructor() {
    window.addEventListener("resize", () => this.resize());
  }

  private resize(): void {
    for (const layer of [this.trailLayer, this.particleLayer]) {
      layer.width = window.innerWidth;
      layer.height = window.innerHeight;
    }
  }

  celebrate(options: CelebrationOptions = {}): void {
    const config: CelebrationConfig = { ...DEFAULT_CONFIG, ...getThemeConfig([...document.body.classList]), ...options };
    const originX = config.origin.x * window.innerWidth;
    const originY = config.origin.y * window.innerHeight;
    for (let i = 0; i < config.particleCount; i++) {
      const angle = toRadians(config.angle + (Math.random() - 0.5) * config.spread);
      const speed = config.initialVelocity * (0.5 + 0.5 * Math.random());
      const shape = pick(config.shapes);
      this.particles.push({
        x: originX,
        y: originY,
        vx: Math.cos(angle) * speed,
        vy: -Math.sin(angle) * speed - 5 * Math.random(),
        life: 1,
        totalLife: config.lifespan + 1000 * Math.random(),
        size: config.size.min + Math.random() * (config.size.max - config.size.min),
        color: pick(config.colors),
        shape,
        rotation: Math.random() * Math.PI * 2,
        turn: (Math.random() - 0.5) * 0.2,
        bounce: shape === "basketball" ? 0.9 : 0.7,
        trail: Math.random() < 0.7,
        gravity: config.gravity,
      });
    }
    if (this.frame === undefined) {
      this.resize();
      document.body.append(this.trailLayer, this.particleLayer);
      this.frame = requestAnimationFrame(() => this.step());
    }
  }

  private step(): void {
    const trail = this.trailLayer.getContext("2d");
    const ctx = this.particleLayer.getContext("2d");
    if (!trail || !ctx) return this.stop();
    const { width, height } = this.particleLayer;
    ctx.clearRect(0, 0, width, height);
    // Trails fade by erasing a little of them every frame, so the page under
    // the overlay never dims.
    trail.globalCompositeOperation = "destination-out";
    trail.fillStyle = "rgba(0, 0, 0, 0.2)";
    trail.fillRect(0, 0, width, height);
    trail.globalCompositeOperation = "source-over";

    for (const p of this.particles) this.move(p, width, height);
    this.particles = this.particles.filter((p) => p.life > 0);
    for (const p of this.particles) this.draw(p, trail, ctx);
    if (this.particles.length === 0) return this.stop();
    this.frame = requestAnimationFrame(() => this.step());
  }

  private move(p: Particle, width: number, height: number): void {
    p.vy += p.gravity;
    p.x += p.vx;
    p.y += p.vy;
    p.rotation += p.turn;
    if (p.y > height - p.size) {
      p.y = height - p.size;
      p.vy = -p.vy * p.bounce;
      p.vx *= 0.9;
    }
    if (p.x < 0 || p.x > width) {
      p.vx = -p.vx * p.bounce;
      p.x = Math.min(width, Math.max(0, p.x));
    }
    p.life -= 16 / p.totalLife;
  }

  private draw(p: Particle, trail: CanvasRenderingContext2D, ctx: CanvasRenderingContext2D): void {
    if (p.trail) {
      trail.globalAlpha = 0.3 * p.life;
      const glow = trail.createRadialGradient(p.x, p.y, 0, p.x, p.y, 3 * p.size);
      glow.addColorStop(0, p.color);
      // Fading to the particle's own colour at no opacity: "transparent" is
      // transparent black, which draws the glow's edge as grey smoke.
      glow.addColorStop(1, clearOf(p.color));
      trail.fillStyle = glow;
      trail.beginPath();
      trail.arc(p.x, p.y, 2 * p.size, 0, Math.PI * 2);
      trail.fill();
      for (let i = 0; i < 3; i++) {
        trail.globalAlpha = 0.6 * p.life * Math.random();
        trail.fillRect(p.x + (Math.random() - 0.5) * 4 * p.size, p.y + (Math.random() - 0.5) * 4 * p.size, 1, 1);
      }
    }
    ctx.save();
    ctx.globalAlpha = Math.max(0, p.life);
    ctx.translate(p.x, p.y);
    ctx.rotate(p.rotation);
    ctx.shadowColor = p.color;
    ctx.shadowBlur = 2 * p.size;
    SHAPES[p.shape](ctx, p.size, p.color);
    ctx.restore();
  }

  private stop(): void {
    if (this.frame !== undefined) cancelAnimationFrame(this.frame);
    this.frame = undefined;
    this.trailLayer.remove();
    this.particleLayer.remove();
    this.particles = [];
  }
}
