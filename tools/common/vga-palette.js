// The standard 16 VGA colours, as [r, g, b], in the Windows order: the
// colours of the map picture and of the icon.
'use strict';

const kVgaPalette = [
  [0, 0, 0], [128, 0, 0], [0, 128, 0], [128, 128, 0],
  [0, 0, 128], [128, 0, 128], [0, 128, 128], [192, 192, 192],
  [128, 128, 128], [255, 0, 0], [0, 255, 0], [255, 255, 0],
  [0, 0, 255], [255, 0, 255], [0, 255, 255], [255, 255, 255],
];

module.exports = { kVgaPalette };
