// The map's projection: Mercator, left edge at 82.5 deg E (the western edge
// of the GMT+6 strip), running 360 deg eastward, equator at 57.4 % of the
// height, 0.2238 of the height per unit of the Mercator ordinate. Shared by
// the map generator and the label check so both agree on where a place is.
'use strict';

const kLeftLongitude = 82.5;
const kEquatorY = 0.574;
const kHeightPerOrdinate = 0.2238;
const kStrips = 24;

const radians = (degrees) => (degrees * Math.PI) / 180;
const degrees = (radiansValue) => (radiansValue * 180) / Math.PI;

// Fraction of the width, 0 <= x < 1, where a longitude falls.
function xOfLongitude(longitude) {
  const east = (((longitude - kLeftLongitude) % 360) + 360) % 360;
  return east / 360;
}

// Fraction of the height, from the top, where a latitude falls.
function yOfLatitude(latitude) {
  const ordinate = Math.log(Math.tan(Math.PI / 4 + radians(latitude) / 2));
  return kEquatorY - kHeightPerOrdinate * ordinate;
}

// Longitude at a fraction of the width, in [kLeftLongitude, kLeftLongitude + 360).
function longitudeOfX(x) {
  return kLeftLongitude + x * 360;
}

function latitudeOfY(y) {
  const ordinate = (kEquatorY - y) / kHeightPerOrdinate;
  return degrees(2 * Math.atan(Math.exp(ordinate)) - Math.PI / 2);
}

// Strip 0 is GMT+6; the offsets run eastward across the date line.
function stripOffset(strip) {
  const offset = strip + 6;
  return offset > 12 ? offset - 24 : offset;
}

module.exports = {
  kLeftLongitude,
  kStrips,
  xOfLongitude,
  yOfLatitude,
  longitudeOfX,
  latitudeOfY,
  stripOffset,
};
