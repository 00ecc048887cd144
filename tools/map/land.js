// Land mask of the map: decodes the Natural Earth land outlines of
// world-atlas and fills them on the map's pixel grid. The outlines are
// spherical (rings may cross the date line, Antarctica's ring runs round the
// pole), so each ring is unwrapped into a continuous run of longitudes and
// filled with copies a whole turn apart; a fill by crossing parity then
// wraps correctly across the map's own seam at 82.5 deg E.
'use strict';

const topojson = require('topojson-client');
const { longitudeOfX, latitudeOfY } = require('./projection');

// Rings as arrays of [longitude, latitude] with no jump of more than half a
// turn between neighbours; a ring round a pole is closed through that pole.
function unwrappedRings(topology) {
  const land = topojson.feature(topology, topology.objects.land);
  const rings = [];
  for (const feature of land.features) {
    const geometry = feature.geometry;
    const polygons = geometry.type === 'Polygon' ? [geometry.coordinates] : geometry.coordinates;
    for (const polygon of polygons) {
      for (const ring of polygon) rings.push(unwrap(ring));
    }
  }
  return rings;
}

function unwrap(ring) {
  const out = [];
  let shift = 0;
  let previous = null;
  for (const [longitude, latitude] of ring) {
    if (previous !== null) {
      const step = longitude + shift - previous;
      if (step > 180) shift -= 360;
      else if (step < -180) shift += 360;
    }
    previous = longitude + shift;
    out.push([previous, latitude]);
  }
  const first = out[0];
  const last = out[out.length - 1];
  const drift = last[0] - first[0];
  if (Math.abs(drift) > 180) {
    const meanLatitude = out.reduce((sum, point) => sum + point[1], 0) / out.length;
    const pole = meanLatitude < 0 ? -90 : 90;
    out.push([last[0], pole], [first[0], pole]);
  }
  return out;
}

// Every edge of every ring as [lon1, lat1, lon2, lat2] in one flat array.
function edgeList(rings) {
  let count = 0;
  for (const ring of rings) count += ring.length;
  const edges = new Float64Array(count * 4);
  let at = 0;
  for (const ring of rings) {
    for (let i = 0; i < ring.length; ++i) {
      const a = ring[i];
      const b = ring[(i + 1) % ring.length];
      edges[at++] = a[0];
      edges[at++] = a[1];
      edges[at++] = b[0];
      edges[at++] = b[1];
    }
  }
  return edges.subarray(0, at);
}

// Longitudes where the edges cross one latitude, with copies a turn apart,
// sorted. Parity of the crossings left of a longitude tells land from sea.
function crossingsAt(edges, latitude) {
  const found = [];
  for (let i = 0; i < edges.length; i += 4) {
    const lat1 = edges[i + 1];
    const lat2 = edges[i + 3];
    if (lat1 <= latitude === lat2 <= latitude) continue;
    const t = (latitude - lat1) / (lat2 - lat1);
    const longitude = edges[i] + t * (edges[i + 2] - edges[i]);
    for (let k = -2; k <= 2; ++k) found.push(longitude + 360 * k);
  }
  return found.sort((a, b) => a - b);
}

// Uint8Array of width * height: 1 where at least half of a pixel's
// samples (samples x samples per pixel) fall on land.
function landMask(topology, width, height, samples) {
  const edges = edgeList(unwrappedRings(topology));
  const coverage = new Uint16Array(width * height);
  for (let sy = 0; sy < height * samples; ++sy) {
    const y = Math.floor(sy / samples);
    const crossings = crossingsAt(edges, latitudeOfY((sy + 0.5) / (height * samples)));
    let passed = 0;
    for (let sx = 0; sx < width * samples; ++sx) {
      const longitude = longitudeOfX((sx + 0.5) / (width * samples));
      while (passed < crossings.length && crossings[passed] < longitude) ++passed;
      if (passed & 1) ++coverage[y * width + Math.floor(sx / samples)];
    }
  }
  const mask = new Uint8Array(width * height);
  const half = (samples * samples) / 2;
  for (let i = 0; i < mask.length; ++i) mask[i] = coverage[i] >= half ? 1 : 0;
  return mask;
}

module.exports = { landMask };
