// What a single-line edit control holds, apart from any window: the text,
// the caret and the selection (the caret is the selection's moving end,
// the anchor its fixed one), the most characters it takes, and how keys
// and typing change them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace user {

class EditText {
 public:
  // Without EM_LIMITTEXT, as in Windows 3.1.
  static constexpr std::size_t kDefaultLimit = 30000;

  enum class Motion { Left, Right, Home, End };

  const std::string& Text() const { return m_text; }
  std::size_t Caret() const { return m_caret; }
  std::size_t Anchor() const { return m_anchor; }
  std::size_t SelectionStart() const { return std::min(m_anchor, m_caret); }
  std::size_t SelectionEnd() const { return std::max(m_anchor, m_caret); }
  bool HasSelection() const { return m_anchor != m_caret; }

  // The whole text replaced, the caret at its start. WM_SETTEXT is the
  // program's: the limit does not cut it.
  void SetText(std::string_view text);

  // Both ends clamped to the text.
  void Select(std::size_t anchor, std::size_t caret);
  void SelectAll() { Select(0, m_text.size()); }

  // The caret moved; `extend` (Shift held) keeps the anchor, else the
  // selection goes. Left or Right over a selection without Shift stops at
  // its near edge.
  void Move(Motion motion, bool extend);

  // The selection replaced by `text`, cut to what the limit leaves room
  // for; the caret after it. False when some of it did not fit.
  bool Replace(std::string_view text);
  // The selection, or else the character before (Backspace) or after
  // (Delete) the caret, removed. False when there was nothing to remove.
  bool Backspace();
  bool Delete();

  std::size_t Limit() const { return m_limit; }
  void SetLimit(std::size_t limit);  // 0: no limit

 private:
  void RemoveSelection();

  std::string m_text;
  std::size_t m_caret = 0;
  std::size_t m_anchor = 0;
  std::size_t m_limit = kDefaultLimit;
};

}  // namespace user
