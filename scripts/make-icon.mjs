// Draws the application icon (a white heart on a rounded teal square) as an
// RGBA PNG of the given size, 4x4 supersampled for smooth edges.
//
// usage: node scripts/make-icon.mjs <size> <output.png>
import { writeFileSync } from "node:fs";
import { deflateSync } from "node:zlib";

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, "ascii");
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}

// Coverage of the shapes at a point in unit coordinates (0..1, y down).
function insideSquare(x, y) {
  const r = 0.22;
  const dx = Math.max(Math.abs(x - 0.5) - (0.5 - r), 0);
  const dy = Math.max(Math.abs(y - 0.5) - (0.5 - r), 0);
  return dx * dx + dy * dy <= r * r;
}

function insideHeart(x, y) {
  // The classic implicit heart (x² + y² − 1)³ − x²y³ ≤ 0, scaled to the middle.
  const u = (x - 0.5) / 0.3;
  const v = (0.56 - y) / 0.3;
  const a = u * u + v * v - 1;
  return a * a * a - u * u * v * v * v <= 0;
}

function pixel(x, y) {
  if (insideHeart(x, y)) return [255, 255, 255];
  const t = (x + y) / 2;  // a diagonal teal gradient
  return [Math.round(15 + 5 * t), Math.round(118 + 66 * t), Math.round(110 + 56 * t)];
}

export function drawIcon(size) {
  const samples = 4;
  const rows = [];
  for (let py = 0; py < size; py++) {
    const row = Buffer.alloc(1 + size * 4);  // filter byte 0, then RGBA
    for (let px = 0; px < size; px++) {
      let r = 0, g = 0, b = 0, covered = 0;
      for (let sy = 0; sy < samples; sy++) {
        for (let sx = 0; sx < samples; sx++) {
          const x = (px + (sx + 0.5) / samples) / size;
          const y = (py + (sy + 0.5) / samples) / size;
          if (!insideSquare(x, y)) continue;
          const [cr, cg, cb] = pixel(x, y);
          r += cr; g += cg; b += cb; covered++;
        }
      }
      const o = 1 + px * 4;
      if (covered) {
        row[o] = Math.round(r / covered);
        row[o + 1] = Math.round(g / covered);
        row[o + 2] = Math.round(b / covered);
        row[o + 3] = Math.round((255 * covered) / (samples * samples));
      }
    }
    rows.push(row);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bit depth
  header[9] = 6;  // RGBA
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(Buffer.concat(rows), { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

const [size, output] = process.argv.slice(2);
if (!size || !output) throw new Error("usage: make-icon.mjs <size> <output.png>");
writeFileSync(output, drawIcon(Number(size)));
