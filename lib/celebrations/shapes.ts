// Drawing one particle shape at the origin of an already moved and rotated
// canvas context, at the given size.
import type { Shape } from "./config";

type Draw = (ctx: CanvasRenderingContext2D, size: number, color: string) => void;

const ellipse = (ctx: CanvasRenderingContext2D, x: number, y: number, rx: number, ry: number, fill: string) => {
  ctx.beginPath();
  ctx.ellipse(x, y, rx, ry, 0, 0, Math.PI * 2);
  ctx.fillStyle = fill;
  ctx.fill();
};

const circle: Draw = (ctx, size, color) => ellipse(ctx, 0, 0, size, size, color);

const star: Draw = (ctx, size, color) => {
  ctx.beginPath();
  for (let i = 0; i < 5; i++) {
    const angle = -Math.PI / 2 + (i * 4 * Math.PI) / 5;
    ctx.lineTo(Math.cos(angle) * size, Math.sin(angle) * size);
  }
  ctx.closePath();
  ctx.fillStyle = color;
  ctx.fill();
};

const heart: Draw = (ctx, size, color) => {
  const s = size;
  ctx.beginPath();
  ctx.moveTo(0, s * 0.3);
  ctx.bezierCurveTo(0, 0, -s * 0.5, -s * 0.5, -s, 0);
  ctx.bezierCurveTo(-s * 1.3, s * 0.5, -s * 0.3, s * 0.9, 0, s * 1.1);
  ctx.bezierCurveTo(s * 0.3, s * 0.9, s * 1.3, s * 0.5, s, 0);
  ctx.bezierCurveTo(s * 0.5, -s * 0.5, 0, 0, 0, s * 0.3);
  ctx.fillStyle = color;
  ctx.fill();
};

const penguin: Draw = (ctx, size) => {
  ellipse(ctx, 0, 0, size, size * 1.2, "#1a1a1a");
  ellipse(ctx, 0, size * 0.25, size * 0.6, size * 0.8, "#ffffff");
};

const butterfly: Draw = (ctx, size, color) => {
  ellipse(ctx, -size * 0.55, -size * 0.35, size * 0.6, size * 0.45, color);
  ellipse(ctx, size * 0.55, -size * 0.35, size * 0.6, size * 0.45, color);
  ellipse(ctx, -size * 0.4, size * 0.4, size * 0.4, size * 0.3, color);
  ellipse(ctx, size * 0.4, size * 0.4, size * 0.4, size * 0.3, color);
};

const lightning: Draw = (ctx, size, color) => {
  const points = [
    [0.2, -1],
    [-0.5, 0.1],
    [0, 0.1],
    [-0.2, 1],
    [0.5, -0.1],
    [0, -0.1],
  ];
  ctx.beginPath();
  for (const [x, y] of points) ctx.lineTo(x * size, y * size);
  ctx.closePath();
  ctx.fillStyle = color;
  ctx.fill();
};

const basketball: Draw = (ctx, size) => {
  ellipse(ctx, 0, 0, size, size, "#f28c28");
  ctx.strokeStyle = "#1a1a1a";
  ctx.lineWidth = Math.max(1, size / 8);
  ctx.beginPath();
  ctx.moveTo(-size, 0);
  ctx.lineTo(size, 0);
  ctx.moveTo(0, -size);
  ctx.lineTo(0, size);
  ctx.stroke();
  ctx.beginPath();
  ctx.arc(-size * 1.2, 0, size * 0.9, -0.8, 0.8);
  ctx.stroke();
  ctx.beginPath();
  ctx.arc(size * 1.2, 0, size * 0.9, Math.PI - 0.8, Math.PI + 0.8);
  ctx.stroke();
};

const octopus: Draw = (ctx, size, color) => {
  ctx.strokeStyle = color;
  ctx.lineWidth = Math.max(1, size / 5);
  for (let i = 0; i < 8; i++) {
    const x = -size * 0.7 + (i * size * 1.4) / 7;
    ctx.beginPath();
    ctx.moveTo(x, 0);
    ctx.quadraticCurveTo(x + (i % 2 ? size * 0.3 : -size * 0.3), size * 0.6, x, size * 1.1);
    ctx.stroke();
  }
  ellipse(ctx, 0, -size * 0.3, size * 0.8, size * 0.8, color);
  for (const side of [-1, 1]) {
    ellipse(ctx, side * size * 0.3, -size * 0.35, size * 0.18, size * 0.18, "#ffffff");
    ellipse(ctx, side * size * 0.3, -size * 0.32, size * 0.08, size * 0.08, "#000000");
  }
};

const survivalBox: Draw = (ctx, size, color) => {
  const w = size * 1.6;
  const h = size * 1.3;
  ctx.fillStyle = color;
  ctx.fillRect(-w / 2, -h / 2, w, h);
  ctx.fillStyle = "#78350f";
  ctx.fillRect(-w / 2, -h / 2, w, h * 0.15);
  ctx.fillStyle = "#fef3c7";
  ctx.fillRect(-w * 0.1, -h / 2, w * 0.2, h);
  ctx.strokeStyle = "#16a34a";
  ctx.lineWidth = Math.max(1, size / 4);
  ctx.beginPath();
  ctx.moveTo(-w * 0.25, 0);
  ctx.lineTo(-w * 0.05, h * 0.25);
  ctx.lineTo(w * 0.3, -h * 0.2);
  ctx.stroke();
};

const cherryBlossom: Draw = (ctx, size, color) => {
  for (let i = 0; i < 5; i++) {
    const angle = (i * 2 * Math.PI) / 5;
    ellipse(ctx, Math.cos(angle) * size * 0.55, Math.sin(angle) * size * 0.55, size * 0.45, size * 0.45, color);
  }
  ellipse(ctx, 0, 0, size * 0.25, size * 0.25, "#facc15");
  ctx.strokeStyle = "#f472b6";
  ctx.lineWidth = 1;
  for (let i = 0; i < 5; i++) {
    const angle = (i * 2 * Math.PI) / 5 + 0.6;
    ctx.beginPath();
    ctx.moveTo(0, 0);
    ctx.lineTo(Math.cos(angle) * size * 0.4, Math.sin(angle) * size * 0.4);
    ctx.stroke();
  }
};

export const SHAPES: Record<Shape, Draw> = {
  circle,
  square: (ctx, size, color) => {
    ctx.fillStyle = color;
    ctx.fillRect(-size / 2, -size / 2, size, size);
  },
  star,
  heart,
  penguin,
  butterfly,
  lightning,
  basketball,
  octopus,
  survivalBox,
  cherryBlossom,
};
