// Draws the familiar pictures, the logo and the app icons as simple vector
// art of our own and renders them to PNG in headless Chromium.
// usage: node scripts/draw-familiars.mjs   (writes familiars/ and public/)
import { mkdirSync, writeFileSync } from "node:fs";
import { launchChromium } from "../tests/e2e/browser.mjs";

const eyes = (y = 110, gap = 28, pupil = "#1f1f2e") =>
  `<circle cx="${128 - gap}" cy="${y}" r="11" fill="#fff"/><circle cx="${128 + gap}" cy="${y}" r="11" fill="#fff"/>` +
  `<circle cx="${130 - gap}" cy="${y + 2}" r="6" fill="${pupil}"/><circle cx="${130 + gap}" cy="${y + 2}" r="6" fill="${pupil}"/>`;
const smile = (y = 150) => `<path d="M104 ${y} Q128 ${y + 22} 152 ${y}" stroke="#1f1f2e" stroke-width="6" fill="none" stroke-linecap="round"/>`;
const cheeks = (y = 140, c = "#ff8fb1") => `<circle cx="88" cy="${y}" r="9" fill="${c}" opacity=".6"/><circle cx="168" cy="${y}" r="9" fill="${c}" opacity=".6"/>`;

// Props that the familiars hold: what makes a cheerleader or a player.
const PROPS = {
  pompoms: (c) => `<g fill="${c}"><circle cx="40" cy="196" r="26"/><circle cx="216" cy="196" r="26"/></g><g fill="#fff" opacity=".35"><circle cx="34" cy="188" r="8"/><circle cx="210" cy="188" r="8"/></g>`,
  ball: () => `<circle cx="206" cy="204" r="30" fill="#f28c28"/><path d="M176 204h60M206 174v60M185 183q21 21 0 42M227 183q-21 21 0 42" stroke="#1f1f2e" stroke-width="3" fill="none"/>`,
  controller: () => `<rect x="82" y="196" width="92" height="44" rx="20" fill="#3b3b58"/><path d="M104 208v20M94 218h20" stroke="#fff" stroke-width="5"/><circle cx="152" cy="212" r="5" fill="#ff5f7a"/><circle cx="162" cy="224" r="5" fill="#5fd0ff"/>`,
  trophy: () => `<path d="M186 186h40v14q0 24-20 28q-20-4-20-28z" fill="#f5c542"/><rect x="198" y="226" width="16" height="10" fill="#c89b1d"/><rect x="190" y="236" width="32" height="8" rx="3" fill="#8a6a12"/>`,
  megaphone: (c) => `<path d="M180 200l48-24v56l-48-24z" fill="${c}"/><rect x="166" y="194" width="18" height="20" rx="4" fill="#3b3b58"/>`,
  star: (c) => `<path d="M206 170l9 19 21 3-15 15 4 21-19-10-19 10 4-21-15-15 21-3z" fill="${c}"/>`,
  heart: (c) => `<path d="M206 236c-30-20-40-36-30-50 8-11 24-8 30 4 6-12 22-15 30-4 10 14 0 30-30 50z" fill="${c}"/>`,
};

