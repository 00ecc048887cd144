// The stretch engine. Destination offset d of a size-w axis stands for the
// source group [floor(d*sw/w), max(that+1, floor((d+1)*sw/w))): one source
// pixel repeated when stretching up, a run of them when shrinking. The maps
// are computed once per call, so the inner loops only gather or copy.
#include "platform/gdi/stretch.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi {
namespace {

struct AxisMap {
  int first = 0;  // device positions [first, last) that have a source
  int last = 0;
  std::vector<int> start;  // per position from `first`: source group, view coordinates
  std::vector<int> end;
  bool grouped = false;  // some group holds more than one source pixel
  bool identity = false;
};

// `lo`/`hi`: the device range worth mapping (destination ∩ clip bounds).
AxisMap MapAxis(int destStart, int destSize, int sourceStart, int sourceSize, int viewSize,
                bool combine, int lo, int hi) {
  AxisMap map;
  map.identity = destSize == sourceSize;
  lo = std::max(lo, destStart);
  hi = std::min(hi, destStart + destSize);
  map.first = hi;
  map.last = hi;
  for (int position = lo; position < hi; ++position) {
    const std::int64_t d = position - destStart;
    const int groupStart = static_cast<int>(d * sourceSize / destSize);
    const int next = static_cast<int>((d + 1) * sourceSize / destSize);
    const int groupEnd = combine ? std::max(groupStart + 1, next) : groupStart + 1;
    const int from = std::max(sourceStart + groupStart, 0);
    const int to = std::min(sourceStart + groupEnd, viewSize);
    if (from >= to) {
      if (map.first < hi) {
        break;  // groups only move forward: nothing further has a source
      }
      continue;
    }
    if (map.first == hi) {
      map.first = position;
    }
    map.last = position + 1;
    map.start.push_back(from);
    map.end.push_back(to);
    map.grouped = map.grouped || to - from > 1;
  }
  return map;
}

std::uint32_t Combine(ShrinkMode mode, std::uint32_t a, std::uint32_t b) {
  return mode == ShrinkMode::Or ? (a | b) : (a & b);
}

// Source pixels of one destination row piece, before conversion.
void GatherRow(const BlitSource& source, const AxisMap& columns, int rowStart, int rowEnd,
               ShrinkMode mode, int from, int count, std::uint32_t* out) {
  for (int row = rowStart; row < rowEnd; ++row) {
    const std::uint32_t* pixels = source.view.Row(row);
    for (int i = 0; i < count; ++i) {
      const std::size_t k = static_cast<std::size_t>(from) + i;
      std::uint32_t value = pixels[columns.start[k]];
      for (int s = columns.start[k] + 1; s < columns.end[k]; ++s) {
        value = Combine(mode, value, pixels[s]);
      }
      out[i] = row == rowStart ? value : Combine(mode, out[i], value);
    }
  }
}

void GatherNearest(const std::uint32_t* pixels, const int* start, int count, std::uint32_t* out) {
  for (int i = 0; i < count; ++i) {
    out[i] = pixels[start[i]];
  }
}

}  // namespace

ShrinkMode ShrinkModeFor(int stretchMode) {
  switch (stretchMode) {
    case WHITEONBLACK:
      return ShrinkMode::Or;
    case COLORONCOLOR:
      return ShrinkMode::Drop;
    default:
      return ShrinkMode::And;
  }
}

void StretchPixels(const Canvas& dest, const RECT& destRect, const BlitSource& source,
                   const RECT& sourceRect, ShrinkMode mode, RasterOp op, const BlitColors& colors) {
  const RECT bounds = Hull(dest.clip);
  const bool combine = mode != ShrinkMode::Drop;
  const AxisMap columns = MapAxis(destRect.left, destRect.right - destRect.left, sourceRect.left,
                                  sourceRect.right - sourceRect.left, source.view.width, combine,
                                  bounds.left, bounds.right);
  const AxisMap rows = MapAxis(destRect.top, destRect.bottom - destRect.top, sourceRect.top,
                               sourceRect.bottom - sourceRect.top, source.view.height, combine,
                               bounds.top, bounds.bottom);
  if (columns.first >= columns.last || rows.first >= rows.last) {
    return;
  }
  const bool toColor = source.monochrome && !dest.monochrome;
  const bool toMono = !source.monochrome && dest.monochrome;
  const bool converts = toColor || toMono;
  std::vector<std::uint32_t> line(static_cast<std::size_t>(columns.last - columns.first));

  const RECT mapped{columns.first, rows.first, columns.last, rows.last};
  ForEachVisible(dest, mapped, [&](const RECT& piece) {
    const int from = piece.left - columns.first;
    const int count = piece.right - piece.left;
    const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(std::uint32_t);
    const bool direct = op == RasterOp::SourceCopy && !converts;
    int previousStart = -1;
    int previousEnd = -1;
    for (int y = piece.top; y < piece.bottom; ++y) {
      const std::size_t r = static_cast<std::size_t>(y - rows.first);
      const int rowStart = rows.start[r];
      const int rowEnd = rows.end[r];
      std::uint32_t* out = dest.view.Row(y) + piece.left;
      // A row that stands for the same source rows as the one above is the
      // same picture: copy it (stretching up repeats every source row).
      if (op == RasterOp::SourceCopy && rowStart == previousStart && rowEnd == previousEnd) {
        std::memcpy(out, dest.view.Row(y - 1) + piece.left, bytes);
        continue;
      }
      previousStart = rowStart;
      previousEnd = rowEnd;
      const std::uint32_t* pixels = nullptr;
      if (rowEnd - rowStart == 1 && !columns.grouped) {
        const std::uint32_t* sourceRow = source.view.Row(rowStart);
        if (columns.identity) {
          pixels = sourceRow + columns.start[static_cast<std::size_t>(from)];
        } else if (direct) {
          GatherNearest(sourceRow, columns.start.data() + from, count, out);
          continue;
        } else {
          GatherNearest(sourceRow, columns.start.data() + from, count, line.data());
          pixels = line.data();
        }
      } else {
        GatherRow(source, columns, rowStart, rowEnd, mode, from, count, line.data());
        pixels = line.data();
      }
      if (converts) {
        for (int i = 0; i < count; ++i) {
          line[static_cast<std::size_t>(i)] =
              toColor ? (pixels[i] == kBlackPixel ? colors.textPixel : colors.backgroundPixel)
                      : (pixels[i] == source.backgroundPixel ? kWhitePixel : kBlackPixel);
        }
        pixels = line.data();
      }
      ApplySource(op, pixels, out, count);
    }
  });
}

}  // namespace gdi
