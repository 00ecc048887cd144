// Draws the program's icon for the desktop, res/icons/telra-SIZE.png in the
// sizes of the hicolor theme, from the text pictures in res/: 16 and 48 from
// pictures of their own, 32, 64, 128 and 256 from the 32 x 32 picture with
// every pixel a square of 1, 2, 4 or 8 pixels (nearest neighbour, so the
// larger ones stay pixel-exact). Transparent pixels stay transparent.
// Usage: node tools/icon/make-icon-png.js
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { kVgaPalette } = require('../common/vga-palette');

const kResDir = path.join(__dirname, '..', '..', 'res');

// Each picture and the icon sizes drawn from it.
const kIconSet = [
  { picture: 'telra_icon_16.txt', sizes: [16] },
  { picture: 'telra_icon.txt', sizes: [32, 64, 128, 256] },
  { picture: 'telra_icon_48.txt', sizes: [48] },
];

// The quoted rows of a square text picture; '.' transparent, 0-f a palette
// index.
function readPicture(file) {
  const rows = [];
  for (const line of fs.readFileSync(file, 'latin1').split('\n')) {
    const match = /^"([^"]*)",\s*$/.exec(line);
    if (match) rows.push(match[1]);
  }
  const side = rows.length;
  if (side === 0 || rows.some((row) => !/^[0-9a-f.]+$/.test(row) || row.length !== side)) {
    throw new Error(`${file}: expected as many rows as characters a row, each 0-9, a-f or '.'`);
  }
  return rows;
}

const kCrcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = kCrcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(4);
  head.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(body));
  return Buffer.concat([head, body, tail]);
}

function encodePng(rows, scale) {
  const side = rows.length * scale;
  const stride = 1 + side * 4;
  const raw = Buffer.alloc(stride * side);
  for (let y = 0; y < side; ++y) {
    for (let x = 0; x < side; ++x) {
      const cell = rows[Math.floor(y / scale)][Math.floor(x / scale)];
      const at = y * stride + 1 + x * 4;
      if (cell === '.') continue;
      const [r, g, b] = kVgaPalette[parseInt(cell, 16)];
      raw[at] = r;
      raw[at + 1] = g;
      raw[at + 2] = b;
      raw[at + 3] = 255;
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(side, 0);
  header.writeUInt32BE(side, 4);
  header[8] = 8; // bits per channel
  header[9] = 6; // RGBA
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

function main() {
  fs.mkdirSync(path.join(kResDir, 'icons'), { recursive: true });
  for (const { picture, sizes } of kIconSet) {
    const rows = readPicture(path.join(kResDir, picture));
    for (const size of sizes) {
      if (size % rows.length !== 0) throw new Error(`${picture} does not scale to ${size}`);
      const output = path.join(kResDir, 'icons', `telra-${size}.png`);
      fs.writeFileSync(output, encodePng(rows, size / rows.length));
    }
  }
}

main();
