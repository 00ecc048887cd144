// Writes a Windows 3.x device-independent bitmap of 4 bits per pixel:
// file header, 40-byte BITMAPINFOHEADER, 16-entry colour table, then the
// rows bottom-up, each padded to a multiple of 4 bytes, left pixel in the
// high nibble. No timestamps or other varying bytes, so the output is the
// same on every run.
'use strict';

const kFileHeaderSize = 14;
const kInfoHeaderSize = 40;
const kColours = 16;

// palette: 16 [r, g, b]; pixels: Uint8Array of width * height indexes, top row first.
function encodeBmp4(width, height, palette, pixels) {
  if (palette.length !== kColours) throw new Error('a 4-bit bitmap needs 16 colours');
  const rowBytes = Math.floor((width * 4 + 31) / 32) * 4;
  const imageSize = rowBytes * height;
  const bitsOffset = kFileHeaderSize + kInfoHeaderSize + kColours * 4;
  const file = Buffer.alloc(bitsOffset + imageSize);

  file.write('BM', 0, 'latin1');
  file.writeUInt32LE(file.length, 2);
  file.writeUInt32LE(bitsOffset, 10);

  let at = kFileHeaderSize;
  file.writeUInt32LE(kInfoHeaderSize, at);
  file.writeInt32LE(width, at + 4);
  file.writeInt32LE(height, at + 8);
  file.writeUInt16LE(1, at + 12); // planes
  file.writeUInt16LE(4, at + 14); // bits per pixel
  file.writeUInt32LE(0, at + 16); // BI_RGB
  file.writeUInt32LE(imageSize, at + 20);
  file.writeInt32LE(2835, at + 24); // 72 dpi
  file.writeInt32LE(2835, at + 28);
  file.writeUInt32LE(kColours, at + 32);
  file.writeUInt32LE(kColours, at + 36);

  at = kFileHeaderSize + kInfoHeaderSize;
  for (const [r, g, b] of palette) {
    file[at++] = b;
    file[at++] = g;
    file[at++] = r;
    file[at++] = 0;
  }

  for (let y = 0; y < height; ++y) {
    const row = bitsOffset + (height - 1 - y) * rowBytes;
    for (let x = 0; x < width; ++x) {
      const index = pixels[y * width + x] & 0x0f;
      const byte = row + (x >> 1);
      file[byte] |= x & 1 ? index : index << 4;
    }
  }
  return file;
}

module.exports = { encodeBmp4 };
