// The pointer pictures as pixel art. The arrow, the hourglass and the hand
// are drawn pixel by pixel; the black shapes are drawn as masks and get
// their white edge added, so that they stay visible on black.
#include "platform/host/cursor_pictures.h"

#include <cstddef>

namespace host {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kClear = 0x00000000;

using Rows = std::vector<std::string>;

constexpr std::size_t kSizeLength = 17;  // the sizing arrows, tip to tip
constexpr std::size_t kMoveLength = 21;  // the move arrow, wider to leave room for four heads

// 'X' black, 'O' white, anything else transparent.
CursorPicture Drawn(const Rows& rows, int hotX, int hotY) {
  CursorPicture picture{
      static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), hotX, hotY, {}};
  for (const std::string& row : rows) {
    for (const char c : row) {
      picture.pixels.push_back(c == 'X' ? kBlack : c == 'O' ? kWhite : kClear);
    }
  }
  return picture;
}

// A mask of '#' in black with a white edge one pixel wide around it; the
// hot spot is given in the mask's own coordinates.
CursorPicture Outlined(const Rows& mask, int hotX, int hotY) {
  const int width = static_cast<int>(mask.front().size());
  const int height = static_cast<int>(mask.size());
  const auto black = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height &&
           mask[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
  };
  Rows rows(static_cast<std::size_t>(height + 2),
            std::string(static_cast<std::size_t>(width + 2), '.'));
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      const int x = static_cast<int>(column) - 1;  // in the mask
      const int y = static_cast<int>(row) - 1;
      bool nearBlack = false;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) nearBlack = nearBlack || black(x + dx, y + dy);
      }
      rows[row][column] = black(x, y) ? 'X' : nearBlack ? 'O' : '.';
    }
  }
  return Drawn(rows, hotX + 1, hotY + 1);
}

Rows Transposed(const Rows& mask) {
  Rows rows(mask.front().size(), std::string(mask.size(), '.'));
  for (std::size_t y = 0; y < mask.size(); ++y) {
    for (std::size_t x = 0; x < mask[y].size(); ++x) rows[x][y] = mask[y][x];
  }
  return rows;
}

Rows Mirrored(Rows mask) {
  for (std::string& row : mask) row = std::string(row.rbegin(), row.rend());
  return mask;
}

const Rows kArrow = {
    "X...........", "XX..........", "XOX.........", "XOOX........", "XOOOX.......",
    "XOOOOX......", "XOOOOOX.....", "XOOOOOOX....", "XOOOOOOOX...", "XOOOOOOOOX..",
    "XOOOOOXXXXX.", "XOOXOOX.....", "XOX.XOOX....", "XX..XOOX....", "X....XOOX...",
    ".....XOOX...", "......XOOX..", "......XOOX..", ".......XX...",
};

const Rows kHourglass = {
    "XXXXXXXXXXXXXXX", "XOOOOOOOOOOOOOX", "XXXXXXXXXXXXXXX", ".XOOOOOOOOOOOX.", ".XOOOOOOOOOOOX.",
    ".XOXXXXXXXXXOX.", "..XOXXXXXXXOX..", "...XOXXXXXOX...", "....XOXXXOX....", ".....XOXOX.....",
    "......XOX......", ".....XOOOX.....", "....XOOXOOX....", "...XOOOOOOOX...", "..XOOOOXOOOOX..",
    ".XOOOOXXXOOOOX.", ".XOOXXXXXXXOOX.", ".XOXXXXXXXXXOX.", "XXXXXXXXXXXXXXX", "XOOOOOOOOOOOOOX",
    "XXXXXXXXXXXXXXX",
};

