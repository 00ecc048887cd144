// Greedy word wrapping: words go on the line while they fit, a word wider
// than the whole line is cut where the room ends. Neighbouring words of one
// style on one line become one run, so a link of several words is drawn
// and underlined as one piece, blanks included.
#include "platform/help/help_layout.h"

#include <algorithm>
#include <utility>

namespace help {
namespace {

struct Piece {
  std::string text;
  int link = -1;
};

using Word = std::vector<Piece>;

std::string WordText(const Word& word) {
  std::string text;
  for (const Piece& piece : word) text += piece.text;
  return text;
}

// Splits a block into words at blanks and hands each to `place` as it
// ends; a word may change style inside (a link followed by a comma). Links
// are numbered as they are met. An example keeps its runs of blanks: all
// but the first go with the next word.
template <class Place>
void ForEachWord(const HelpBlock& block, TopicLayout& layout, Place&& place) {
  const bool keepBlanks = block.kind == BlockKind::Example;
  bool afterBlank = false;
  Word word;
  const auto endWord = [&] {
    if (word.empty()) return;
    place(word);
    word.clear();
  };
  for (const HelpSpan& span : block.spans) {
    int link = -1;
    if (span.IsLink()) {
      link = static_cast<int>(layout.linkTargets.size());
      layout.linkTargets.push_back(span.target);
    }
    for (char c : span.text) {
      const bool extraBlank = keepBlanks && afterBlank && c == ' ';
      afterBlank = c == ' ';
      if (c == ' ' && !extraBlank) {
        endWord();
        continue;
      }
      if (word.empty() || word.back().link != link) word.push_back(Piece{{}, link});
      word.back().text.push_back(c);
    }
  }
  endWord();
}

// Hands out a word's characters from the front, with their styles, so that
// a word cut over many lines is walked once rather than copied per line.
class WordReader {
 public:
  explicit WordReader(const Word& word) : m_word(word) {}

  // The next `count` characters (fewer where the word ends).
  Word Take(std::size_t count) {
    Word taken;
    while (count > 0 && m_piece < m_word.size()) {
      const Piece& piece = m_word[m_piece];
      const std::size_t length = std::min(count, piece.text.size() - m_offset);
      taken.push_back(Piece{piece.text.substr(m_offset, length), piece.link});
      count -= length;
      m_offset += length;
      if (m_offset == piece.text.size()) {
        ++m_piece;
        m_offset = 0;
      }
    }
    return taken;
  }

 private:
  const Word& m_word;
  std::size_t m_piece = 0;   // the piece the next character is in
  std::size_t m_offset = 0;  // and its place there
};

class LineFiller {
 public:
  LineFiller(TopicLayout& layout, const LayoutMetrics& metrics, const MeasureText& measure)
      : m_layout(layout), m_metrics(metrics), m_measure(measure), m_spaceWidth(measure(" ")) {}

  // runOn: the next block follows without a gap (lines of one example).
  void Block(const HelpBlock& block, bool runOn) {
    m_lineLeft = m_metrics.left;
    if (block.kind == BlockKind::Example) m_lineLeft += m_metrics.bulletIndent;
    if (block.kind == BlockKind::Bullet) {
      m_layout.runs.push_back(
          LaidOutRun{m_lineLeft, m_y, m_measure(kBullet), std::string(kBullet), -1});
      m_lineLeft += m_metrics.bulletIndent;
    }
    m_cursor = m_lineLeft;
    m_lineFirstRun = m_layout.runs.size();
    ForEachWord(block, m_layout, [this](const Word& word) { Place(word); });
    m_y += m_metrics.lineHeight + (runOn ? 0 : m_metrics.paragraphGap);
  }

  int Height() const { return m_y; }

 private:
  int Right() const { return m_metrics.left + std::max(m_metrics.width, 1); }
  bool LineEmpty() const { return m_layout.runs.size() == m_lineFirstRun; }

