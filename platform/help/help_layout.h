// Word wrapping of help text: turns a topic's blocks into runs of text at
// pixel positions for a given width, with the links numbered in reading
// order so that they can be drawn, hit and chosen by Tab. Knows nothing of
// device contexts: text is measured through the function it is given.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/help/help_file.h"
#include "platform/kernel/windows_types.h"

namespace help {

// Width in pixels of a text in the font the text is drawn with.
using MeasureText = std::function<int(std::string_view)>;

struct LayoutMetrics {
  int left = 0;   // x of the text's left edge
  int width = 0;  // room for text from `left`
  int lineHeight = 16;
  int paragraphGap = 8;   // extra room below each block
  int bulletIndent = 16;  // bullet items' and examples' text starts this far in
};

// The bullet drawn in front of a bulleted item (Windows-1252).
inline constexpr std::string_view kBullet = "\x95";

struct LaidOutRun {
  int x = 0;
  int y = 0;  // top of the line
  int width = 0;
  std::string text;
  int link = -1;  // index into TopicLayout::linkTargets, -1 for plain text
};

struct TopicLayout {
  std::vector<LaidOutRun> runs;
  std::vector<std::string> linkTargets;  // topic ids, in reading order
  int lineHeight = 16;
  int height = 0;  // from the top of the first line to below the last block

  // The link under a point, in the layout's coordinates.
  std::optional<int> LinkAt(POINT point) const;
  // Top of the first and bottom of the last line the link is on.
  std::pair<int, int> LinkSpan(int link) const;
};

TopicLayout LayOutBlocks(const std::vector<HelpBlock>& blocks, const LayoutMetrics& metrics,
                         const MeasureText& measure);

}  // namespace help
