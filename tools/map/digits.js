// A 5 x 7 pixel font for the zone offsets printed under the strips:
// digits, plus, minus and plus-minus, each glyph a list of rows.
'use strict';

const kGlyphs = {
  '0': ['.###.', '#...#', '#..##', '#.#.#', '##..#', '#...#', '.###.'],
  '1': ['..#..', '.##..', '..#..', '..#..', '..#..', '..#..', '.###.'],
  '2': ['.###.', '#...#', '....#', '...#.', '..#..', '.#...', '#####'],
  '3': ['#####', '...#.', '..#..', '...#.', '....#', '#...#', '.###.'],
  '4': ['...#.', '..##.', '.#.#.', '#..#.', '#####', '...#.', '...#.'],
  '5': ['#####', '#....', '####.', '....#', '....#', '#...#', '.###.'],
  '6': ['..##.', '.#...', '#....', '####.', '#...#', '#...#', '.###.'],
  '7': ['#####', '....#', '...#.', '..#..', '.#...', '.#...', '.#...'],
  '8': ['.###.', '#...#', '#...#', '.###.', '#...#', '#...#', '.###.'],
  '9': ['.###.', '#...#', '#...#', '.####', '....#', '...#.', '.##..'],
  '+': ['.....', '..#..', '..#..', '#####', '..#..', '..#..', '.....'],
  '-': ['.....', '.....', '.....', '#####', '.....', '.....', '.....'],
  '±': ['..#..', '..#..', '#####', '..#..', '..#..', '.....', '#####'],
};

const kGlyphWidth = 5;
const kGlyphHeight = 7;
const kAdvance = kGlyphWidth + 1;

function textWidth(text) {
  return [...text].length * kAdvance - 1;
}

// Calls plot(x, y) for every set pixel of the text with its top-left at (left, top).
function drawText(text, left, top, plot) {
  let x = left;
  for (const character of text) {
    const glyph = kGlyphs[character];
    if (!glyph) throw new Error(`no glyph for ${character}`);
    glyph.forEach((row, dy) => {
      for (let dx = 0; dx < kGlyphWidth; ++dx) if (row[dx] === '#') plot(x + dx, top + dy);
    });
    x += kAdvance;
  }
}

module.exports = { kGlyphHeight, textWidth, drawText };
