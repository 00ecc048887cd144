// Prints where each city with a map label really lies in the map's
// projection, next to its label's box, at a client area of 640 x 480, so a
// change of projection or of the label table shows at once whether the
// labels still sit over their cities. Usage: node check-labels.js
'use strict';

const { xOfLongitude, yOfLatitude } = require('./projection');

const kWidth = 640;
const kHeight = 480;
// A label is a time such as "12:00PM" in the System font: about 56 x 16 pixels.
const kLabelWidth = 56;
const kLabelHeight = 16;

// Label fractions as the city table has them; places from public gazetteers.
const kCities = [
  { name: 'Seattle', labelX: 0.41, labelY: 0.36, latitude: 47.61, longitude: -122.33 },
  { name: 'New York', labelX: 0.54, labelY: 0.40, latitude: 40.71, longitude: -74.01 },
  { name: 'Hong Kong', labelX: 0.06, labelY: 0.48, latitude: 22.32, longitude: 114.17 },
  { name: 'London', labelX: 0.70, labelY: 0.33, latitude: 51.51, longitude: -0.13 },
  { name: 'Johannesburg', labelX: 0.81, labelY: 0.67, latitude: -26.2, longitude: 28.05 },
  { name: 'Tokyo', labelX: 0.14, labelY: 0.43, latitude: 35.68, longitude: 139.69 },
  { name: 'Brisbane', labelX: 0.18, labelY: 0.69, latitude: -27.47, longitude: 153.03 },
  { name: 'Honolulu', labelX: 0.29, labelY: 0.50, latitude: 21.31, longitude: -157.86 },
  { name: 'Moscow', labelX: 0.82, labelY: 0.31, latitude: 55.76, longitude: 37.62 },
];

const pad = (text, width) => String(text).padEnd(width);
console.log(`${pad('city', 13)}${pad('city px', 12)}${pad('label box px', 22)}${pad('dx,dy', 10)}under label`);
for (const city of kCities) {
  const cx = Math.round(xOfLongitude(city.longitude) * kWidth);
  const cy = Math.round(yOfLatitude(city.latitude) * kHeight);
  const lx = Math.trunc(city.labelX * kWidth);
  const ly = Math.trunc(city.labelY * kHeight);
  const inside = cx >= lx && cx < lx + kLabelWidth && cy >= ly - 2 && cy < ly + kLabelHeight;
  console.log(`${pad(city.name, 13)}${pad(`${cx},${cy}`, 12)}` +
              `${pad(`${lx},${ly}-${lx + kLabelWidth},${ly + kLabelHeight}`, 22)}` +
              `${pad(`${cx - lx},${cy - ly}`, 10)}${inside ? 'yes' : 'no'}`);
}
