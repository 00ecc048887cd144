// Draws res/telra.png, the program's icon for the desktop and the SDL
// window, from the text picture res/telra_icon.txt: every icon pixel becomes
// a square of SCALE x SCALE pixels (nearest neighbour), transparent pixels
// stay transparent. Usage: node make-icon-png.js ICON.TXT OUTPUT.PNG [SCALE]
'use strict';

const fs = require('fs');
const zlib = require('zlib');
const { kVgaPalette } = require('../common/vga-palette');

const kSize = 32;

// The quoted rows of the text picture; '.' transparent, 0-f a palette index.
function readPicture(path) {
  const rows = [];
  for (const line of fs.readFileSync(path, 'latin1').split('\n')) {
    const match = /^"([^"]*)",\s*$/.exec(line);
    if (match) rows.push(match[1]);
  }
  if (rows.length !== kSize || rows.some((row) => !/^[0-9a-f.]+$/.test(row) || row.length !== kSize)) {
    throw new Error(`${path}: expected ${kSize} rows of ${kSize} characters 0-9, a-f or '.'`);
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
  const side = kSize * scale;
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
  const [input, output, scaleText = '4'] = process.argv.slice(2);
  const scale = Number.parseInt(scaleText, 10);
  if (!input || !output || !(scale >= 1 && scale <= 16)) {
    console.error('usage: node make-icon-png.js ICON.TXT OUTPUT.PNG [SCALE 1-16]');
    process.exit(2);
  }
  fs.writeFileSync(output, encodePng(readPicture(input), scale));
}

main();