  void NewLine() {
    m_y += m_metrics.lineHeight;
    m_cursor = m_lineLeft;
    m_lineFirstRun = m_layout.runs.size();
  }

  void Place(const Word& word) {
    const int room = Right() - m_lineLeft;
    const std::string text = WordText(word);
    std::string_view rest = text;
    WordReader reader(word);
    while (rest.size() > 1 && TooWide(rest, room)) {
      if (!LineEmpty()) NewLine();
      const std::size_t count = LongestFit(rest, room);
      Emit(reader.Take(count), false);
      NewLine();
      rest.remove_prefix(count);
    }
    const bool gap = !LineEmpty();
    if (gap && m_cursor + m_spaceWidth + m_measure(rest) > Right()) NewLine();
    Emit(reader.Take(rest.size()), !LineEmpty());
  }

  // Every character is at least a pixel wide, so a text of more characters
  // than pixels of room is too wide without being measured.
  bool TooWide(std::string_view text, int room) const {
    return text.size() > static_cast<std::size_t>(std::max(room, 0)) || m_measure(text) > room;
  }

  // The most leading characters of text, at least one, that fit in room.
  std::size_t LongestFit(std::string_view text, int room) const {
    std::size_t low = 1;
    std::size_t high = std::min(text.size(), static_cast<std::size_t>(std::max(room, 1)));
    while (low < high) {
      const std::size_t middle = low + (high - low + 1) / 2;
      if (m_measure(text.substr(0, middle)) <= room) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    return low;
  }

  // Puts a word at the cursor, after a blank when `spaced`, joining the
  // last run of the line where the style goes on.
  void Emit(const Word& word, bool spaced) {
    bool blank = spaced;
    for (const Piece& piece : word) {
      const bool joins = !LineEmpty() && m_layout.runs.back().link == piece.link;
      if (joins) {
        LaidOutRun& run = m_layout.runs.back();
        if (blank) run.text.push_back(' ');
        run.text += piece.text;
        run.width = m_measure(run.text);
        m_cursor = run.x + run.width;
      } else {
        const int x = m_cursor + (blank ? m_spaceWidth : 0);
        const int width = m_measure(piece.text);
        m_layout.runs.push_back(LaidOutRun{x, m_y, width, piece.text, piece.link});
        m_cursor = x + width;
      }
      blank = false;
    }
  }

  TopicLayout& m_layout;
  const LayoutMetrics& m_metrics;
  const MeasureText& m_measure;
  int m_spaceWidth = 0;
  int m_y = 0;
  int m_lineLeft = 0;
  int m_cursor = 0;
  std::size_t m_lineFirstRun = 0;
};

}  // namespace

std::optional<int> TopicLayout::LinkAt(POINT point) const {
  for (const LaidOutRun& run : runs) {
    if (run.link >= 0 && point.x >= run.x && point.x < run.x + run.width && point.y >= run.y &&
        point.y < run.y + lineHeight) {
      return run.link;
    }
  }
  return std::nullopt;
}

std::pair<int, int> TopicLayout::LinkSpan(int link) const {
  int top = height;
  int bottom = 0;
  for (const LaidOutRun& run : runs) {
    if (run.link != link) continue;
    top = std::min(top, run.y);
    bottom = std::max(bottom, run.y + lineHeight);
  }
  return {top, std::max(top, bottom)};
}

TopicLayout LayOutBlocks(const std::vector<HelpBlock>& blocks, const LayoutMetrics& metrics,
                         const MeasureText& measure) {
  TopicLayout layout;
  layout.lineHeight = metrics.lineHeight;
  LineFiller filler(layout, metrics, measure);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const bool runOn = blocks[i].kind == BlockKind::Example && i + 1 < blocks.size() &&
                       blocks[i + 1].kind == BlockKind::Example;
    filler.Block(blocks[i], runOn);
  }
  layout.height = filler.Height();
  return layout;
}

}  // namespace help