const ANIMALS = {
  cat: (fur, inner) => `<path d="M62 96 L74 34 L118 74 Z M194 96 L182 34 L138 74 Z" fill="${fur}"/><path d="M74 80 L80 50 L104 72 Z M182 80 L176 50 L152 72 Z" fill="${inner}"/>` +
    `<ellipse cx="128" cy="122" rx="76" ry="66" fill="${fur}"/>${eyes()}<path d="M120 134 L136 134 L128 144 Z" fill="#ff8fb1"/>${smile(150)}` +
    `<path d="M60 136h-34M60 146l-30 8M196 136h34M196 146l30 8" stroke="#1f1f2e" stroke-width="3"/>`,
  corgi: (fur, inner) => `<path d="M58 100 L64 26 L116 70 Z M198 100 L192 26 L140 70 Z" fill="${fur}"/><path d="M70 84 L74 44 L104 70 Z M186 84 L182 44 L152 70 Z" fill="${inner}"/>` +
    `<ellipse cx="128" cy="124" rx="78" ry="64" fill="${fur}"/><path d="M128 84 q-30 40 -26 96 h52 q4 -56 -26 -96z" fill="#fffaf0"/>${eyes(112, 34)}<ellipse cx="128" cy="142" rx="12" ry="8" fill="#1f1f2e"/>${smile(156)}`,
  penguin: (fur, inner) => `<ellipse cx="128" cy="132" rx="80" ry="92" fill="${fur}"/><ellipse cx="128" cy="150" rx="54" ry="70" fill="${inner}"/>${eyes(104, 24)}<path d="M114 124 L142 124 L128 142 Z" fill="#f5a623"/>` +
    `<ellipse cx="96" cy="222" rx="20" ry="9" fill="#f5a623"/><ellipse cx="160" cy="222" rx="20" ry="9" fill="#f5a623"/>`,
  fox: (fur, inner) => `<path d="M54 110 L66 24 L120 74 Z M202 110 L190 24 L136 74 Z" fill="${fur}"/><path d="M68 90 L74 46 L104 74 Z M188 90 L182 46 L152 74 Z" fill="#1f1f2e"/>` +
    `<path d="M48 100 Q128 40 208 100 Q200 170 128 196 Q56 170 48 100z" fill="${fur}"/><path d="M74 132 Q128 120 182 132 Q160 186 128 196 Q96 186 74 132z" fill="${inner}"/>${eyes(112, 32)}<circle cx="128" cy="168" r="8" fill="#1f1f2e"/>`,
  octo: (fur, inner) => [0, 1, 2, 3, 4, 5, 6, 7].map((i) => `<path d="M${58 + i * 20} 150 q${i % 2 ? 14 : -14} 40 ${i % 2 ? -6 : 6} 82" stroke="${fur}" stroke-width="16" fill="none" stroke-linecap="round"/>`).join("") +
    `<ellipse cx="128" cy="110" rx="78" ry="72" fill="${fur}"/><g fill="${inner}" opacity=".5"><circle cx="84" cy="76" r="8"/><circle cx="170" cy="70" r="6"/><circle cx="150" cy="56" r="4"/></g>${eyes(112, 30)}${smile(140)}${cheeks(136)}`,
  panda: (fur, inner) => `<circle cx="66" cy="62" r="28" fill="${inner}"/><circle cx="190" cy="62" r="28" fill="${inner}"/><ellipse cx="128" cy="124" rx="82" ry="72" fill="${fur}"/>` +
    `<ellipse cx="96" cy="114" rx="20" ry="26" fill="${inner}" transform="rotate(-20 96 114)"/><ellipse cx="160" cy="114" rx="20" ry="26" fill="${inner}" transform="rotate(20 160 114)"/>${eyes(114, 32)}<ellipse cx="128" cy="146" rx="11" ry="7" fill="#1f1f2e"/>${smile(158)}`,
  owl: (fur, inner) => `<path d="M62 70 L82 30 L100 64 Z M194 70 L174 30 L156 64 Z" fill="${fur}"/><ellipse cx="128" cy="132" rx="80" ry="88" fill="${fur}"/><ellipse cx="128" cy="168" rx="50" ry="50" fill="${inner}"/>` +
    `<circle cx="96" cy="106" r="28" fill="#fff"/><circle cx="160" cy="106" r="28" fill="#fff"/><circle cx="98" cy="108" r="13" fill="#1f1f2e"/><circle cx="158" cy="108" r="13" fill="#1f1f2e"/><path d="M118 128 L138 128 L128 148 Z" fill="#f5a623"/>`,
  puppy: (fur, inner) => `<ellipse cx="62" cy="112" rx="24" ry="52" fill="${inner}" transform="rotate(18 62 112)"/><ellipse cx="194" cy="112" rx="24" ry="52" fill="${inner}" transform="rotate(-18 194 112)"/>` +
    `<ellipse cx="128" cy="118" rx="70" ry="68" fill="${fur}"/>${eyes(108, 26)}<ellipse cx="128" cy="140" rx="14" ry="10" fill="#1f1f2e"/><path d="M128 150v10" stroke="#1f1f2e" stroke-width="4"/><path d="M118 160 q10 16 20 0" fill="#ff7a95"/>`,
  raccoon: (fur, inner) => `<path d="M60 80 L70 34 L106 64 Z M196 80 L186 34 L150 64 Z" fill="${fur}"/><ellipse cx="128" cy="122" rx="80" ry="66" fill="${fur}"/>` +
    `<path d="M56 104 Q128 80 200 104 Q190 134 128 124 Q66 134 56 104z" fill="${inner}"/>${eyes(110, 30)}<ellipse cx="128" cy="146" rx="10" ry="7" fill="#1f1f2e"/>${smile(156)}`,
  robot: (fur, inner) => `<path d="M128 46v-20" stroke="${inner}" stroke-width="6"/><circle cx="128" cy="22" r="9" fill="#ff5f7a"/><rect x="52" y="46" width="152" height="140" rx="28" fill="${fur}"/>` +
    `<rect x="72" y="78" width="112" height="56" rx="16" fill="#1f1f2e"/><circle cx="102" cy="106" r="12" fill="${inner}"/><circle cx="154" cy="106" r="12" fill="${inner}"/><rect x="96" y="150" width="64" height="12" rx="6" fill="${inner}"/>`,
  unicorn: (fur, inner) => `<path d="M128 16 L142 74 L114 74 Z" fill="#f5c542"/><path d="M64 84 L78 40 L104 72 Z M192 84 L178 40 L152 72 Z" fill="${fur}"/><ellipse cx="128" cy="126" rx="74" ry="68" fill="${fur}"/>` +
    `<path d="M60 100 q-20 40 8 76 M196 100 q20 40 -8 76" stroke="${inner}" stroke-width="16" fill="none" stroke-linecap="round"/>${eyes(116, 28)}${cheeks(144)}${smile(152)}`,
  cow: (fur, inner) => `<path d="M60 70 q-24 -20 -20 -44 M196 70 q24 -20 20 -44" stroke="#e8d9b0" stroke-width="12" fill="none" stroke-linecap="round"/><ellipse cx="128" cy="114" rx="78" ry="68" fill="${fur}"/>` +
    `<ellipse cx="84" cy="86" rx="24" ry="18" fill="#1f1f2e"/><ellipse cx="176" cy="130" rx="16" ry="12" fill="#1f1f2e"/>${eyes(104, 30)}<ellipse cx="128" cy="156" rx="52" ry="30" fill="${inner}"/><circle cx="112" cy="156" r="6" fill="#1f1f2e"/><circle cx="144" cy="156" r="6" fill="#1f1f2e"/>`,
  cheer: (fur, inner) => `<circle cx="128" cy="112" r="72" fill="${fur}"/><path d="M56 100 q72 -80 144 0 q-10 -60 -72 -64 q-62 4 -72 64z" fill="${inner}"/>${eyes(116, 26)}${cheeks(142)}${smile(146)}`,
};

