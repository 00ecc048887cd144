// DrawText: lines broken at line ends and (with DT_WORDBREAK) between words,
// aligned in a rectangle, with '&' marking the characters to underline.
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/text_render.h"

namespace gdi {
namespace {

// Lays text out into lines and then measures or draws them. LayOut splits the text at line ends,
// strips the prefix marks and, if asked, breaks paragraphs between words; DrawText places each
// resulting Line in the rectangle. Widths are measured through ForEachRun, which also drives the
// drawing, so both agree on where tabs lead. Marks are kept as indexes into the stripped text and
// have to be shifted whenever a line is cut out of a paragraph.
inline constexpr char kPrefix = '&';
// DT_EXPANDTABS stops every eight average character widths.
inline constexpr int kCharsPerTab = 8;

struct Line {
  std::string text;
  std::vector<std::size_t> marks;  // indexes into text of the characters to underline
};

// Removes the prefix marks: "&&" is one '&', "&x" underlines x.
Line StripPrefixes(std::string_view raw) {
  Line line;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // A single '&' at the very end marks nothing and stays as text. "A&&B&C" becomes "A&BC" with a
    // mark at index 3.
    if (raw[i] == kPrefix && i + 1 < raw.size()) {
      ++i;
      if (raw[i] != kPrefix) {
        line.marks.push_back(line.text.size());
      }
    }
    line.text += raw[i];
  }
  return line;
}

std::vector<std::string_view> SplitLineEnds(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // Running up to and including text.size() adds the last piece, so an empty text still gives one
  // empty line. "\r\n" counts as one line end.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
      pieces.push_back(text.substr(start, i - start));
      if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') {
        ++i;
      }
      start = i + 1;
    }
  }
  return pieces;
}

// Calls `run(x, text)` for each piece of `line` between tabs, x being
// its distance from the line's left edge, and returns the line's width.
// Without tab expansion the line is one piece.
template <class Run>
int ForEachRun(FontFace& face, std::string_view line, bool expandTabs, Run run) {
  const int stop = kCharsPerTab * face.Metrics().tmAveCharWidth;
  int x = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = expandTabs ? line.find('\t', start) : std::string_view::npos;
    // Without a further tab the length is npos, which takes the rest of the line.
    const std::string_view piece =
        line.substr(start, tab == std::string_view::npos ? tab : tab - start);
    run(x, piece);
    x += MeasureText(face, piece);
    if (tab == std::string_view::npos) {
      return x;
    }
    // A tab moves to the next stop even if x is already on one: with stops every 48, both 48 and
    // 50 go to 96. The test avoids dividing by zero when the average width is 0.
    x = stop > 0 ? (x / stop + 1) * stop : x;
    start = tab + 1;
  }
}

int LineWidth(FontFace& face, std::string_view line, bool expandTabs) {
  return ForEachRun(face, line, expandTabs, [](int, std::string_view) {});
}

// Greedy breaking between words; a word wider than the line stands alone.
std::vector<Line> BreakWords(const Line& paragraph, FontFace& face, int width, bool expandTabs) {
  std::vector<Line> lines;
  const std::string& text = paragraph.text;
  std::size_t start = 0;
  do {
    std::size_t end = start;
    std::size_t next = start;
    // The second condition keeps the loop going until the line holds something, so a text of just
    // one space still moves forward.
    while (next < text.size() || end == start) {
      std::size_t wordEnd = text.find(' ', next);
      wordEnd = wordEnd == std::string::npos ? text.size() : wordEnd;
      // The first word is taken without measuring, or a word that is too wide would never be
      // placed. After that the whole candidate is measured from the line's start, because the
      // width of a tab depends on what stands before it.
      if (end != start && LineWidth(face, std::string_view(text).substr(start, wordEnd - start),
                                    expandTabs) > width) {
        break;
      }
      end = wordEnd;
      next = wordEnd + 1;
      if (wordEnd == text.size()) {
        break;
      }
    }
    Line line{text.substr(start, end - start), {}};
    for (const std::size_t mark : paragraph.marks) {
      // Marks are shifted to the new line: mark 6 in a line starting at 4 becomes 2. Marks on
      // spaces dropped at a break are lost.
      if (mark >= start && mark < end) {
        line.marks.push_back(mark - start);
      }
    }
    lines.push_back(std::move(line));
    start = end;
    // Spaces at the break belong to neither line, so the next one starts with a word.
    while (start < text.size() && text[start] == ' ') {
      ++start;
    }
  } while (start < text.size());
  return lines;
}