// Help's hand over a link, pointing with the tip of its finger.
const Rows kHand = {
    ".....XX.........", "....XOOX........", "....XOOX........", "....XOOX........",
    "....XOOX........", "....XOOXXX......", "....XOOXOOXXX...", "....XOOXOOXOOXX.",
    ".XX.XOOXOOXOOXOX", "XOOXXOOOOOOOOXOX", "XOOOXOOOOOOOOOOX", ".XOOOOOOOOOOOOOX",
    "..XOOOOOOOOOOOOX", "..XOOOOOOOOOOOX.", "...XOOOOOOOOOOX.", "...XOOOOOOOOOX..",
    "....XOOOOOOOOX..", "....XOOOOOOOOX..", "....XXXXXXXXXX..",
};

// A two-headed arrow lying across, `length` pixels from tip to tip.
Rows SizeWE(std::size_t length) {
  const Rows heads = {"...#", "..##", ".###", "####", ".###", "..##", "...#"};
  constexpr std::size_t kShaftRow = 3;
  Rows mask;
  for (std::size_t y = 0; y < heads.size(); ++y) {
    const std::string& head = heads[y];
    const std::string between(length - 2 * head.size(), y == kShaftRow ? '#' : '.');
    mask.push_back(head + between + std::string(head.rbegin(), head.rend()));
  }
  return mask;
}

// A shaft along the diagonal with a solid corner at each end.
Rows SizeNWSE() {
  constexpr int kSize = 13;
  constexpr int kHead = 4;
  Rows mask(kSize, std::string(kSize, '.'));
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const bool shaft = x == y;
      const bool head = x + y <= kHead || (kSize - 1 - x) + (kSize - 1 - y) <= kHead;
      if (shaft || head) mask[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
    }
  }
  return mask;
}

// The sideways arrow laid over the upright one.
Rows SizeAll() {
  const Rows across = SizeWE(kMoveLength);
  const Rows upright = Transposed(across);
  const std::size_t size = across.front().size();
  const std::size_t offset = (size - across.size()) / 2;
  Rows mask(size, std::string(size, '.'));
  for (std::size_t y = 0; y < across.size(); ++y) {
    for (std::size_t x = 0; x < size; ++x) {
      if (across[y][x] == '#') mask[y + offset][x] = '#';
      if (upright[x][y] == '#') mask[x][y + offset] = '#';
    }
  }
  return mask;
}

const Rows kIBeam = {
    "###.###", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...",
    "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "###.###",
};

Rows Cross() {
  constexpr std::size_t kSize = 19;
  Rows mask(kSize, std::string(kSize, '.'));
  for (std::size_t i = 0; i < kSize; ++i) {
    mask[kSize / 2][i] = '#';
    mask[i][kSize / 2] = '#';
  }
  return mask;
}

}  // namespace

CursorPicture CursorPictureOf(const std::string& name) {
  if (name == "wait") return Drawn(kHourglass, 7, 10);
  if (name == "hand") return Drawn(kHand, 5, 0);
  if (name == "ibeam") return Outlined(kIBeam, 3, 8);
  if (name == "cross") return Outlined(Cross(), 9, 9);
  if (name == "size") return Outlined(SizeAll(), kMoveLength / 2, kMoveLength / 2);
  if (name == "sizewe") return Outlined(SizeWE(kSizeLength), 8, 3);
  if (name == "sizens") return Outlined(Transposed(SizeWE(kSizeLength)), 3, 8);
  if (name == "sizenwse") return Outlined(SizeNWSE(), 6, 6);
  if (name == "sizenesw") return Outlined(Mirrored(SizeNWSE()), 6, 6);
  return Drawn(kArrow, 0, 0);
}

CursorPicture Scaled(const CursorPicture& picture, int factor) {
  CursorPicture scaled{picture.width * factor,
                       picture.height * factor,
                       picture.hotX * factor,
                       picture.hotY * factor,
                       {}};
  scaled.pixels.reserve(static_cast<std::size_t>(scaled.width) *
                        static_cast<std::size_t>(scaled.height));
  for (int y = 0; y < scaled.height; ++y) {
    for (int x = 0; x < scaled.width; ++x) {
      const int source = (y / factor) * picture.width + x / factor;
      scaled.pixels.push_back(picture.pixels[static_cast<std::size_t>(source)]);
    }
  }
  return scaled;
}

}  // namespace host