const FAMILIARS = [
  ["cheer", "cheer", "#ffd8b1", "#7a3e9d", "pompoms", "#ff5fb0", "#fff3d6"],
  ["owl", "owl", "#8d6e63", "#d7ccc8", "megaphone", "#7c3aed", "#e6f3ff"],
  ["puppy", "puppy", "#f3d2a2", "#a0704a", "pompoms", "#22c55e", "#eefbea"],
  ["raccoon", "raccoon", "#9e9e9e", "#3b3b3b", "pompoms", "#f59e0b", "#fff7e0"],
  ["robot", "robot", "#b0bec5", "#40c4ff", "star", "#f5c542", "#e8f0ff"],
  ["unicorn", "unicorn", "#fff8fc", "#c084fc", "pompoms", "#f472b6", "#fdeefe"],
  ["cow", "cow", "#ffffff", "#ffc2d1", "megaphone", "#22c55e", "#eafff1"],
  ["fox1", "fox", "#f08a3c", "#fff3e6", "pompoms", "#8b5cf6", "#f3ecff"],
  ["fox3", "fox", "#d9602b", "#fde7d3", "heart", "#ff5f7a", "#fff0f3"],
  ["octo1", "octo", "#a78bfa", "#ffffff", "pompoms", "#f5c542", "#efe9ff"],
  ["octo2", "octo", "#f472b6", "#ffffff", "heart", "#8b5cf6", "#ffeef7"],
  ["octo3", "octo", "#38bdf8", "#ffffff", "star", "#f5c542", "#e6f7ff"],
  ["octo4", "octo", "#fb923c", "#ffffff", "megaphone", "#7c3aed", "#fff2e6"],
  ["panda1", "panda", "#ffffff", "#1f1f2e", "pompoms", "#ff5fb0", "#e8fff4"],
  ["panda2", "panda", "#ffffff", "#1f1f2e", "heart", "#ef4444", "#fff0f0"],
  ["panda4", "panda", "#fff9ef", "#2d2d44", "star", "#f5c542", "#eef2ff"],
  ["panda5", "panda", "#ffffff", "#1f1f2e", "megaphone", "#22c55e", "#fffbe6"],
  ["panda6", "panda", "#fdf6ff", "#3b2d4f", "pompoms", "#38bdf8", "#eafaff"],
  ["panda7", "panda", "#ffffff", "#1f1f2e", "pompoms", "#a78bfa", "#f5f0ff"],
  ["cat1", "cat", "#f5a65b", "#ffd1dc", "ball", "", "#fff4e6"],
  ["cat2", "cat", "#3b3b3b", "#ff9fb8", "controller", "", "#eef0ff"],
  ["cat3", "cat", "#d1d5db", "#ffc2d1", "trophy", "", "#f1f5ff"],
  ["cat4", "cat", "#fff7ed", "#ffb3c7", "ball", "", "#ecfdf5"],
  ["cat5", "cat", "#8b6b4f", "#f9c6d0", "controller", "", "#fff7ed"],
  ["cat6", "cat", "#a3a3c2", "#ffd6e0", "trophy", "", "#fdf2f8"],
  ["cat7", "cat", "#e9b872", "#ffd1dc", "star", "#22c55e", "#f0fdf4"],
  ["corgi1", "corgi", "#e89a4f", "#ffd9b8", "ball", "", "#fff7ed"],
  ["corgi2", "corgi", "#d4843d", "#ffe0c2", "trophy", "", "#eff6ff"],
  ["corgi3", "corgi", "#3f3a36", "#c8a27a", "controller", "", "#f5f3ff"],
  ["corgi4", "corgi", "#f0b070", "#ffe6cc", "star", "#8b5cf6", "#fefce8"],
  ["penguin1", "penguin", "#1f1f2e", "#ffffff", "ball", "", "#e0f2fe"],
  ["penguin2", "penguin", "#263040", "#fffdf5", "controller", "", "#ede9fe"],
  ["penguin3", "penguin", "#1b2433", "#ffffff", "trophy", "", "#ecfeff"],
];