std::vector<Line> LayOut(std::string_view text, UINT format, FontFace& face, int width) {
  const bool prefixes = (format & DT_NOPREFIX) == 0;
  const auto paragraph = [&](std::string_view raw) {
    return prefixes ? StripPrefixes(raw) : Line{std::string(raw), {}};
  };
  // Line ends stay in the text here, and word breaking is not applied.
  if ((format & DT_SINGLELINE) != 0) {
    return {paragraph(text)};
  }
  std::vector<Line> lines;
  for (const std::string_view piece : SplitLineEnds(text)) {
    if ((format & DT_WORDBREAK) != 0) {
      // The prefixes are stripped before breaking, so the '&' signs do not count towards the
      // width.
      for (Line& line : BreakWords(paragraph(piece), face, width, (format & DT_EXPANDTABS) != 0)) {
        lines.push_back(std::move(line));
      }
    } else {
      lines.push_back(paragraph(piece));
    }
  }
  return lines;
}

}  // namespace
}  // namespace gdi

using namespace gdi;

// Returns the height of the text.
int DrawText(HDC handle, LPCSTR text, int count, RECT* rect, UINT format) {
  const DeviceContext* dc = DeviceContexts().Find(handle);
  FontFace* face = dc != nullptr ? FaceOf(*dc) : nullptr;
  if (face == nullptr || text == nullptr || rect == nullptr || count < -1) {
    return 0;
  }
  const std::string_view all(text,
                             count == -1 ? std::strlen(text) : static_cast<std::size_t>(count));
  const std::vector<Line> lines = LayOut(all, format, *face, rect->right - rect->left);
  const int lineHeight = face->Metrics().tmHeight;
  const bool expandTabs = (format & DT_EXPANDTABS) != 0;
  const int height = lineHeight * static_cast<int>(lines.size());
  // Measuring returns before a canvas is needed and draws nothing. Lines were broken at the width
  // the rectangle came in with; its right and bottom edges are then set to fit them.
  if ((format & DT_CALCRECT) != 0) {
    int widest = 0;
    for (const Line& line : lines) {
      widest = std::max(widest, LineWidth(*face, line.text, expandTabs));
    }
    rect->right = rect->left + widest;
    rect->bottom = rect->top + height;
    return height;
  }
  const std::optional<Canvas> canvas = CanvasOf(*dc);
  if (!canvas) {
    return 0;
  }
  const bool clip = (format & DT_NOCLIP) == 0;
  int y = rect->top;
  // Vertical centring applies to single-line text only; otherwise lines start at the top.
  if ((format & DT_SINGLELINE) != 0 && (format & DT_VCENTER) != 0) {
    y += (rect->bottom - rect->top - lineHeight) / 2;
  }
  for (const Line& line : lines) {
    const int width = LineWidth(*face, line.text, expandTabs);
    int x = rect->left;
    if ((format & DT_CENTER) != 0) {
      x += (rect->right - rect->left - width) / 2;
    } else if ((format & DT_RIGHT) != 0) {
      x = rect->right - width;
    }
    ForEachRun(*face, line.text, expandTabs, [&](int offset, std::string_view run) {
      ExtTextOut(handle, x + offset, y, clip ? ETO_CLIPPED : 0, rect, run.data(),
                 static_cast<UINT>(run.size()), nullptr);
    });
    for (const std::size_t mark : line.marks) {
      const int left =
          x + LineWidth(*face, std::string_view(line.text).substr(0, mark), expandTabs);
      const int top = y + face->UnderlineTop();
      // The cast keeps characters above 127 from becoming negative codes.
      const int right = left + face->Advance(static_cast<std::uint8_t>(line.text[mark]));
      FillColor(*canvas, {left, top, right, top + 1}, dc->attributes.textColor,
                clip ? rect : nullptr);
    }
    y += lineHeight;
  }
  return height;
}
