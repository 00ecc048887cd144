// Draws the clock's map picture, TELRAVGA.BMP: a 640 x 480 world map in
// the 16 VGA colours, in the projection of projection.js, split into the 24
// zone strips (alternate shades of sea and land, a thin line between strips)
// with each strip's offset from Greenwich printed along the bottom edge.
// Usage: node make-map.js OUTPUT.BMP
'use strict';

const fs = require('fs');
const { encodeBmp4 } = require('./bmp');
const { landMask } = require('./land');
const { kStrips, yOfLatitude, latitudeOfY, stripOffset } = require('./projection');
const { kGlyphHeight, textWidth, drawText } = require('./digits');
const { kVgaPalette } = require('../common/vga-palette');

const kWidth = 640;
const kHeight = 480;
const kSamples = 3;
const kIceLatitude = -60;
const kScaleBarHeight = 11;

// Indexes into the 16 VGA colours.
const Colour = {
  black: 0, darkGreen: 2, darkBlue: 4, lightGrey: 7, darkGrey: 8,
  green: 10, yellow: 11, blue: 12, cyan: 14, white: 15,
};

// Shades of alternate strips: even strips, odd strips.
const kSea = [Colour.blue, Colour.darkBlue];
const kLand = [Colour.green, Colour.darkGreen];
const kIce = [Colour.white, Colour.lightGrey];
const kCoast = Colour.black;
const kStripLine = Colour.cyan;
const kEquator = Colour.cyan;

const stripOfColumn = (x) => Math.floor((x * kStrips) / kWidth);
const stripLeft = (strip) => Math.round((strip * kWidth) / kStrips);

function drawMap(topology) {
  const land = landMask(topology, kWidth, kHeight, kSamples);
  const isLand = (x, y) => x >= 0 && x < kWidth && y >= 0 && y < kHeight && land[y * kWidth + x] === 1;
  const pixels = new Uint8Array(kWidth * kHeight);
  const equatorRow = Math.round(yOfLatitude(0) * kHeight);

  for (let y = 0; y < kHeight; ++y) {
    const icy = latitudeOfY((y + 0.5) / kHeight) < kIceLatitude;
    for (let x = 0; x < kWidth; ++x) {
      const shade = stripOfColumn(x) & 1;
      let colour;
      if (isLand(x, y)) {
        // The map wraps round, so the coast test wraps too.
        const coast = !isLand((x + 1) % kWidth, y) || !isLand((x + kWidth - 1) % kWidth, y) ||
                      (y > 0 && !isLand(x, y - 1)) || (y + 1 < kHeight && !isLand(x, y + 1));
        colour = coast ? kCoast : (icy ? kIce : kLand)[shade];
      } else if (y === equatorRow && x % 4 < 2) {
        colour = kEquator;
      } else {
        colour = kSea[shade];
      }
      pixels[y * kWidth + x] = colour;
    }
  }

  for (let strip = 1; strip < kStrips; ++strip) {
    const x = stripLeft(strip);
    for (let y = 0; y < kHeight; ++y) {
      if (!isLand(x, y)) pixels[y * kWidth + x] = kStripLine;
    }
  }

  drawScaleBar(pixels);
  return pixels;
}

// A black bar along the bottom with each strip's offset from Greenwich in
// yellow, the date line's strip marked with both signs.
function drawScaleBar(pixels) {
  const top = kHeight - kScaleBarHeight;
  pixels.fill(Colour.black, top * kWidth);
  for (let strip = 0; strip < kStrips; ++strip) {
    const offset = stripOffset(strip);
    const text = offset === 12 ? '±12' : offset > 0 ? `+${offset}` : `${offset}`;
    const left = stripLeft(strip);
    const width = stripLeft(strip + 1) - left;
    const x = left + Math.floor((width - textWidth(text)) / 2);
    drawText(text, x, top + Math.floor((kScaleBarHeight - kGlyphHeight) / 2),
             (px, py) => { pixels[py * kWidth + px] = Colour.yellow; });
    if (strip > 0) {
      for (let y = top; y < kHeight; ++y) pixels[y * kWidth + left] = Colour.darkGrey;
    }
  }
}

function main() {
  const output = process.argv[2];
  if (!output) {
    console.error('usage: node make-map.js OUTPUT.BMP');
    process.exit(2);
  }
  const topology = require('world-atlas/land-50m.json');
  fs.writeFileSync(output, encodeBmp4(kWidth, kHeight, kVgaPalette, drawMap(topology)));
}

main();