function familiarSvg([, animal, fur, inner, prop, propColor, backdrop]) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">` +
    `<rect width="256" height="256" rx="48" fill="${backdrop}"/>` +
    ANIMALS[animal](fur, inner) + PROPS[prop](propColor) + `</svg>`;
}

// The logo: a friendly octopus in a purple shield.
const LOGO = `<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">` +
  `<rect width="256" height="256" rx="56" fill="#7c3aed"/><circle cx="128" cy="128" r="100" fill="#a78bfa" opacity=".35"/>` +
  ANIMALS.octo("#fbbf24", "#ffffff") + `</svg>`;

async function render(page, svg, size) {
  await page.setViewportSize({ width: size, height: size });
  await page.setContent(`<html><body style="margin:0;background:transparent">${svg.replace('width="256" height="256"', `width="${size}" height="${size}"`)}</body></html>`);
  return page.screenshot({ omitBackground: true, clip: { x: 0, y: 0, width: size, height: size } });
}

// An ICO file holding one PNG image.
function ico(png, size) {
  const header = Buffer.alloc(22);
  header.writeUInt16LE(0, 0);
  header.writeUInt16LE(1, 2);
  header.writeUInt16LE(1, 4);
  header.writeUInt8(size % 256, 6);
  header.writeUInt8(size % 256, 7);
  header.writeUInt16LE(1, 10);
  header.writeUInt16LE(32, 12);
  header.writeUInt32LE(png.length, 14);
  header.writeUInt32LE(22, 18);
  return Buffer.concat([header, png]);
}

const browser = await launchChromium();
const page = await browser.newPage();
mkdirSync("familiars", { recursive: true });
mkdirSync("public", { recursive: true });
for (const familiar of FAMILIARS) writeFileSync(`familiars/${familiar[0]}.png`, await render(page, familiarSvg(familiar), 256));
writeFileSync("public/logo.png", await render(page, LOGO, 240));
writeFileSync("public/icon-192.png", await render(page, LOGO, 192));
writeFileSync("public/icon-512.png", await render(page, LOGO, 512));
writeFileSync("public/apple-touch-icon.png", await render(page, LOGO, 180));
writeFileSync("public/favicon.ico", ico(await render(page, LOGO, 48), 48));
await browser.close();
console.log(`drew ${FAMILIARS.length} familiars, the logo and the icons`);
