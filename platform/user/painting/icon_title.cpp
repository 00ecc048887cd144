// Wrapping and drawing icon titles.
#include "platform/user/painting/icon_title.h"

#include <algorithm>

#include "platform/gdi/screen.h"
#include "platform/user/painting/system_colors.h"
#include "platform/user/windows/geometry.h"
#include "platform/user/windows/metrics.h"

namespace user {
namespace {

constexpr int kPadding = 2;  // on each side of the widest line

int Width(HDC dc, const std::string& text) {
  return LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
}

int LineHeight(HDC dc) { return HIWORD(GetTextExtent(dc, "M", 1)); }

// Words go onto a line while they fit; a word wider than a line is cut.
std::vector<std::string> Wrap(HDC dc, const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size() && lines.size() < static_cast<std::size_t>(kIconTitleLines)) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string::npos) {
      break;
    }
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string word = text.substr(start, end - start);
    const std::string joined = line.empty() ? word : line + " " + word;
    if (Width(dc, joined) <= width) {
      line = joined;
      at = end;
      continue;
    }
    if (!line.empty()) {
      lines.push_back(line);
      line.clear();
      continue;
    }
    std::string cut = word;
    while (cut.size() > 1 && Width(dc, cut) > width) {
      cut.pop_back();
    }
    lines.push_back(cut);
    at = start + cut.size();
  }
  if (!line.empty() && lines.size() < static_cast<std::size_t>(kIconTitleLines)) {
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void LayOutIconTitle(Window& window) {
  const HDC dc = gdi::CreateWindowDC(HWND(), POINT{0, 0}, gdi::Region());
  window.iconTitleLines = Wrap(dc, window.text, kIconTitleWidth - 2 * kPadding);
  int widest = 0;
  for (const std::string& line : window.iconTitleLines) {
    widest = std::max(widest, Width(dc, line));
  }
  const int lines = std::max<int>(1, static_cast<int>(window.iconTitleLines.size()));
  window.iconTitleSize = SIZE{widest + 2 * kPadding, lines * LineHeight(dc)};
  GeometryChanged();
  DeleteDC(dc);
}

void DrawIconTitle(HDC dc, const Window& window) {
  const RECT box{0, 0, window.iconTitleSize.cx, window.iconTitleSize.cy};
  // Active, the title shows the caption colours; inactive, it lies on the desktop.
  FillRect(dc, &box, SysColorBrush(window.activeFrame ? COLOR_ACTIVECAPTION : COLOR_BACKGROUND));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(window.activeFrame ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT));
  const int lineHeight = LineHeight(dc);
  int y = 0;
  for (const std::string& line : window.iconTitleLines) {
    const int x = (box.right - Width(dc, line)) / 2;
    TextOut(dc, x, y, line.c_str(), static_cast<int>(line.size()));
    y += lineHeight;
  }
}

}  // namespace user
